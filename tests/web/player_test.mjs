// The page as a player: the download's progress is shown in bytes of ostrel.data; a click
// anywhere on the picture (not only on the prompt) starts the show; after Escape a click, and
// after that Space, play it again from music time 0 without a reload; F and the fullscreen
// button switch the page to fullscreen and back.
import { statSync } from "node:fs";
import { join } from "node:path";
import { openPage } from "./browser.mjs";
import { check, finish, options, withPage } from "./harness.mjs";

const titleMs = "Number((/\\| (-?\\d+) ms/.exec(document.title) || [])[1])";
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const { site } = options();
const packBytes = statSync(join(site, "ostrel.data")).size;

async function clickAt(page, x, y) {
  for (const type of ["mousePressed", "mouseReleased"])
    await page.send("Input.dispatchMouseEvent", { type, x, y, button: "left", clickCount: 1 });
}

async function press(page, key, code, keyCode) {
  for (const type of ["keyDown", "keyUp"])
    await page.send("Input.dispatchKeyEvent", { type, key, code, windowsVirtualKeyCode: keyCode });
}

// Stops the show with Escape once its clock has passed 3000 ms; then `again` must bring the
// clock back below that, running.
async function stopAndPlayAgain(page, what, again) {
  await page.waitFor(`${titleMs} > 3000`, 60000, `the clock to pass 3000 ms before ${what}`);
  await press(page, "Escape", "Escape", 27);
  await page.waitFor("document.body.dataset.state === 'stopped'", 10000, `Escape before ${what}`);
  const stoppedAt = await page.evaluate(titleMs);
  await again();
  await page.waitFor(`document.body.dataset.state === 'playing' && ${titleMs} > 0 && ${titleMs} < 3000`,
                     10000, `${what} to start the show over`);
  const first = await page.evaluate(titleMs);
  await sleep(1500);
  const later = await page.evaluate(titleMs);
  check(later > first && later < stoppedAt,
        `${what} plays again from the start: stopped at ${stoppedAt} ms, then ${first} ms and ${later} ms`);
  check(await page.evaluate("document.getElementById('status').hidden"), `${what} hides the stopped panel`);
}

await withPage(site, async (url, browser) => {
  const page = await openPage(browser, url, 640, 480);
  await page.waitFor("document.body.dataset.state === 'ready'", 120000, "the click-to-start prompt");
  const progress = await page.evaluate(
    "(({ max, value }) => ({ max, value }))(document.getElementById('progress'))");
  check(progress.max === packBytes && progress.value === packBytes,
        `the progress bar counted the download to its end: ${progress.value} of ${progress.max} bytes ` +
        `(ostrel.data has ${packBytes})`);

  // A corner of the picture, far from the prompt.
  await clickAt(page, 40, 440);
  await page.waitFor(`${titleMs} > 0`, 60000, "a click on the picture to start the show");
  check(await page.evaluate("document.getElementById('start').hidden"), "the click took the prompt away");

  await stopAndPlayAgain(page, "a click after Escape", () => clickAt(page, 600, 40));
  await stopAndPlayAgain(page, "Space after Escape", () => press(page, " ", "Space", 32));

  // F and the button take the page's body to fullscreen and back; the show plays on.
  for (const [what, toggle] of [["F", () => press(page, "f", "KeyF", 70)],
                                ["the button", () => clickAt(page, 620, 462)]]) {
    await toggle();
    await page.waitFor("document.fullscreenElement === document.body", 5000, `${what} to go fullscreen`);
    await toggle();
    await page.waitFor("document.fullscreenElement === null", 5000, `${what} to leave fullscreen`);
    check(true, `${what} goes fullscreen and back`);
  }
  check(await page.evaluate("document.body.dataset.state") === "playing", "the show plays on through fullscreen");
  await page.close();
});
finish();

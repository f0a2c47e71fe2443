// The page's controls as a person uses them, through the DevTools protocol: Space pauses (the
// page says so, the title's music time and the picture hold), Right while paused goes 5 s on,
// a click on the seek bar goes where it points, Space again plays on; a start link #t=M:SS
// starts there after the click, without the intro.
import { openPage } from "./browser.mjs";
import { check, finish, options, withPage } from "./harness.mjs";

const titleMs = "Number((/\\| (-?\\d+) ms/.exec(document.title) || [])[1])";
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const keys = { Space: [" ", 32], ArrowRight: ["ArrowRight", 39] };

async function press(page, code) {
  const [key, windowsVirtualKeyCode] = keys[code];
  for (const type of ["keyDown", "keyUp"])
    await page.send("Input.dispatchKeyEvent", { type, key, code, windowsVirtualKeyCode });
}

async function start(page) {
  await page.waitFor("document.body.dataset.state === 'ready'", 120000, "the click-to-start prompt");
  await page.evaluate("document.getElementById('start').click()");
}

const { site } = options();
await withPage(site, async (url, browser) => {
  let page = await openPage(browser, url, 640, 480);
  await start(page);
  await page.waitFor(`${titleMs} > 6000`, 60000, "the title to pass 6000 ms");

  await press(page, "Space");
  await page.waitFor("document.body.dataset.state === 'paused'", 5000, "the page to say paused");
  await sleep(3000);  // the bar has gone again
  const held = await page.evaluate(titleMs);
  const picture = await page.screenshot();
  await sleep(1000);
  check(await page.evaluate(titleMs) === held, `paused, the title holds at ${held} ms`);
  check(Buffer.compare(picture, await page.screenshot()) === 0, "paused, the picture holds");

  await press(page, "ArrowRight");
  await page.waitFor(`${titleMs} === ${held + 5000}`, 30000, "Right to go 5 s on while paused");
  check(await page.evaluate("document.body.dataset.state") === "paused", "Right keeps the pause");

  // A click on the seek bar where 25 s lies (its track spans 48..776 of the picture's 800
  // units, 21 units over its bottom; one pixel is 276 ms here).
  for (const type of ["mouseMoved", "mousePressed", "mouseReleased"])
    await page.send("Input.dispatchMouseEvent", { type, x: 129, y: 463, button: "left", clickCount: 1 });
  await page.waitFor(`Math.abs(${titleMs} - 25000) < 300`, 30000, "a click on the bar to go to 25 s");
  const clicked = await page.evaluate(titleMs);

  await press(page, "Space");
  await page.waitFor(`${titleMs} > ${clicked + 1000}`, 10000, "Space to play on from there");
  check(await page.evaluate("document.body.dataset.state") === "playing", "the page says playing");
  await page.close();

  page = await openPage(browser, `${url}#t=1:40`, 640, 480);
  await start(page);
  await page.waitFor(`${titleMs} >= 100000`, 60000, "the start link's time");
  const first = await page.evaluate(titleMs);
  check(first < 105000, `#t=1:40 starts at ${first} ms, without the intro`);
});
finish();

// The page as a person uses it, with the test audio policy: the loading image waits for a
// click, the show's clock then runs (the title's music time advances), and Escape stops it.
import { openPage } from "./browser.mjs";
import { check, finish, options, withPage } from "./harness.mjs";

const titleMs = "Number((/\\| (-?\\d+) ms/.exec(document.title) || [])[1])";
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const { site } = options();
await withPage(site, async (url, browser) => {
  const page = await openPage(browser, url, 640, 480);
  await page.waitFor("document.body.dataset.state === 'ready'", 120000, "the click-to-start prompt");
  check(await page.evaluate("!document.getElementById('start').hidden"), "the page asks for a click");
  await sleep(500);
  check(await page.evaluate(titleMs) === 0, "the clock waits for the click");
  await page.evaluate("document.getElementById('start').click()");
  // The five-second intro runs on the page's clock; the music's clock starts after it.
  await page.waitFor(`${titleMs} > 6000`, 60000, "the title to pass 6000 ms");
  const first = await page.evaluate(titleMs);
  await sleep(2000);
  const second = await page.evaluate(titleMs);
  check(second > first + 1000, `the music's clock runs: ${first} ms, then ${second} ms two seconds later`);
  await page.send("Input.dispatchKeyEvent",
                  { type: "keyDown", key: "Escape", code: "Escape", windowsVirtualKeyCode: 27 });
  await page.waitFor("document.body.dataset.state === 'stopped'", 10000, "Escape to stop the show");
  const stopped = await page.evaluate(titleMs);
  await sleep(1000);
  check(await page.evaluate(titleMs) === stopped, `Escape stops the clock at ${stopped} ms`);
  check(/Stopped/.test(await page.evaluate("document.getElementById('status').textContent")),
        "the page says it stopped");
});
finish();

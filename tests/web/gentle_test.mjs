// The start panel's photosensitivity warning and gentle toggle: clicking the toggle does not
// start the show, the browser remembers it for the next visit, and a fixed-clock address with
// &gentle draws the pulse as ostrel_render --gentle does (and unlike its default frame).
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { openPage } from "./browser.mjs";
import { decodePng } from "./png.mjs";
import { check, finish, options, withPage } from "./harness.mjs";

const kWidth = 400, kHeight = 300, kPulseAt = 89400;

function meanDifference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.pixels.length; ++i) sum += Math.abs(a.pixels[i] - b.pixels[i]);
  return sum / a.pixels.length;
}

function renderNative(render, scratch, extra) {
  const path = join(scratch, `pulse${extra.join("")}.png`);
  execFileSync(render, ["--fps", "30", "--at", String(kPulseAt), "--size", `${kWidth}x${kHeight}`,
                        "--png", path, "--quiet", ...extra]);
  return decodePng(readFileSync(path));
}

async function startPanel(browser, url) {
  const page = await openPage(browser, `${url}index.html`, kWidth, kHeight);
  await page.waitFor("document.body.dataset.state === 'ready'", 300000, "the start panel");
  return page;
}

const { site, render } = options();
const scratch = mkdtempSync(join(tmpdir(), "ostrel-gentle-"));
await withPage(site, async (url, browser) => {
  const first = await startPanel(browser, url);
  const panel = await first.evaluate("document.getElementById('start').textContent");
  check(/Photosensitivity warning/.test(panel) && /[Gg]entle mode/.test(panel),
        `the start panel warns and offers gentle mode: ${JSON.stringify(panel)}`);
  check(await first.evaluate("!document.getElementById('gentle').checked"), "gentle mode starts off");
  await first.evaluate("document.getElementById('gentle').click()");
  await new Promise((resolve) => setTimeout(resolve, 500));
  check(await first.evaluate("document.body.dataset.state") === "ready",
        "clicking the toggle leaves the show waiting for its start");
  await first.close();

  const second = await startPanel(browser, url);
  check(await second.evaluate("document.getElementById('gentle').checked"),
        "the next visit remembers gentle mode");
  await second.close();

  const page = await openPage(browser, `${url}index.html?at=${kPulseAt}&gentle`, kWidth, kHeight);
  await page.waitFor("document.body.dataset.state", 600000, `the gentle frame at ${kPulseAt} ms`);
  const web = decodePng(await page.screenshot());
  await page.close();
  const gentle = meanDifference(web, renderNative(render, scratch, ["--gentle"]));
  const plain = meanDifference(web, renderNative(render, scratch, []));
  check(gentle <= 3 && plain > 20,
        `the page's gentle pulse is ostrel_render --gentle's (mean abs diff ${gentle.toFixed(2)}), ` +
        `not the default (${plain.toFixed(2)})`);
});
rmSync(scratch, { recursive: true, force: true });
finish();

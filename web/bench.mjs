// node web/bench.mjs SITE [WIDTHxHEIGHT]: the page's speed in headless Chromium (SwiftShader):
// the download size gzipped, the time from navigation to the first frame (the loading image),
// and frames per second per scene over one real-time run of the whole show (about 170 s).
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { serve } from "./serve.mjs";
import { launch, openPage } from "../tests/web/browser.mjs";

const kWindows = [["opening", 0], ["city 1", 21387], ["credits", 32047], ["city 2", 53359],
                  ["office", 64003], ["pulse", 87997], ["tunnel", 109312], ["room", 130625],
                  ["closing", 151941]];
const [site, size = "800x600"] = process.argv.slice(2);
const [width, height] = size.split("x").map(Number);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
};

let raw = 0, packed = 0;
for (const file of readdirSync(site)) {
  const bytes = readFileSync(join(site, file));
  raw += bytes.length;
  packed += gzipSync(bytes, { level: 9 }).length;
  console.log(`${file.padEnd(12)} ${(bytes.length / 1e6).toFixed(2)} MB, gzipped ${(gzipSync(bytes, { level: 9 }).length / 1e6).toFixed(2)} MB`);
}
console.log(`download     ${(raw / 1e6).toFixed(2)} MB, gzipped ${(packed / 1e6).toFixed(2)} MB`);

const server = await serve(site);
const browser = await launch();
const page = await openPage(browser, `http://127.0.0.1:${server.address().port}/`, width, height);
await page.waitFor("document.body.dataset.firstFrameMs", 120000, "the first frame");
console.log(`first frame  ${await page.evaluate("document.body.dataset.firstFrameMs")} ms after navigation`);
await page.waitFor("document.body.dataset.state === 'ready'", 120000, "the click-to-start prompt");
console.log(`ready        ${Math.round(await page.evaluate("performance.now()"))} ms after navigation (music decoded)`);
await page.evaluate(`window.benchFrames = 0;
  (function count() { window.benchFrames += 1; requestAnimationFrame(count); })();
  document.getElementById('start').click();`);
const titleMs = "Number((/\\| (-?\\d+) ms/.exec(document.title) || [])[1])";
const samples = kWindows.map(() => []);
let previous = null;
for (;;) {
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const now = await page.evaluate(`[${titleMs}, window.benchFrames, performance.now(), document.body.dataset.state]`);
  if (previous && previous[0] > 0 && now[0] > previous[0]) {
    let window = 0;
    while (window + 1 < kWindows.length && kWindows[window + 1][1] <= previous[0]) window += 1;
    const sameWindow = window + 1 >= kWindows.length || now[0] < kWindows[window + 1][1];
    if (sameWindow) samples[window].push((now[1] - previous[1]) / ((now[2] - previous[2]) / 1000));
  }
  previous = now;
  if (now[3] !== "playing") break;
}
console.log(`frames per second in ${width}x${height}, median of one-second samples:`);
kWindows.forEach(([name], i) => console.log(`  ${name.padEnd(9)} ${median(samples[i]).toFixed(1)} fps (${samples[i].length} samples)`));
await browser.close();
server.close();

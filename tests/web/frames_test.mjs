// One frame per scene from the page's fixed clock (?at=MS, 800x600 viewport, SwiftShader)
// against the offline renderer's frame at the same time, size and frame rate: the mean
// absolute difference stays within 3 levels and no 40x40 block is grossly different.
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { openPage } from "./browser.mjs";
import { decodePng } from "./png.mjs";
import { check, finish, options, withPage } from "./harness.mjs";

// A time about 1.5 s into each of the nine windows, where the scene shows something.
const kScenes = [
  ["opening", 3000], ["city 1", 22900], ["credits", 34000], ["city 2", 55000],
  ["office", 66000], ["pulse", 89400], ["tunnel", 111000], ["room", 132500], ["closing", 153500],
];
const kWidth = 800, kHeight = 600, kBlock = 40;
const kMeanLimit = 3, kBlockLimit = 16;

function compare(a, b) {
  let sum = 0, worst = 0, lit = 0;
  for (let i = 0; i < a.pixels.length; ++i) {
    sum += Math.abs(a.pixels[i] - b.pixels[i]);
    if (b.pixels[i] > 16) lit += 1;
  }
  for (let by = 0; by < kHeight; by += kBlock)
    for (let bx = 0; bx < kWidth; bx += kBlock) {
      let blockSum = 0;
      for (let y = by; y < by + kBlock; ++y)
        for (let x = bx; x < bx + kBlock; ++x)
          for (let k = 0; k < 3; ++k) {
            const i = (y * kWidth + x) * 3 + k;
            blockSum += Math.abs(a.pixels[i] - b.pixels[i]);
          }
      worst = Math.max(worst, blockSum / (kBlock * kBlock * 3));
    }
  return { mean: sum / a.pixels.length, worst, litShare: lit / a.pixels.length };
}

const { site, render } = options();
const scratch = mkdtempSync(join(tmpdir(), "ostrel-frames-"));
await withPage(site, async (url, browser) => {
  for (const [name, at] of kScenes) {
    const started = Date.now();
    const page = await openPage(browser, `${url}index.html?at=${at}`, kWidth, kHeight);
    await page.waitFor("document.body.dataset.state", 600000, `the frame at ${at} ms`);
    const state = await page.evaluate("document.body.dataset.state");
    const web = decodePng(await page.screenshot());
    const seconds = (Date.now() - started) / 1000;
    await page.close();
    const nativePath = join(scratch, `${at}.png`);
    execFileSync(render, ["--fps", "30", "--at", String(at), "--size", `${kWidth}x${kHeight}`,
                          "--png", nativePath, "--quiet"]);
    const native = decodePng(readFileSync(nativePath));
    check(state === "done", `${name}: the page finished its fixed clock (${state})`);
    check(web.width === kWidth && web.height === kHeight,
          `${name}: the page's frame is ${web.width}x${web.height}`);
    const { mean, worst, litShare } = compare(web, native);
    check(litShare > 0.005, `${name}: the frame at ${at} ms shows something (${(litShare * 100).toFixed(1)} % lit)`);
    check(mean <= kMeanLimit && worst <= kBlockLimit,
          `${name} at ${at} ms: mean abs diff ${mean.toFixed(3)} (<= ${kMeanLimit}), ` +
          `worst ${kBlock}x${kBlock} block ${worst.toFixed(1)} (<= ${kBlockLimit}), page took ${seconds.toFixed(1)} s`);
  }
});
rmSync(scratch, { recursive: true, force: true });
finish();

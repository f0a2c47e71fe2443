// Bad input reaches the page as a message naming the problem, never as a blank canvas: the
// data file missing from the server, a music file no browser can decode, a fixed-clock time
// that is not a number or lies outside the show, no WebGL2.
import { mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { openPage } from "./browser.mjs";
import { check, finish, options, withPage } from "./harness.mjs";

const kFiles = ["index.html", "ostrel.js", "ostrel.wasm", "ostrel.data"];

// A copy of the site in root/name: links to its files, but without `drop` and with `replace`'s
// files written anew.
function variant(site, root, name, { drop = [], replace = {} } = {}) {
  const folder = join(root, name);
  mkdirSync(folder);
  for (const file of kFiles) {
    if (drop.includes(file)) continue;
    if (!replace[file]) symlinkSync(resolve(site, file), join(folder, file));
    else writeFileSync(join(folder, file), replace[file]);
  }
  return folder;
}

// The pack with the music's bytes overwritten: same layout, contents no decoder accepts.
function packWithBrokenMusic(site) {
  const script = readFileSync(join(site, "ostrel.js"), "utf8");
  const entry = /"filename":"\/data\/([^"]+\.mp3)","start":(\d+),"end":(\d+)/.exec(script);
  if (!entry) throw new Error("the music's place in the pack is not in ostrel.js");
  const pack = Buffer.from(readFileSync(join(site, "ostrel.data")));
  pack.fill(0x5a, Number(entry[2]), Number(entry[3]));
  return { name: entry[1], pack };
}

async function messageOf(browser, url, what) {
  const page = await openPage(browser, url, 640, 480);
  await page.waitFor("document.body.dataset.state === 'error'", 120000, what);
  const text = await page.evaluate(
    "document.getElementById('caption').textContent + '\\n' + document.getElementById('text').textContent");
  await page.close();
  return text;
}

const { site } = options();
const root = mkdtempSync(join(tmpdir(), "ostrel-errors-"));

await withPage(root, async (url, browser) => {
  variant(site, root, "nopack", { drop: ["ostrel.data"] });
  const missing = await messageOf(browser, `${url}nopack/`, "the missing data file's message");
  check(/ostrel\.data/.test(missing) && /404|Not Found/i.test(missing),
        `a missing data file is named with the server's answer: ${JSON.stringify(missing)}`);

  const broken = packWithBrokenMusic(site);
  variant(site, root, "badmusic", { replace: { "ostrel.data": broken.pack } });
  const music = await messageOf(browser, `${url}badmusic/`, "the undecodable music's message");
  check(music.includes(broken.name) && /Can't play music file/.test(music),
        `undecodable music is named: ${JSON.stringify(music)}`);

  variant(site, root, "whole");
  // Not a number, past the show's last millisecond, negative: the message gives the range.
  for (const at of ["soon", "160705", "200000", "-5"]) {
    const badClock = await messageOf(browser, `${url}whole/index.html?at=${at}`, `the ?at=${at} message`);
    check(/\?at=/.test(badClock) && /0 to 160704/.test(badClock),
          `?at=${at} is refused with the show's range: ${JSON.stringify(badClock)}`);
  }
});

await withPage(site, async (url, browser) => {
  const noWebGl = await messageOf(browser, url, "the no-WebGL2 message");
  check(/WebGL2/.test(noWebGl), `a browser without WebGL2 is told so: ${JSON.stringify(noWebGl)}`);
}, ["--disable-webgl2"]);

rmSync(root, { recursive: true, force: true });
finish();

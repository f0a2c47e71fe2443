// The page's picture against its sound, end to end: Chromium with a real window on a private
// X server, its sound going to a private PulseAudio server's null sink; the title words'
// flashes at the picture's centre are timed against the beat onsets recorded from the sink's
// monitor over 12 s of the opening (ostrel_av_probe, as for the native player), and flash
// minus onset must stay within bounds a busy machine cannot break, yet wide of the +100 ms the
// page showed while it drew each frame for the moment it was drawn.
import { execFileSync, spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { serve } from "../../web/serve.mjs";
import { launch, openPage } from "./browser.mjs";
import { check, finish, options } from "./harness.mjs";

// Measured on the 2-core machine this was made on, under a load of about 20: mean +10 to
// +21 ms, worst 159 to 216 ms (a slow frame); drawn for the moment of drawing instead of for
// its time on screen the mean was +89 to +126 ms.
const kMeanBound = 60, kWorstBound = 350, kMinBeats = 4;
const titleMs = "Number((/\\| (-?\\d+) ms/.exec(document.title) || [])[1])";
const titleFps = "Number((/\\| +(\\d+) fps/.exec(document.title) || [])[1])";
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const { site, render } = options();
const probe = join(dirname(render), "ostrel_av_probe");
for (const program of ["Xvfb", "pulseaudio", "pactl", "xdotool"]) {
  try {
    execFileSync("sh", ["-c", `command -v ${program}`], { stdio: "ignore" });
  } catch (error) {
    console.log(`skipped: ${program} is not installed`);
    process.exit(77);
  }
}
if (!existsSync(probe)) {
  console.log(`skipped: no ${probe}`);
  process.exit(77);
}

const root = mkdtempSync(join(tmpdir(), "ostrel-sync-"));
const children = [];

async function until(test, what, seconds = 10) {
  for (let i = 0; i < seconds * 10; ++i) {
    try {
      if (test()) return;
    } catch (error) { /* not yet */ }
    await sleep(100);
  }
  throw new Error(`${what} did not happen within ${seconds} s`);
}

// A private X server (its number read back from -displayfd) and sound server.
const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "640x480x24", "-nolisten", "tcp"],
                   { stdio: ["ignore", "ignore", "ignore", "pipe"] });
children.push(xvfb);
let display = "";
xvfb.stdio[3].on("data", (chunk) => { display += chunk; });
await until(() => display.includes("\n"), "Xvfb to start");
process.env.DISPLAY = ":" + display.trim();
for (const [name, folder] of [["XDG_RUNTIME_DIR", "runtime"], ["HOME", "home"]]) {
  process.env[name] = join(root, folder);
  mkdirSync(process.env[name], { mode: 0o700 });
}
children.push(spawn("pulseaudio", ["-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                   "--load=module-null-sink sink_name=show",
                                   "--load=module-native-protocol-unix auth-anonymous=1"],
                    { stdio: "ignore" }));
await until(() => execFileSync("pactl", ["get-default-sink"],
                               { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] }).trim() === "show",
            "the sound server to start");

const server = await serve(site);
const browser = await launch(["--kiosk", "--window-position=0,0", "--window-size=640,480"],
                             { headed: true });
try {
  const page = await openPage(browser, `http://127.0.0.1:${server.address().port}/`, 640, 480);
  await page.waitFor("document.body.dataset.state === 'ready'", 120000, "the click-to-start prompt");
  const window = execFileSync("xdotool", ["search", "--name", "^Ostrel \\|"], { encoding: "utf8" })
    .trim().split("\n")[0];
  // A frame held up by a busy machine can spoil a beat: a run that misses is measured up to
  // twice more, each time played again from the start (Escape, then a click).
  let passed = false;
  for (let run = 1; run <= 3 && !passed; ++run) {
    if (run > 1) {
      await page.send("Input.dispatchKeyEvent",
                      { type: "keyDown", key: "Escape", code: "Escape", windowsVirtualKeyCode: 27 });
      await page.waitFor("document.body.dataset.state === 'stopped'", 10000, "Escape");
    }
    await page.evaluate("document.body.click()");
    // As for the native player, measured from 3 s of music on, past the sound's first blocks.
    await page.waitFor(`${titleMs} > 3000 && ${titleMs} < 6000`, 60000, "the clock to pass 3000 ms");
    const result = execFileSync(probe, [window, "12", "show.monitor"], { encoding: "utf8" });
    const summary = /beats (\d+) mean (-?[\d.]+) worst (-?[\d.]+)/.exec(result);
    if (!summary) throw new Error(`no beat measured:\n${result}`);
    const [beats, mean, worst] = summary.slice(1).map(Number);
    const fps = await page.evaluate(titleFps);
    console.log(`run ${run}: ${beats} beats, flash - onset mean ${mean} ms, worst ${worst} ms, ${fps} fps`);
    passed = beats >= kMinBeats && Math.abs(mean) <= kMeanBound && worst <= kWorstBound;
    if (passed || run === 3)
      check(passed, `the page's picture keeps with its sound: mean ${mean} ms (bound ${kMeanBound}), ` +
                    `worst ${worst} ms (bound ${kWorstBound}) over ${beats} beats`);
  }
} catch (error) {
  check(false, error.stack || String(error));
} finally {
  await browser.close();
  server.close();
  for (const child of children) child.kill();
  rmSync(root, { recursive: true, force: true });
}
finish();

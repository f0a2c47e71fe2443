// Headless Chromium driven over the DevTools protocol on a pipe (no port, no extra packages):
// open a page at a viewport size, evaluate expressions, wait for conditions, take screenshots.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export const chromiumFlags = [
  "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
  "--autoplay-policy=no-user-gesture-required", "--no-first-run", "--no-default-browser-check",
  "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
  "--disable-backgrounding-occluded-windows", "--mute-audio",
];

// `headed`: a real window on $DISPLAY with its sound on, for measuring picture against sound.
export async function launch(extraFlags = [], { headed = false } = {}) {
  const profile = mkdtempSync(join(tmpdir(), "ostrel-chromium-"));
  const flags = headed ? chromiumFlags.filter((flag) => !/^--(headless|mute-audio)/.test(flag))
                       : chromiumFlags;
  const args = [...flags, ...extraFlags, `--user-data-dir=${profile}`,
                "--remote-debugging-pipe", "about:blank"];
  if (process.getuid && process.getuid() === 0) args.unshift("--no-sandbox");
  const child = spawn(process.env.CHROMIUM || "chromium", args,
                      { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
  let stderr = "";
  child.stderr.on("data", (chunk) => { stderr += chunk; });
  const toBrowser = child.stdio[3], fromBrowser = child.stdio[4];
  let nextId = 1, pending = new Map(), listeners = [], buffered = Buffer.alloc(0);
  fromBrowser.on("data", (chunk) => {
    buffered = Buffer.concat([buffered, chunk]);
    let end;
    while ((end = buffered.indexOf(0)) >= 0) {
      const message = JSON.parse(buffered.subarray(0, end).toString("utf8"));
      buffered = buffered.subarray(end + 1);
      if (message.id && pending.has(message.id)) {
        const { resolve, reject } = pending.get(message.id);
        pending.delete(message.id);
        if (message.error) reject(new Error(JSON.stringify(message.error)));
        else resolve(message.result);
      } else {
        for (const listener of listeners) listener(message);
      }
    }
  });
  const exited = new Promise((resolve) => child.on("exit", resolve));
  exited.then(() => {
    for (const { reject } of pending.values()) reject(new Error("chromium exited:\n" + stderr.slice(-2000)));
    pending.clear();
  });
  function send(method, params = {}, sessionId) {
    const id = nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    toBrowser.write(JSON.stringify(message) + "\0");
    return new Promise((resolve, reject) => pending.set(id, { resolve, reject }));
  }
  async function close() {
    try { await Promise.race([send("Browser.close"), exited]); } catch (error) { /* gone */ }
    child.kill("SIGKILL");
    await exited;
    // Chromium's helper processes can still be writing to the profile for a moment after the
    // browser itself has exited: retry, and leave a scratch folder behind rather than fail.
    try {
      rmSync(profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
    } catch (error) { /* a leftover folder in the system's temp space */ }
  }
  return { send, close, onEvent: (f) => listeners.push(f), stderr: () => stderr };
}

// A page of `width` x `height` CSS pixels at one device pixel per CSS pixel.
export async function openPage(browser, url, width, height) {
  const { targetId } = await browser.send("Target.createTarget", { url: "about:blank" });
  const { sessionId } = await browser.send("Target.attachToTarget", { targetId, flatten: true });
  const send = (method, params) => browser.send(method, params, sessionId);
  const console = [];
  browser.onEvent((message) => {
    if (message.sessionId !== sessionId) return;
    if (message.method === "Runtime.consoleAPICalled")
      console.push(message.params.args.map((a) => a.value ?? a.description).join(" "));
    if (message.method === "Runtime.exceptionThrown")
      console.push("exception: " + message.params.exceptionDetails.text);
  });
  await send("Runtime.enable");
  await send("Page.enable");
  await send("Emulation.setDeviceMetricsOverride",
             { width, height, deviceScaleFactor: 1, mobile: false });
  await send("Page.navigate", { url });
  async function evaluate(expression) {
    const { result, exceptionDetails } = await send("Runtime.evaluate",
                                                    { expression, returnByValue: true });
    if (exceptionDetails) throw new Error(exceptionDetails.text);
    return result.value;
  }
  async function waitFor(expression, timeoutMs, what) {
    const until = Date.now() + timeoutMs;
    for (;;) {
      const value = await evaluate(expression).catch(() => undefined);
      if (value) return value;
      if (Date.now() > until)
        throw new Error(`timed out after ${timeoutMs} ms waiting for ${what || expression}\n` +
                        console.slice(-20).join("\n"));
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
  async function screenshot() {
    const { data } = await send("Page.captureScreenshot", { format: "png" });
    return Buffer.from(data, "base64");
  }
  return { send, evaluate, waitFor, screenshot, console, close: () => browser.send("Target.closeTarget", { targetId }) };
}

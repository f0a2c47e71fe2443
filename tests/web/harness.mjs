// Shared by the browser tests: arguments (--site DIR, --render PROGRAM), a local server for
// the page, headless Chromium, and the checks' reporting. Exits 77 (skipped) when the page
// or Chromium is not there, so a build without the web page still runs the other tests.
import { existsSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { serve } from "../../web/serve.mjs";
import { launch } from "./browser.mjs";

export function options() {
  const args = process.argv.slice(2), result = {};
  for (let i = 0; i < args.length; i += 2) result[args[i].replace(/^--/, "")] = args[i + 1];
  if (!result.site || !existsSync(join(result.site, "index.html"))) {
    console.log(`skipped: no web page at ${result.site} (scripts/setup-web.sh builds it)`);
    process.exit(77);
  }
  try {
    execFileSync(process.env.CHROMIUM || "chromium", ["--version"], { stdio: "ignore" });
  } catch (error) {
    console.log("skipped: chromium is not installed");
    process.exit(77);
  }
  return result;
}

let failures = 0;
export function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures += 1;
}

// Runs body(url, browser) with the folder served and a browser open; exits 1 on failures.
export async function withPage(site, body, browserFlags = []) {
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch(browserFlags);
  try {
    await body(url, browser);
  } catch (error) {
    check(false, error.stack || String(error));
  } finally {
    await browser.close();
    server.close();
  }
}

export function finish() {
  console.log(failures ? `${failures} check(s) failed` : "all checks passed");
  process.exit(failures ? 1 : 0);
}

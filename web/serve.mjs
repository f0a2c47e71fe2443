// A static file server for one folder on 127.0.0.1, for the browser tests and `./run --web`.
import { createServer } from "node:http";
import { createReadStream, statSync } from "node:fs";
import { extname, join, normalize, resolve } from "node:path";

const kTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png",
};

export function serve(folder, port = 0, host = "127.0.0.1") {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    let file = normalize(join(root, path));
    if (!file.startsWith(root)) { response.writeHead(403).end(); return; }
    try {
      if (statSync(file).isDirectory()) file = join(file, "index.html");
      const size = statSync(file).size;
      response.writeHead(200, { "Content-Type": kTypes[extname(file)] || "application/octet-stream",
                                "Content-Length": size, "Cache-Control": "no-cache" });
      createReadStream(file).pipe(response);
    } catch (error) {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found: " + path + "\n");
    }
  });
  return new Promise((ready, failed) => {
    server.once("error", failed);
    server.listen(port, host, () => ready(server));
  });
}

// node serve.mjs FOLDER [PORT]: serves until interrupted.
if (process.argv[1] && process.argv[1].endsWith("serve.mjs")) {
  const [folder, port = "8000"] = process.argv.slice(2);
  serve(folder, Number(port)).then((server) => {
    console.log(`Serving ${resolve(folder)} on http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
  }, (error) => { console.error(`server: ${error.message}`); process.exit(1); });
}

// Serves the browser build's page (build/web) over HTTP, for `make serve-web`, the browser
// tests and the browser benchmark:
//
//   node tools/serve_web.mjs [--dir DIR] [--host HOST] [--port PORT]
//
// By default it serves build/web on 127.0.0.1:8080. Only files inside the folder are served,
// each with its type; every answer says "no-cache", so a rebuilt page is fetched again (the
// service worker still serves from its own cache first, as it does in play). A file with a
// precompressed copy beside it (FILE.br, FILE.gz, from tools/compress_site.mjs) is sent as that
// copy to a browser that accepts its encoding, Brotli first.
import { createServer } from "node:http";
import { createReadStream, promises as fs } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".webp": "image/webp",
  ".ttf": "font/ttf",
  ".otf": "font/otf",
  ".ogg": "audio/ogg",
  ".m4a": "audio/mp4",
  ".txt": "text/plain; charset=utf-8",
  ".woff2": "font/woff2",
};

// The precompressed copies a request's Accept-Encoding allows, best first ("br;q=0" refuses).
function acceptedEncodings(header = "") {
  const accepted = new Map();
  for (const part of header.split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
    accepted.set(name, q ? Number(q.slice(2)) : 1);
  }
  const allows = (name) => (accepted.get(name) ?? accepted.get("*") ?? 0) > 0;
  return [
    { name: "br", suffix: ".br" },
    { name: "gzip", suffix: ".gz" },
  ].filter((e) => allows(e.name));
}

// Serves `root`, and each folder of `mounts` ({"/prefix/": dir}) under its prefix. Resolves to
// { url, close() } once listening; port 0 takes a free one. `heard`, if given, is told the
// path of every request as it comes.
export function serve({ root, host = "127.0.0.1", port = 0, mounts = {}, heard = null }) {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, "http://localhost");
    if (heard) heard(url.pathname);
    let base = root;
    let name;
    try {
      name = decodeURIComponent(url.pathname);
    } catch {
      response.writeHead(400, { "content-type": "text/plain" }).end("bad address\n");
      return;
    }
    for (const [prefix, dir] of Object.entries(mounts)) {
      if (name.startsWith(prefix)) {
        base = dir;
        name = "/" + name.slice(prefix.length);
        break;
      }
    }
    if (name.endsWith("/")) name += "index.html";
    const file = path.resolve(base, "." + path.posix.normalize(name));
    const inside = file === path.resolve(base) || file.startsWith(path.resolve(base) + path.sep);
    const stat = inside ? await fs.stat(file).catch(() => null) : null;
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405).end();
    } else if (!stat || !stat.isFile()) {
      response.writeHead(404, { "content-type": "text/plain" }).end("not found\n");
    } else {
      let sent = file;
      let size = stat.size;
      let encoding = null;
      for (const e of acceptedEncodings(request.headers["accept-encoding"])) {
        const copy = await fs.stat(file + e.suffix).catch(() => null);
        // A copy older than its file is of an earlier page, and is passed over.
        if (copy && copy.isFile() && copy.mtimeMs >= stat.mtimeMs) {
          sent = file + e.suffix;
          size = copy.size;
          encoding = e.name;
          break;
        }
      }
      const headers = {
        "content-type": types[path.extname(file)] || "application/octet-stream",
        "content-length": size,
        "cache-control": "no-cache",
      };
      if (encoding) headers["content-encoding"] = encoding;
      // Whether a copy exists or not, the answer depends on the request's encodings.
      headers.vary = "accept-encoding";
      response.writeHead(200, headers);
      if (request.method === "HEAD") response.end();
      else createReadStream(sent).pipe(response);
    }
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => {
      const address = server.address();
      resolve({
        url: `http://${host}:${address.port}/`,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const option = (name, fallback) => {
    const i = process.argv.indexOf(name);
    return i > 0 && process.argv[i + 1] ? process.argv[i + 1] : fallback;
  };
  const here = path.dirname(fileURLToPath(import.meta.url));
  const root = path.resolve(option("--dir", path.join(here, "..", "build", "web")));
  const host = option("--host", "127.0.0.1");
  const port = Number(option("--port", "8080"));
  fs.stat(path.join(root, "index.html"))
    .then(() => serve({ root, host, port }))
    .then(
      ({ url }) => console.log(`Serving ${root} at ${url} (Ctrl+C stops it)`),
      (error) => {
        console.error(`serve_web: cannot serve ${root}: ${error.message}`);
        process.exit(1);
      },
    );
}

// Writes a precompressed copy beside each file of the browser build's page that compression
// makes smaller: FILE.br (Brotli at its best quality) and FILE.gz (gzip at level 9), so that any
// server can send the smaller one to a browser that accepts it without compressing anything
// itself (tools/serve_web.mjs does; docs/web-hosting.md has the settings for other servers).
//
//   node tools/compress_site.mjs DIR
//
// Pictures and tracks are compressed already and are left alone, as is a file that neither
// encoding shrinks by a tenth. A copy is written again only when its file is newer, and with
// no time or name in it, so the same page always makes the same bytes.
import { promises as fs } from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

const compressible = new Set([".html", ".js", ".mjs", ".wasm", ".json", ".webmanifest", ".txt",
                              ".ttf", ".otf", ".svg", ".css"]);

const encodings = [
  {
    suffix: ".br",
    encode: (data) =>
      zlib.brotliCompressSync(data, {
        params: {
          [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
          [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length,
        },
      }),
  },
  { suffix: ".gz", encode: (data) => zlib.gzipSync(data, { level: 9 }) },
];

async function* files(dir) {
  for (const entry of await fs.readdir(dir, { withFileTypes: true })) {
    const where = path.join(dir, entry.name);
    if (entry.isDirectory()) yield* files(where);
    else if (entry.isFile()) yield where;
  }
}

const dir = process.argv[2];
if (!dir) {
  console.error("usage: node tools/compress_site.mjs DIR");
  process.exit(2);
}
for await (const file of files(dir)) {
  if (!compressible.has(path.extname(file))) continue;
  const stat = await fs.stat(file);
  for (const { suffix, encode } of encodings) {
    const out = file + suffix;
    const made = await fs.stat(out).catch(() => null);
    if (made && made.mtimeMs >= stat.mtimeMs) continue;
    const data = await fs.readFile(file);
    const packed = encode(data);
    if (packed.length > data.length * 0.9) {
      await fs.rm(out, { force: true });
      continue;
    }
    await fs.writeFile(out + ".tmp", packed);
    await fs.rename(out + ".tmp", out);
  }
}

// A new player's first visit: what crosses the network before the game can be seen and played.
// The page's code and text files go out precompressed to a browser that accepts it, from the
// build's own copies, whatever the server; and on a phone's slow link the title comes first.
import assert from "node:assert/strict";
import { promises as fs } from "node:fs";
import { request } from "node:http";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import zlib from "node:zlib";
import * as h from "./harness.mjs";
import { serve } from "../../tools/serve_web.mjs";

let env;
before(async () => {
  env = await h.setUp();
});
after(() => env.tearDown());

// One GET with the given request headers: { status, headers, body } with the body as sent.
function get(url, headers = {}) {
  return new Promise((resolve, reject) => {
    request(url, { headers }, (response) => {
      const chunks = [];
      response.on("data", (c) => chunks.push(c));
      response.on("end", () =>
        resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }),
      );
    })
      .on("error", reject)
      .end();
  });
}

const decode = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, none: (b) => b };

test("the code and page go out precompressed in the best encoding the request accepts", async () => {
  const cases = [
    { accept: "gzip, deflate, br", encoding: "br" },
    { accept: "gzip, deflate", encoding: "gzip" },
    { accept: "br;q=0, gzip;q=0.5", encoding: "gzip" },
    { accept: "identity", encoding: "none" },
    { accept: undefined, encoding: "none" },
  ];
  for (const file of ["midnight-whistle.wasm", "midnight-whistle.js", "page.js", "index.html"]) {
    const original = await fs.readFile(path.join(h.siteDir, file));
    for (const { accept, encoding } of cases) {
      const answer = await get(env.server.url + file, accept ? { "accept-encoding": accept } : {});
      const what = `${file} for "${accept}"`;
      assert.equal(answer.status, 200, what);
      assert.equal(answer.headers["content-encoding"] || "none", encoding, what);
      assert.match(answer.headers.vary || "", /accept-encoding/i, what);
      assert.equal(Number(answer.headers["content-length"]), answer.body.length, what);
      assert.ok(decode[encoding](answer.body).equals(original), `${what} decodes to the file`);
      if (encoding !== "none") assert.ok(answer.body.length < original.length * 0.6, `${what} is smaller`);
    }
  }
});

test("a precompressed copy older than its file is passed over, so an edited page is never sent stale", async () => {
  const dir = await fs.mkdtemp(path.join(os.tmpdir(), "mw-stale-"));
  const server = await serve({ root: dir });
  try {
    const file = path.join(dir, "page.js");
    await fs.writeFile(file + ".br", zlib.brotliCompressSync("old();".repeat(50)));
    await fs.writeFile(file, "new();".repeat(50));
    const past = new Date(Date.now() - 60000);
    await fs.utimes(file + ".br", past, past);
    const answer = await get(server.url + "page.js", { "accept-encoding": "br" });
    assert.equal(answer.headers["content-encoding"], undefined);
    assert.equal(answer.body.toString(), "new();".repeat(50));
  } finally {
    await server.close();
    await fs.rm(dir, { recursive: true, force: true });
  }
});

test("the browser receives the .wasm compressed and runs it", async () => {
  const page = await env.phonePage();
  await h.openGame(page, env.server.url);
  const wasm = await page.evaluate(() => {
    const entry = performance.getEntriesByType("resource").find((e) => e.name.includes(".wasm"));
    return { encoded: entry.encodedBodySize, decoded: entry.decodedBodySize };
  });
  assert.ok(wasm.encoded < wasm.decoded * 0.6, `the .wasm crossed as ${wasm.encoded} of ${wasm.decoded} bytes`);
  assert.equal((await h.state(page)).screen, "myroom_title");
  assert.deepEqual(page.problems, []);
});

// The files of a kind the page has asked for so far, by their names.
const fetched = (page, folder) =>
  page.evaluate(
    (f) =>
      performance
        .getEntriesByType("resource")
        .map((e) => new URL(e.name).pathname)
        .filter((p) => p.startsWith(f))
        .map((p) => p.slice(f.length)),
    folder,
  );

test("before a tap only the fonts' story subsets are fetched and no music; the first tap brings the title's track", async () => {
  const page = await env.phonePage();
  // Every request, the music element's among them (resource timing leaves media out).
  const audio = [];
  page.on("request", (r) => {
    const where = new URL(r.url()).pathname;
    if (where.startsWith("/audio/") && !audio.includes(where.slice(7))) audio.push(where.slice(7));
  });
  await h.openGame(page, env.server.url);
  await page.waitForFunction(() => MW.fonts.settled);
  const fonts = await fetched(page, "/fonts/");
  assert.deepEqual(
    fonts.filter((f) => f.endsWith(".woff2")).sort(),
    ["NotoSans-SemiBold.story.woff2", "NotoSerifDisplay-Italic.story.woff2", "NotoSerifDisplay-SemiBold.story.woff2"],
  );
  assert.deepEqual(fonts.filter((f) => /\.(ttf|otf)$/.test(f)), []);
  assert.deepEqual(audio, []);
  assert.equal((await page.evaluate(() => MW.audio.state())).music, "bgm_menu");

  await h.tapCanvas(page, 400, 640);
  await page.waitForFunction(() => MW.audio.state().playing, null, { timeout: 5000 });
  assert.deepEqual(audio.filter((f) => f.startsWith("bgm_")), ["bgm_menu.ogg"]);
  assert.deepEqual(page.problems, []);
});

test("a name with a letter the story never uses brings in the whole face, and is drawn in it", async () => {
  const page = await env.phonePage();
  await h.openGame(page, env.server.url);
  await page.evaluate(() => MW.test.hold(true));
  for (const line of ["open myroom_chapter_01", "tap", "tick", 'set dialogue "Zoë Łukasz"', "tick"]) {
    await h.command(page, line);
  }
  await page.waitForFunction(() =>
    MW.canvas.texts.some((t) => t && t.raster && t.lines.join("").includes("Zoë")),
  );
  assert.ok((await fetched(page, "/fonts/")).includes("NotoSans-SemiBold.woff2"));
  const drawn = await page.evaluate(() => document.fonts.check(MW.fonts.css(0, 20), "ëŁ"));
  assert.equal(drawn, true, "the game's face has the letters when the line is drawn");
  assert.deepEqual(page.problems, []);
});

// One first visit on a phone's slow link, shared by the tests that read it.
let slowVisit = null;
const visitOnSlowLink = async () => {
  const { firstVisit } = await import("../../bench/first_visit.mjs");
  slowVisit ??= firstVisit(env, { offline: false });
  return slowVisit;
};

test("on a phone's slow link the title is painted from its pictures within 250 KB, before the code has arrived", async () => {
  const visit = await visitOnSlowLink();
  const wasm = visit.log.find((e) => e.file.includes(".wasm"));
  assert.ok(visit.titleBytes <= 250000, `${visit.titleBytes} bytes crossed the link before the title`);
  assert.ok(visit.title < wasm.finished, `the title at ${visit.title} ms, the .wasm in at ${wasm.finished} ms`);
  assert.deepEqual(visit.log.filter((e) => e.file.startsWith("/audio/") && e.requested < visit.gameTitle), []);
});

test("on a phone's slow link the code follows the poster's pictures and the main menu answers within 600 KB, with no picture it does not draw", async () => {
  const visit = await visitOnSlowLink();
  const wasm = visit.log.find((e) => e.file.includes(".wasm"));
  const poster = visit.log.filter((e) =>
    ["spr_menu_backdrop_0", "spr_title_0", "spr_talvora_logo_0"].some((p) => e.file.includes(p + ".")),
  );
  assert.equal(poster.length, 3);
  // On one shared pipe the code beside the poster would only delay it.
  for (const p of poster) assert.ok(p.finished <= wasm.requested + 50, `${p.file} in at ${p.finished}, the .wasm asked at ${wasm.requested}`);
  assert.ok(visit.menuBytes <= 600000, `${visit.menuBytes} bytes crossed the link before the main menu answered`);
  // The title and the menu draw the first look of the head and the logo's animation: the
  // head's other looks wait for the player's tap (they are fetched in the background once the
  // tap is answered, which can be a frame before the menu is seen drawn).
  const beforeTap = visit.log.filter((e) => e.requested < visit.gameTitle).map((e) => e.file);
  assert.deepEqual(beforeTap.filter((f) => /spr_head_player_[1-9]/.test(f)), []);
  const early = visit.log.filter((e) => e.requested < visit.menu).map((e) => e.file);
  for (const needed of ["spr_menu_title_0", "spr_button_newgame_0", "spr_head_player_0", "spr_title_sub_0"]) {
    assert.equal(early.filter((f) => f.includes(`/${needed}.`)).length, 1, `${needed} fetched once before the menu`);
  }
});

test("the loading screen's pictures stand where the game then draws its title", async () => {
  const page = await env.phonePage();
  await h.openGame(page, env.server.url);
  await page.evaluate(() => MW.test.hold(true));
  const boxes = await page.evaluate(() => {
    document.getElementById("loading").hidden = false;
    const rect = (selector) => {
      const r = document.querySelector(selector).getBoundingClientRect();
      return [r.left, r.top, r.width, r.height];
    };
    const game = (name) => {
      const e = MW.test.state().elements.find((x) => x.name === name);
      const r = MW.canvas.toPage(e.x, e.y, e.w, e.h);
      return [r.left, r.top, r.width, r.height];
    };
    const all = MW.canvas.toPage(0, 0, 800, 1280);
    return {
      backdrop: [rect("#poster .backdrop"), [all.left, all.top, all.width, all.height]],
      title: [rect("#poster .title"), game("title")],
      logo: [rect("#poster .logo"), game("talvora_logo")],
    };
  });
  for (const [name, [poster, drawn]] of Object.entries(boxes)) {
    // The title pulses from its first size by a few thousandths a tick.
    const tolerance = Math.max(2, drawn[2] * 0.03);
    poster.forEach((v, i) =>
      assert.ok(Math.abs(v - drawn[i]) <= tolerance, `${name}: poster ${poster}, game ${drawn}`),
    );
  }
  assert.deepEqual(page.problems, []);
});

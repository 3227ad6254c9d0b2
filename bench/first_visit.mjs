// A new player's first visit on a phone's network: a fresh phone (390 x 844 at 3x) with its CPU
// slowed 4x by the DevTools protocol, the page behind a throttled link of its own (one shared
// pipe of 200,000 bytes a second, 150 ms before each response). It taps as soon as the game can
// answer and reports, in ms after navigation and in bytes that had crossed the link by then:
//
// - title: the title screen drawn (the poster of its pictures, or the game's own frame);
// - gameTitle: the game's own first frame, from when a tap is answered;
// - menu: the main menu drawn with its pictures, after a tap on the title;
// - line: New Game tapped, its title card drawn (card, ms after the tap), a tap, then the
//   chapter's first line drawn (newGameToLine: ms after New Game);
// - offline: the service worker's cache holding every file it lists;
// - memory: the renderer's proportional set size at the first line, in MB;
// - log: every response in the order it was asked for.
import { promises as fs } from "node:fs";
import * as h from "../tests/web/harness.mjs";
import { throttledLink } from "../tools/throttled_link.mjs";

export const profile = { bytesPerSecond: 200000, latencyMs: 150, cpuSlowdown: 4 };

// The page's renderer process's memory (proportional set size), in bytes; Linux only. The
// browser keeps other renderers of its own (a spare one, its internal pages) whatever it
// shows, each much smaller than the game's: the page's is the largest. All of them together
// are given as well.
async function rendererMemory(browser) {
  const cdp = await browser.newBrowserCDPSession();
  const { processInfo } = await cdp.send("SystemInfo.getProcessInfo");
  const sizes = [];
  for (const p of processInfo.filter((q) => q.type === "renderer")) {
    const text = await fs.readFile(`/proc/${p.id}/smaps_rollup`, "utf8").catch(() => "");
    const pss = text.match(/^Pss:\s+(\d+) kB/m);
    if (pss) sizes.push(Number(pss[1]) * 1024);
  }
  await cdp.detach();
  return { page: Math.max(0, ...sizes), all: sizes.reduce((a, b) => a + b, 0), count: sizes.length };
}

// Polls the page until `test` (run in the page) returns a value, and gives it.
async function until(page, test, arg, timeout = 120000) {
  const handle = await page.waitForFunction(test, arg, { timeout, polling: 20 });
  return handle.jsonValue();
}

export async function firstVisit(env, { upstream = env.server.url, root = h.siteDir, offline = true } = {}) {
  const link = await throttledLink({
    upstream,
    bytesPerSecond: profile.bytesPerSecond,
    latencyMs: profile.latencyMs,
  });
  const page = await env.phonePage();
  try {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: profile.cpuSlowdown });
    const origin = Date.now();
    await page.goto(link.url, { waitUntil: "commit" });
    const started = await page.evaluate(() => performance.timeOrigin);
    const at = (ms) => link.bytesBefore(started + ms);

    const title = await until(page, () => window.MW && MW.page.titleShownAt);
    const titleBytes = at(title);
    // The player's first tap, as soon as the game can answer it: once it has drawn its title
    // over the poster.
    const gameTitle = await until(page, () => MW.canvas.firstFrameAt);
    await h.tapCanvas(page, 400, 640);
    const menu = await until(page, () => {
      if (MW.test.screen() !== "myroom_mainmenu") return false;
      if (MW.bench === undefined) MW.bench = { frames: MW.canvas.framesDrawn };
      return MW.canvas.framesDrawn > MW.bench.frames && performance.now();
    });
    const menuBytes = at(menu);
    await h.ticks(page, 60);
    const tapped = await page.evaluate(() => performance.now());
    await h.tapElement(page, "button_newgame");
    // The chapter's title card, then a tap for its first line.
    const card = await until(page, () => {
      if (MW.test.screen() !== "myroom_chapter_01") return false;
      if (MW.bench.card === undefined) MW.bench.card = MW.canvas.framesDrawn;
      return MW.canvas.framesDrawn > MW.bench.card && performance.now();
    });
    let line = null;
    for (let tries = 0; line === null; tries++) {
      await h.tapCanvas(page, 400, 60);
      line = await until(page, () => {
        const s = MW.test.state();
        if (!s.chapter || !s.chapter.dialogue) return false;
        if (MW.bench.line === undefined) MW.bench.line = MW.canvas.framesDrawn;
        return MW.canvas.framesDrawn > MW.bench.line && performance.now();
      }, undefined, 3000).catch((error) => {
        if (tries >= 5) throw error;
        return null;
      });
    }
    const memory = await rendererMemory(env.browser);
    // The pictures decoded and held at that moment, and their pixels' bytes.
    const held = await page.evaluate(() => {
      const ready = MW.canvas.pictures.filter((p) => p && p.state === "ready" && p.image);
      const bytes = ready.reduce((sum, p) => sum + p.bytes, 0);
      const texts = MW.canvas.texts.filter((t) => t && t.raster);
      const textBytes = texts.reduce((sum, t) => sum + t.raster.width * t.raster.height * 4, 0);
      return { pictures: ready.length, bytes, texts: texts.length, textBytes };
    });

    let offlineAt = null;
    let cached = 0;
    if (offline) {
      const { files, ogg, m4a } = await h.offlineFiles(root);
      const format = await page.evaluate(() => MW.audio.format);
      const wanted = files.length + 1 + (format === "m4a" ? m4a : ogg).length;
      // Polled from here: the cache's answer is a promise, which waitForFunction would not await.
      const cachedCount = () =>
        page.evaluate(async () => {
          const names = await caches.keys();
          if (names.length !== 1) return { count: 0, at: performance.now() };
          const keys = await (await caches.open(names[0])).keys();
          return { count: keys.length, at: performance.now() };
        });
      for (const deadline = Date.now() + 300000; ; ) {
        const { count, at } = await cachedCount();
        if (count >= wanted) {
          offlineAt = at;
          break;
        }
        if (Date.now() > deadline) throw new Error(`the cache holds ${count} of ${wanted} files`);
        await new Promise((done) => setTimeout(done, 100));
      }
      cached = wanted;
    }
    return {
      origin,
      title,
      titleBytes,
      gameTitle,
      menu,
      menuBytes,
      line,
      card: card - tapped,
      newGameToLine: line - tapped,
      memory,
      held,
      offline: offlineAt,
      cached,
      bytes: link.bytesSent(),
      log: link.log.map((e) => ({
        file: e.file,
        encoding: e.encoding,
        requested: e.requested - started,
        finished: e.finished === null ? null : e.finished - started,
        bytes: e.bytes,
      })),
    };
  } finally {
    await page.context().close();
    await link.close();
  }
}

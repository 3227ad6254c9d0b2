// The browser build's size and speed, on Debian's chromium with a phone's viewport, the page
// served on the loopback address. The targets are printed beside the measured figures:
//
// - the first download (the page, the .js and .wasm, and every file the title screen fetches:
//   its pictures, the fonts and its music), measured on five first visits: under 4 MB;
// - everything one browser downloads to play offline (the service worker's files, with the
//   music and sounds in the one format that browser plays): under 12 MB;
// - the title screen drawn within 2 s of navigation, median of five first visits;
// - a still dialogue frame costing the page under 2 % of a core: the page's processes' CPU
//   time (renderer and GPU) over five seconds.
//
// Then a first visit on a phone's network (bench/first_visit.mjs: one shared pipe of 200,000
// bytes a second, 150 ms before each response, the CPU slowed 4x), against its targets: the
// title within 1.5 s and 250 KB, the main menu answering a tap within 3.5 s and 600 KB, New
// Game to the first line within 2 s, offline ready within 1.2 times what the link needs for
// the bytes it carried, and the renderer's memory at the first line under 120 MB.
//
// MB here are 10^6 bytes.
import { promises as fs } from "node:fs";
import path from "node:path";
import * as h from "../tests/web/harness.mjs";
import { firstVisit, profile } from "./first_visit.mjs";

if (!h.chromiumPath()) {
  console.log("Browser benchmark skipped: chromium cannot be had on this machine.");
  process.exit(0);
}

const mb = (bytes) => (bytes / 1e6).toFixed(2) + " MB";
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

const env = await h.setUp();
try {
  // First visits: a fresh phone each time, nothing cached.
  const loads = [];
  for (let i = 0; i < 5; i++) {
    const page = await env.phonePage();
    await h.openGame(page, env.server.url);
    const load = await page.evaluate(async () => {
      // The main faces are part of what the title needs (its music waits for a tap).
      while (!MW.fonts.settled) await new Promise((done) => setTimeout(done, 20));
      const entries = [
        ...performance.getEntriesByType("navigation"),
        ...performance.getEntriesByType("resource"),
      ];
      return {
        title: MW.canvas.firstFrameAt,
        bytes: entries.reduce((sum, e) => sum + (e.encodedBodySize || 0), 0),
        files: entries.length,
      };
    });
    loads.push(load);
    await page.context().close();
  }

  // Everything one browser keeps for offline play: the service worker's list.
  const { files, ogg, m4a } = await h.offlineFiles();
  const size = async (names) => {
    let total = 0;
    for (const name of names) total += (await fs.stat(path.join(h.siteDir, name))).size;
    return total;
  };
  const shared = await size(files);
  const everything = { ogg: shared + (await size(ogg)), m4a: shared + (await size(m4a)) };

  // A still dialogue frame: the CPU time of the page's processes while nothing changes.
  const page = await env.phonePage();
  await h.openGame(page, env.server.url);
  // Once the first visit's download for offline play is over.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await h.command(page, "open myroom_chapter_01");
  await h.command(page, "tap");
  await h.ticks(page, 60);
  // Once the page rests on it, and a second more for the new frame's pictures and texts.
  await page.waitForFunction(() => MW.page.resting);
  await sleep(1000);
  const cdp = await env.browser.newBrowserCDPSession();
  const cpu = async () => {
    const { processInfo } = await cdp.send("SystemInfo.getProcessInfo");
    return processInfo
      .filter((p) => p.type === "renderer" || p.type === "GPU")
      .reduce((sum, p) => sum + p.cpuTime, 0);
  };
  const frames = () => page.evaluate(() => MW.canvas.framesDrawn);
  const framesBefore = await frames();
  const cpuBefore = await cpu();
  const started = Date.now();
  await sleep(5000);
  const share = ((await cpu()) - cpuBefore) / ((Date.now() - started) / 1000);
  const framesDrawn = (await frames()) - framesBefore;

  const titles = loads.map((l) => l.title);
  const first = Math.max(...loads.map((l) => l.bytes));
  console.log("Midnight Whistle in the browser (chromium, 390 x 844 at 3x)");
  console.log(`  first download:           ${mb(first)} in ${loads[0].files} files   (target: under 4 MB)`);
  console.log(`  everything, OGG browsers: ${mb(everything.ogg)}   (target: under 12 MB)`);
  console.log(`  everything, AAC browsers: ${mb(everything.m4a)}   (target: under 12 MB)`);
  console.log(
    `  title screen drawn:       ${median(titles).toFixed(0)} ms after navigation, median of ` +
      `${titles.length} (${titles.map((t) => t.toFixed(0)).join(", ")})   (target: under 2000 ms)`,
  );
  console.log(
    `  still dialogue frame:     ${(share * 100).toFixed(2)} % of a core, ${framesDrawn} frames ` +
      `drawn in 5 s   (target: under 2 %)`,
  );

  // In a browser of its own, so that the renderer's memory is this page's alone.
  const fresh = await h.setUp();
  const slow = await firstVisit(fresh).finally(() => fresh.tearDown());
  // Every response of the visit, for a look at what waited on what.
  if (process.env.MW_BENCH_LOG) await fs.writeFile(process.env.MW_BENCH_LOG, JSON.stringify(slow, null, 1));
  const kb = (bytes) => (bytes / 1000).toFixed(0) + " KB";
  const s1 = (ms) => (ms / 1000).toFixed(2) + " s";
  const linkTime = (slow.bytes / profile.bytesPerSecond) * 1000;
  const twice = slow.log.filter((e, i) => slow.log.findIndex((f) => f.file === e.file) !== i);
  console.log(
    `On a phone's network (${profile.bytesPerSecond} bytes/s shared, ${profile.latencyMs} ms a ` +
      `response, CPU ${profile.cpuSlowdown}x slower)`,
  );
  console.log(`  title drawn:              ${s1(slow.title)} after navigation, ${kb(slow.titleBytes)}   (target: 1.5 s, 250 KB)`);
  console.log(`  main menu answers a tap:  ${s1(slow.menu)}, ${kb(slow.menuBytes)}   (target: 3.5 s, 600 KB)`);
  console.log(`  New Game to first line:   ${s1(slow.newGameToLine)} (its title card after ${s1(slow.card)})   (target: 2 s)`);
  console.log(
    `  offline ready:            ${s1(slow.offline)}, ${mb(slow.bytes)} over the link (${s1(linkTime)} ` +
      `of link time), ${twice.length} responses for a file already fetched   (target: 1.2 x link time, none twice)`,
  );
  console.log(
    `  renderer memory:          ${mb(slow.memory.page)} at the first line (all ${slow.memory.count} renderers: ` +
      `${mb(slow.memory.all)}), ${slow.held.pictures} pictures held (${mb(slow.held.bytes)} decoded), ` +
      `${slow.held.texts} texts (${mb(slow.held.textBytes)})   (target: 120 MB)`,
  );
} finally {
  await env.tearDown();
}

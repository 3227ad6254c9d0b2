// Installed and offline: after the first visit the service worker holds every file the game
// needs, so the game plays with no network at all; and a new version of the page replaces the
// cached one on the next visit.
import assert from "node:assert/strict";
import { promises as fs } from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import * as h from "./harness.mjs";

let env, copy;
before(async () => {
  // A copy of the page, so that a test can make a new version of it.
  copy = await fs.mkdtemp(path.join(os.tmpdir(), "mw-web-"));
  await fs.cp(h.siteDir, copy, { recursive: true });
  env = await h.setUp({ root: copy });
});
after(async () => {
  await env.tearDown();
  await fs.rm(copy, { recursive: true, force: true });
});

// Once the worker has downloaded, in the background, every file it lists.
async function installed(page) {
  const { files, ogg, m4a } = await h.offlineFiles(copy);
  const format = await page.evaluate(() => MW.audio.format);
  const wanted = files.length + 1 + (format === "m4a" ? m4a : ogg).length;
  for (let tries = 0; ; tries++) {
    const state = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const names = await caches.keys();
      const sizes = await Promise.all(names.map(async (n) => (await (await caches.open(n)).keys()).length));
      return { names, sizes, controlled: navigator.serviceWorker.controller !== null };
    });
    if (state.names.length === 1 && state.sizes[0] >= wanted) return state;
    assert.ok(tries < 600, `the caches hold ${state.sizes} of ${wanted} files`);
    await new Promise((done) => setTimeout(done, 100));
  }
}

test("the page installs, and after the first visit plays offline, every chapter's pictures and music with it", async () => {
  const page = await env.phonePage();
  const asked = env.requests.length;
  await h.openGame(page, env.server.url);
  await h.tapCanvas(page, 400, 640);
  const first = await installed(page);
  assert.equal(first.names.length, 1);
  // The worker downloads nothing the page has already had, and nothing twice (but the worker's
  // own script, which the browser fetches again to see whether a new version is out).
  const downloads = env.requests.slice(asked).filter((f) => f !== "/sw.js");
  assert.deepEqual(downloads.filter((f, i) => downloads.indexOf(f) !== i), []);
  // Installable: the browser finds nothing against it but the test's private browsing context.
  const cdp = await page.context().newCDPSession(page);
  const { errors } = await cdp.send("Page.getAppManifest");
  assert.deepEqual(errors, []);
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== "in-incognito"), []);

  await page.context().setOffline(true);
  await page.reload();
  await h.firstFrame(page);
  await h.tapCanvas(page, 400, 640);
  await h.waitForScreen(page, "myroom_mainmenu");
  await h.ticks(page, 60);
  await h.tapElement(page, "button_newgame");
  await h.waitForScreen(page, "myroom_chapter_01");
  // The last chapter's pictures and music, which the first visit never showed.
  await h.command(page, "open myroom_chapter_17");
  await h.command(page, "tap");
  await page.waitForFunction(() => MW.canvas.pictures.every((p) => p.state !== "loading"));
  assert.deepEqual(await page.evaluate(() => MW.canvas.pictures.filter((p) => p.state === "failed").length), 0);
  const music = await page.evaluate(async () => {
    const id = MW.audio.music;
    const source = MW.audio.musicSource;
    if (!source) return { id, loaded: false };
    const element = source.element;
    await new Promise((done) => {
      if (element.readyState >= 2 || element.error) return done();
      element.addEventListener("canplay", done, { once: true });
      element.addEventListener("error", done, { once: true });
    });
    return { id, loaded: element.readyState >= 2 && !element.error };
  });
  assert.ok(music.id, "the chapter asks for music");
  assert.equal(music.loaded, true, `${music.id} plays offline`);
  assert.deepEqual(page.problems, []);
});

test("a new version replaces the cached one on the next visit", async () => {
  const page = await env.phonePage();
  await h.openGame(page, env.server.url);
  const old = await installed(page);
  const version = await page.evaluate(() => MW.version);
  assert.deepEqual(old.names, [`midnight-whistle-${version}`]);

  // The build of a new version: every file that carries the version has the new one.
  const next = "0123456789abcdef";
  for (const file of ["index.html", "sw.js"]) {
    const where = path.join(copy, file);
    await fs.writeFile(where, (await fs.readFile(where, "utf8")).replaceAll(version, next));
  }
  await page.reload();
  await h.firstFrame(page);
  // The player taps on: the page then asks whether a new version is out, and the new worker
  // downloads it in the background before the old cache goes.
  await h.tapCanvas(page, 400, 640);
  const wanted = [`midnight-whistle-${next}`];
  for (let tries = 0; ; tries++) {
    const names = await page.evaluate(() => caches.keys());
    if (JSON.stringify(names) === JSON.stringify(wanted)) break;
    // A browser may keep the new version waiting while the old one is busy with this page's
    // requests; the player's next visit then finds it in charge.
    if (tries === 200) {
      await page.reload();
      await h.firstFrame(page);
      await h.tapCanvas(page, 400, 640);
    }
    if (tries >= 600) {
      const sizes = await page.evaluate(async () => Promise.all((await caches.keys()).map(async (n) => n + ":" + (await (await caches.open(n)).keys()).length)));
      assert.fail(`the caches are still ${sizes}`);
    }
    await new Promise((done) => setTimeout(done, 100));
  }
  await page.context().setOffline(true);
  await page.reload();
  await h.firstFrame(page);
  assert.equal(await page.evaluate(() => MW.version), next);
  assert.deepEqual(page.problems, []);
});

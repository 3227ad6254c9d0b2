// A screen whose pictures are still on their way: the screen before it stays, the game's time
// and the player's taps wait for it, and past a moment a sign says it is loading, so that no tap
// acts on a screen nobody has seen.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import * as h from "./harness.mjs";

let env;
before(async () => {
  env = await h.setUp();
});
after(() => env.tearDown());

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

test("taps made while a chapter's pictures load are dropped, with a sign, and the chapter starts where it begins", async () => {
  // No offline worker, so that the page's own requests are the ones held back.
  const page = await env.phonePage({ serviceWorkers: "block" });
  let hold = false;
  await page.route("**/pictures/spr_backdrop_*", async (route) => {
    while (hold) await sleep(50);
    await route.continue();
  });
  await h.openGame(page, env.server.url);
  await h.tapCanvas(page, 400, 640);
  await h.waitForScreen(page, "myroom_mainmenu");
  await h.ticks(page, 60);
  hold = true;
  await h.tapElement(page, "button_newgame");
  await h.waitForScreen(page, "myroom_chapter_01");
  const drawn = await page.evaluate(() => MW.canvas.framesDrawn);
  // An impatient player, tapping on the main menu that still shows.
  let signShown = false;
  for (let i = 0; i < 12; i++) {
    await h.tapCanvas(page, 400, 700);
    signShown ||= await page.evaluate(() => !document.getElementById("busy").hidden);
    await sleep(100);
  }
  assert.ok(signShown, "the page said it was loading");
  assert.equal(await page.evaluate(() => MW.canvas.framesDrawn), drawn, "nothing drawn while it waits");
  const waiting = await h.state(page);
  hold = false;
  await page.waitForFunction((n) => MW.canvas.framesDrawn > n, drawn, { timeout: 10000 });
  await h.ticks(page, 10);
  const shown = await h.state(page);
  assert.equal(shown.store.current_frame, waiting.store.current_frame, "no tap acted on the unseen chapter");
  assert.equal(await page.evaluate(() => document.getElementById("busy").hidden), true);
  assert.deepEqual(page.problems, []);
});

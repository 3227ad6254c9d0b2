// A player's first session on a phone, by taps alone: the title screen, the main menu, New
// Game, the look chooser, the name dialog with the phone's keyboard, the first choice and the
// end of chapter 1; then the page loads again from scratch and Continue opens chapter 2 from
// the save the browser kept.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import * as h from "./harness.mjs";

let env;
before(async () => {
  env = await h.setUp();
});
after(() => env.tearDown());

// Taps through the open chapter until `screen` opens: the look chooser's portrait once and its
// Confirm, the name dialog answered with `name`, option A of every choice, and a tap at the
// top of the screen for every other frame. Returns what it met on the way.
async function playUntil(page, screen, name) {
  const met = { look: false, name: false, choices: 0 };
  for (let guard = 0; guard < 400; guard++) {
    const s = await h.state(page);
    if (s.screen === screen) return met;
    if (s.prompt) {
      const input = page.locator("#dialog-input");
      await input.waitFor({ state: "visible" });
      assert.equal(await input.inputValue(), s.prompt.default);
      await input.tap();
      await input.fill(name);
      await page.locator("#dialog-ok").tap();
      met.name = true;
    } else if (h.has(s, "button_confirm_look")) {
      if (!met.look) await h.tapElement(page, "player_look_choose");
      met.look = true;
      await h.ticks(page, 2);
      await h.tapElement(page, "button_confirm_look");
    } else if (h.has(s, "button_choice_a")) {
      await h.tapElement(page, "button_choice_a");
      met.choices += 1;
    } else {
      await h.tapCanvas(page, 400, 60);
    }
    await h.ticks(page, 3);
  }
  throw new Error(`${screen} never opened`);
}

test("a first session plays by taps, and Continue opens chapter 2 after a reload", async () => {
  const page = await env.phonePage();
  await h.openGame(page, env.server.url);
  assert.equal((await h.state(page)).screen, "myroom_title");
  // The title's music is asked for before any tap, and starts at the first one.
  const before = await page.evaluate(() => MW.audio.state());
  assert.equal(before.music, "bgm_menu");
  assert.equal(before.playing, false);

  await h.tapCanvas(page, 400, 640);
  await h.waitForScreen(page, "myroom_mainmenu");
  await page.waitForFunction(() => MW.audio.state().playing, null, { timeout: 5000 });
  await h.ticks(page, 60);
  await h.tapElement(page, "button_newgame");
  await h.waitForScreen(page, "myroom_chapter_01");

  const met = await playUntil(page, "myroom_chapter_02", "Robin");
  assert.deepEqual({ look: met.look, name: met.name }, { look: true, name: true });
  assert.ok(met.choices >= 1, "chapter 1 offered a choice");
  const s = await h.state(page);
  assert.equal(s.store.player_name, "Robin");
  assert.notEqual(s.store.player_look, 0, "the look chooser changed the look");
  const saved = await page.evaluate(() => localStorage.getItem("midnight-whistle/savegame.ini"));
  assert.match(saved, /^\[save1\]\n/);
  assert.match(saved, /\ncurrent_chapter=2\n/);
  assert.match(saved, /\nplayer_name="Robin"\n/);

  await page.reload();
  await h.firstFrame(page);
  assert.equal((await h.state(page)).screen, "myroom_title");
  await h.tapCanvas(page, 400, 640);
  await h.waitForScreen(page, "myroom_mainmenu");
  await h.ticks(page, 60);
  await h.tapElement(page, "button_continue");
  await h.waitForScreen(page, "myroom_chapter_02");
  assert.equal((await h.state(page)).store.player_name, "Robin");
  assert.deepEqual(page.problems, []);
});

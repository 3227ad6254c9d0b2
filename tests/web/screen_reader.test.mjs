// The page for a player who cannot see the screen: each line said through the live region as
// "Speaker: text" and each option after it, the options real buttons with their captions that
// a screen reader or the keyboard uses, the name prompt a labelled field, and the settings panel
// reached and used by the keyboard alone; and the history panel scrolled as a phone and a
// keyboard scroll.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import * as h from "./harness.mjs";

let env;
before(async () => {
  env = await h.setUp();
});
after(() => env.tearDown());

const said = (page) =>
  page.evaluate(() => [...document.querySelectorAll("#announcer p")].map((p) => p.textContent));
const spoken = (entry) => (entry.name ? `${entry.name}: ` : "") + entry.text.replace(/#/g, " ");

// Opens the game (unless the page already shows it) and chapter 1, and taps through it until
// its first choice offers its options.
async function toFirstChoice(page) {
  const open = await page.evaluate(() => window.MW?.canvas?.firstFrameAt != null);
  if (!open) await h.openGame(page, env.server.url);
  await h.tapCanvas(page, 400, 640);
  await h.waitForScreen(page, "myroom_mainmenu");
  await h.ticks(page, 60);
  await h.tapElement(page, "button_newgame");
  await h.waitForScreen(page, "myroom_chapter_01");
  return h.toFirstChoice(page);
}

test("chapter 1's first choice is said in the live region and picked by its button", async () => {
  const page = await env.phonePage();
  const s = await toFirstChoice(page);
  const region = page.locator("#announcer");
  assert.equal(await region.getAttribute("aria-live"), "polite");

  // The choice's line, then each option, as the last things said.
  const line = s.history.filter((e) => !e.taken).pop();
  const captions = [s.store.choice_a, s.store.choice_b];
  assert.ok(captions.every((c) => c !== ""));
  const expected = [spoken(line), ...captions.map((c, i) => `Option ${"AB"[i]}: ${c}`)];
  await page.waitForFunction(
    (want) => {
      const all = [...document.querySelectorAll("#announcer p")].map((p) => p.textContent);
      return all.slice(-want.length).join("\n") === want.join("\n");
    },
    expected,
    { timeout: 5000 },
  );
  assert.deepEqual((await said(page)).slice(-expected.length), expected);

  // Each option is a focusable button named by its caption; the keyboard uses the second.
  const button = page.getByRole("button", { name: s.store.choice_b, exact: true });
  await button.waitFor({ state: "attached" });
  await button.focus();
  assert.equal(await page.evaluate(() => document.activeElement.textContent), s.store.choice_b);
  await page.keyboard.press("Enter");
  await page.waitForFunction(
    (caption) => MW.test.state().history.some((e) => e.taken && e.text === caption),
    s.store.choice_b,
    { timeout: 5000 },
  );
  assert.equal((await h.state(page)).store.choice_b, s.store.choice_b);
  assert.deepEqual(page.problems, []);
});

test("the settings panel opens, changes and closes by the keyboard alone", async () => {
  const page = await env.phonePage();
  const s = await toFirstChoice(page);
  const settings = page.getByRole("button", { name: "Settings", exact: true });
  await settings.focus();
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => MW.test.state().panel?.kind === "settings", null, {
    timeout: 5000,
  });
  // The focus moved into the panel; Tab reaches its controls in order.
  const large = page.getByRole("button", { name: "Text size: Large", exact: true });
  await large.waitFor({ state: "attached" });
  assert.equal(await large.getAttribute("aria-pressed"), "false");
  assert.ok(await page.evaluate(() => document.getElementById("controls").contains(document.activeElement)));
  for (let i = 0; i < 40; i++) {
    if (await page.evaluate(() => document.activeElement.textContent === "Text size: Large")) break;
    await page.keyboard.press("Tab");
  }
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => MW.test.state().settings.text_size === "large", null, {
    timeout: 5000,
  });
  await page.waitForFunction(
    () =>
      [...document.querySelectorAll("#controls button")].some(
        (b) => b.textContent === "Text size: Large" && b.getAttribute("aria-pressed") === "true",
      ),
    null,
    { timeout: 5000 },
  );
  const file = await page.evaluate(() => localStorage.getItem("midnight-whistle/settings.ini"));
  assert.match(file, /\ntext_size="large"\n/);
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => MW.test.state().panel === null, null, { timeout: 5000 });
  // The options stand again as buttons, and the game went on from where it waited.
  await page.getByRole("button", { name: s.store.choice_a, exact: true }).waitFor({ state: "attached" });
  assert.deepEqual(page.problems, []);
});

test("the history panel scrolls by the wheel, a finger's drag and the keys", async () => {
  const page = await env.phonePage();
  await page.goto(env.server.url);
  await h.firstFrame(page);
  await h.command(page, "set-setting text_size large");
  await toFirstChoice(page);
  await h.command(page, "open history");
  const panel = async () => (await h.state(page)).panel;
  assert.ok((await panel()).most_scroll > 0, "chapter 1's lines at Large fill more than the panel");
  assert.equal((await panel()).scroll, 0, "it opens at the newest line");

  const middle = await page.evaluate(() => MW.canvas.toPage(400, 640, 0, 0));
  await page.mouse.move(middle.left, middle.top);
  await page.mouse.wheel(0, -300); // towards the top of the list
  await page.waitForFunction(() => MW.test.state().panel.scroll > 0, null, { timeout: 5000 });

  await page.keyboard.press("End");
  await page.waitForFunction(() => MW.test.state().panel.scroll === 0, null, { timeout: 5000 });
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  await touch("touchStart", [{ x: middle.left, y: middle.top - 100 }]);
  for (let dy = 20; dy <= 200; dy += 20) await touch("touchMove", [{ x: middle.left, y: middle.top - 100 + dy }]);
  await touch("touchEnd", []);
  await page.waitForFunction(() => MW.test.state().panel.scroll > 0, null, { timeout: 5000 });

  await page.keyboard.press("Home");
  await page.waitForFunction(
    () => MW.test.state().panel.scroll === MW.test.state().panel.most_scroll,
    null,
    { timeout: 5000 },
  );
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => MW.test.state().panel === null, null, { timeout: 5000 });
  assert.deepEqual(page.problems, []);
});

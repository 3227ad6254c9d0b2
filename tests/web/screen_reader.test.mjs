// The page for a player who cannot see the screen: each line said through the live region as
// "Speaker: text" and each option after it, the options real buttons with their captions that
// a screen reader or the keyboard uses, the name prompt a labelled field, and the settings panel
// reached and used by the keyboard alone.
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

// Opens chapter 1 and taps through it until its first choice offers its options.
async function toFirstChoice(page) {
  await h.openGame(page, env.server.url);
  await h.tapCanvas(page, 400, 640);
  await h.waitForScreen(page, "myroom_mainmenu");
  await h.ticks(page, 60);
  await h.tapElement(page, "button_newgame");
  await h.waitForScreen(page, "myroom_chapter_01");
  for (let guard = 0; guard < 100; guard++) {
    const s = await h.state(page);
    if (h.has(s, "button_choice_a")) return s;
    if (s.prompt) {
      // The name prompt is a text field labelled by the prompt's own caption.
      const field = page.getByRole("textbox", { name: s.prompt.caption, exact: true });
      await field.waitFor({ state: "visible" });
      await field.fill("Robin");
      await page.locator("#dialog-ok").tap();
    } else if (h.has(s, "button_confirm_look")) {
      await h.tapElement(page, "button_confirm_look");
    } else {
      await h.tapCanvas(page, 400, 60);
    }
    await h.ticks(page, 3);
  }
  throw new Error("chapter 1 offered no choice");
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

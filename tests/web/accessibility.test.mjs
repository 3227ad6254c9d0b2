// The page by the accessibility checker's own measure (axe-core, run in the page): no violation
// on the title, the main menu, a line of dialogue, a choice, the settings panel and the name
// prompt. Zoom is allowed, the game lies in a main landmark and the screen reader's buttons
// carry no illegible text.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { after, before, test } from "node:test";
import * as h from "./harness.mjs";

const axeScript = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

let env;
before(async () => {
  env = await h.setUp();
});
after(() => env.tearDown());

// Every violation on the page as it stands, as "rule: what, where" lines.
async function violations(page) {
  if (!(await page.evaluate(() => "axe" in window))) await page.addScriptTag({ path: axeScript });
  const found = await page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ["violations"] });
    return result.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`);
  });
  return found;
}

test("no accessibility violation on the title, the menu, a line, a choice, the settings and the name prompt", async () => {
  const page = await env.phonePage();
  await h.openGame(page, env.server.url);
  const seen = {};
  seen.title = await violations(page);

  await h.tapCanvas(page, 400, 640);
  await h.waitForScreen(page, "myroom_mainmenu");
  await h.ticks(page, 60);
  seen.menu = await violations(page);

  await h.tapElement(page, "button_newgame");
  await h.waitForScreen(page, "myroom_chapter_01");
  await h.toFirstChoice(page, async (s) => {
    if (s.chapter?.dialogue && !seen.line) seen.line = await violations(page);
    if (s.prompt && !seen.prompt) seen.prompt = await violations(page);
  });
  seen.choice = await violations(page);

  // Used as a screen reader uses it (a finger's tap lands on the canvas beneath).
  await page.getByRole("button", { name: "Settings", exact: true }).focus();
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => MW.test.state().panel?.kind === "settings", null, { timeout: 5000 });
  await page.getByRole("button", { name: "Text size: Large", exact: true }).waitFor({ state: "attached" });
  seen.settings = await violations(page);

  assert.deepEqual(Object.keys(seen).sort(), ["choice", "line", "menu", "prompt", "settings", "title"]);
  for (const [screen, found] of Object.entries(seen)) assert.deepEqual(found, [], `on the ${screen}`);
  // The page says what it is to a search engine, and lets a reader zoom.
  const head = await page.evaluate(() => ({
    description: document.querySelector('meta[name="description"]')?.content ?? "",
    viewport: document.querySelector('meta[name="viewport"]').content,
  }));
  assert.ok(head.description.length > 50);
  assert.doesNotMatch(head.viewport, /user-scalable=no|maximum-scale/);
  assert.deepEqual(page.problems, []);
});

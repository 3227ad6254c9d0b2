// What every browser test shares: Debian's chromium driven by playwright-core, a phone's
// viewport, the page served from build/web on the loopback address, and a few steps of play
// read from and aimed by the page's own state (the state line of scripted play).
import { execFileSync } from "node:child_process";
import { promises as fs } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "../../tools/serve_web.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
export const projectDir = path.resolve(here, "..", "..");
export const siteDir = path.join(projectDir, "build", "web");

// The chromium on PATH, or null.
export function chromiumPath() {
  try {
    return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim() || null;
  } catch {
    return null;
  }
}

export async function launch() {
  const executablePath = chromiumPath();
  if (!executablePath) throw new Error("no chromium on PATH");
  const args = [
    "--disable-gpu",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
  ];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid?.() === 0) args.unshift("--no-sandbox");
  return chromium.launch({ executablePath, args });
}

export const phone = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};

// A browser, a server of the page and a way to open it on a fresh phone, for one test file.
export async function setUp({ root = siteDir, mounts } = {}) {
  const browser = await launch();
  // Every path the server was asked for, in order.
  const requests = [];
  const server = await serve({ root, mounts, heard: (where) => requests.push(where) });
  const contexts = [];
  return {
    browser,
    server,
    requests,
    async phonePage(options = {}) {
      const context = await browser.newContext({ ...phone, ...options });
      contexts.push(context);
      const page = await context.newPage();
      const problems = [];
      page.on("pageerror", (error) => problems.push(error.message));
      page.problems = problems;
      return page;
    },
    async tearDown() {
      for (const context of contexts) await context.close().catch(() => {});
      await browser.close();
      await server.close();
    },
  };
}

// Opens the game and waits for its first drawn frame.
export async function openGame(page, url) {
  await page.goto(url);
  await firstFrame(page);
}

export async function firstFrame(page) {
  await page.waitForFunction(() => window.MW && MW.canvas.firstFrameAt !== null, null, {
    timeout: 20000,
  });
}

export const state = (page) => page.evaluate(() => MW.test.state());
export const command = (page, line) => page.evaluate((l) => MW.test.command(l), line);

// Waits until the game has run `count` more ticks, stands still under a dialog, or rests.
export async function ticks(page, count) {
  const start = await page.evaluate(() => MW.test.state().tick);
  await page.waitForFunction(
    (t) => {
      // At rest no tick can change anything, and the page runs none until input comes.
      const s = MW.test.state();
      return s.tick >= t || s.prompt !== null || s.message !== null || MW.page.resting;
    },
    start + count,
    { timeout: 10000 },
  );
}

export async function waitForScreen(page, screen) {
  await page.waitForFunction((s) => MW.test.state().screen === s, screen, { timeout: 10000 });
}

// A tap with a finger at a point of the game's 800 x 1280 canvas.
export async function tapCanvas(page, x, y) {
  const point = await page.evaluate(
    ([cx, cy]) => {
      const r = MW.canvas.toPage(cx, cy, 0, 0);
      return { x: r.left, y: r.top };
    },
    [x, y],
  );
  await page.touchscreen.tap(point.x, point.y);
}

// A tap at the centre of the newest element of that name, where the game draws it.
export async function tapElement(page, name) {
  const s = await state(page);
  const element = s.elements.filter((e) => e.name === name).pop();
  if (!element) throw new Error(`no ${name} on ${s.screen}`);
  await tapCanvas(page, element.x + element.w / 2, element.y + element.h / 2);
}

export const has = (s, name) => s.elements.some((e) => e.name === name);

// In an open chapter 1, taps on until its first choice offers its options, as a player who
// keeps the first look and is called Robin: the look's Confirm, the name prompt (a text field
// labelled by the prompt's own caption), a tap for every other frame. `seen` is handed each
// state on the way, before it is acted on. Returns the state with the options.
export async function toFirstChoice(page, seen = async () => {}) {
  for (let guard = 0; guard < 100; guard++) {
    const s = await state(page);
    await seen(s);
    if (has(s, "button_choice_a")) return s;
    if (s.prompt) {
      const field = page.getByRole("textbox", { name: s.prompt.caption, exact: true });
      await field.waitFor({ state: "visible" });
      await field.fill("Robin");
      await page.locator("#dialog-ok").tap();
    } else if (has(s, "button_confirm_look")) {
      await tapElement(page, "button_confirm_look");
    } else {
      await tapCanvas(page, 400, 60);
    }
    await ticks(page, 3);
  }
  throw new Error("chapter 1 offered no choice");
}

// The files the service worker keeps for offline play, as the build wrote them into sw.js:
// { files, ogg, m4a }, relative to the page.
export async function offlineFiles(root = siteDir) {
  const sw = await fs.readFile(path.join(root, "sw.js"), "utf8");
  const list = (pattern) => JSON.parse(sw.match(pattern)[1].replace(/,\s*\]/, "]"));
  const ogg = list(/ogg: (\[[^\]]*\])/);
  const m4a = list(/m4a: (\[[^\]]*\])/);
  const audio = new Set([...ogg, ...m4a]);
  // The worker's list holds both formats of every track, in playing order; it keeps one.
  return {
    files: list(/FILES = (\[[^\]]*\])/).filter((f) => f !== "./" && !audio.has(f)),
    ogg,
    m4a,
  };
}

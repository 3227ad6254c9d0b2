// The page on a phone: touches are the game's alone, the canvas is as sharp as the screen, a
// still frame is drawn once and the page then rests, the phone's back button and the keys act
// as the game's keys, the message box is an in-page box, the game's end leaves a page to start
// again from, and the music comes back after the page was hidden.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import * as h from "./harness.mjs";

let env;
before(async () => {
  env = await h.setUp();
});
after(() => env.tearDown());

async function toMenu(page) {
  await h.openGame(page, env.server.url);
  await h.tapCanvas(page, 400, 640);
  await h.waitForScreen(page, "myroom_mainmenu");
  await h.ticks(page, 60);
}

async function toChapter(page) {
  await toMenu(page);
  await h.tapElement(page, "button_newgame");
  await h.waitForScreen(page, "myroom_chapter_01");
}

test("many taps, double taps and a swipe never scroll, zoom or select; a pinch zooms", async () => {
  const page = await env.phonePage();
  await toChapter(page);
  await page.evaluate(() => {
    window.fakedMouse = 0;
    for (const type of ["mousedown", "mouseup", "click"]) {
      window.addEventListener(type, () => window.fakedMouse++, true);
    }
  });
  for (let i = 0; i < 40; i++) {
    await h.tapCanvas(page, 400, 40 + (i % 4) * 10);
    if (i % 5 === 0) await h.tapCanvas(page, 400, 40 + (i % 4) * 10); // a double tap
  }
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  await touch("touchStart", [{ x: 200, y: 700 }]);
  for (let y = 680; y > 200; y -= 40) await touch("touchMove", [{ x: 200, y }]);
  await touch("touchEnd", []);
  const state = () => page.evaluate(() => ({
    scale: window.visualViewport.scale,
    scrollX: window.scrollX,
    scrollY: window.scrollY,
    selection: String(window.getSelection()),
    fakedMouse: window.fakedMouse,
    touchAction: getComputedStyle(document.getElementById("canvas")).touchAction,
  }));
  assert.deepEqual(await state(), {
    scale: 1,
    scrollX: 0,
    scrollY: 0,
    selection: "",
    fakedMouse: 0,
    touchAction: "pinch-zoom",
  });
  // Two fingers zoom the page, for a reader who needs it; neither is a tap.
  const tick = (await h.state(page)).store.current_frame;
  await touch("touchStart", [{ x: 180, y: 400 }]);
  await touch("touchStart", [{ x: 180, y: 400 }, { x: 210, y: 430 }]);
  for (let d = 0; d < 150; d += 15) await touch("touchMove", [{ x: 180 - d, y: 400 - d }, { x: 210 + d, y: 430 + d }]);
  await touch("touchEnd", []);
  const pinched = await state();
  assert.ok(pinched.scale > 1, `zoomed to ${pinched.scale}`);
  assert.equal(pinched.fakedMouse, 0);
  assert.equal(pinched.selection, "");
  assert.ok((await h.state(page)).store.current_frame <= tick + 1, "the second finger is no tap");
  assert.deepEqual(page.problems, []);
});

test("the canvas's backing store is its CSS size times the pixel ratio, two at most, upright or turned", async () => {
  const page = await env.phonePage();
  await h.openGame(page, env.server.url);
  const measure = () =>
    page.evaluate(() => {
      const c = MW.canvas.element;
      return {
        ratio: window.devicePixelRatio,
        css: [c.clientWidth, c.clientHeight],
        backing: [c.width, c.height],
        view: MW.canvas.view,
      };
    });
  const upright = await measure();
  assert.equal(upright.ratio, 3);
  assert.deepEqual(upright.css, [390, 844]);
  // A 3x phone's canvas is drawn at 2x: the pictures hold no more, and each of the browser's
  // canvas-sized buffers holds less than half.
  assert.deepEqual(upright.backing, [780, 1688]);
  // The 800-wide canvas fills the width and is letterboxed above and below.
  assert.equal(upright.view.scale, 780 / 800);
  assert.equal(upright.view.x, 0);
  assert.ok(upright.view.y > 0);

  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForFunction(() => MW.canvas.element.width === 1688);
  const turned = await measure();
  assert.deepEqual(turned.backing, [1688, 780]);
  assert.equal(turned.view.scale, 780 / 1280);
  assert.ok(turned.view.x > 0, "letterboxed at the sides");
  assert.equal(turned.view.y, 0);
  // Texts are rasterised at the screen's own pixels for the scale in force.
  await h.command(page, "open myroom_chapter_01");
  await h.command(page, "tap");
  await page.waitForFunction(() => MW.canvas.texts.some((t) => t && t.raster));
  const rasters = await page.evaluate(() =>
    MW.canvas.texts
      .filter((t) => t && t.raster)
      .map((t) => [t.raster.width - 2 * t.pad, Math.ceil(t.width * MW.canvas.view.scale)]),
  );
  assert.ok(rasters.length > 0);
  for (const [width, wanted] of rasters) assert.equal(width, wanted);
  assert.deepEqual(page.problems, []);
});

const notches = [
  { name: "upright, a notch above and a bar below", viewport: [390, 844], insets: { top: 47, bottom: 34 } },
  { name: "turned, the notch at a side", viewport: [844, 390], insets: { left: 47, right: 47, bottom: 21 } },
];
for (const { name, viewport, insets } of notches) {
  test(`the game keeps inside the safe area, the canvas under all of the screen: ${name}`, async () => {
    const page = await env.phonePage({ viewport: { width: viewport[0], height: viewport[1] } });
    const cdp = await page.context().newCDPSession(page);
    const all = { top: 0, right: 0, bottom: 0, left: 0, ...insets };
    await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: all });
    await h.openGame(page, env.server.url);
    const { view, backing } = await page.evaluate(() => ({
      view: MW.canvas.view,
      backing: [MW.canvas.element.width, MW.canvas.element.height],
    }));
    assert.deepEqual(backing, [viewport[0] * 2, viewport[1] * 2]);
    const safe = {
      left: all.left * 2,
      top: all.top * 2,
      right: (viewport[0] - all.right) * 2,
      bottom: (viewport[1] - all.bottom) * 2,
    };
    const game = { left: view.x, top: view.y, right: view.x + 800 * view.scale, bottom: view.y + 1280 * view.scale };
    assert.ok(game.left >= safe.left && game.top >= safe.top, JSON.stringify({ game, safe }));
    assert.ok(game.right <= safe.right + 0.5 && game.bottom <= safe.bottom + 0.5, JSON.stringify({ game, safe }));
    // It fills the safe area one way, and is centred in it.
    const fills = Math.abs(game.right - game.left - (safe.right - safe.left)) < 1 ||
      Math.abs(game.bottom - game.top - (safe.bottom - safe.top)) < 1;
    assert.ok(fills, JSON.stringify({ game, safe }));
    assert.ok(Math.abs(game.left - safe.left - (safe.right - game.right)) <= 1);
    // And a tap lands where the game drew.
    await h.tapCanvas(page, 400, 640);
    await h.waitForScreen(page, "myroom_mainmenu");
  });
}

test("a still dialogue frame is drawn once, however many frames pass", async () => {
  const page = await env.phonePage();
  await toChapter(page);
  await h.tapCanvas(page, 400, 60);
  await h.ticks(page, 30);
  const frames = () => page.evaluate(() => MW.canvas.framesDrawn);
  const drawn = await frames();
  await h.ticks(page, 60);
  // A second of a still line: the page asks for no animation frame and draws nothing.
  assert.ok(await page.evaluate(() => MW.page.resting), "the page rests");
  await page.waitForTimeout(1000);
  assert.equal(await frames(), drawn);
  // The next frame is drawn as soon as it shows (and its pictures are decoded).
  await h.tapCanvas(page, 400, 60);
  await page.waitForFunction((n) => MW.canvas.framesDrawn > n, drawn, { timeout: 5000 });
});

test("the phone's back button and Backspace restart the game from the title screen", async () => {
  const page = await env.phonePage();
  await toChapter(page);
  const url = page.url();
  await page.goBack();
  await h.waitForScreen(page, "myroom_title");
  assert.equal(page.url(), url, "the page stays");
  await h.tapCanvas(page, 400, 640);
  await h.waitForScreen(page, "myroom_mainmenu");
  await page.goBack();
  await h.waitForScreen(page, "myroom_title");
  await h.tapCanvas(page, 400, 640);
  await h.waitForScreen(page, "myroom_mainmenu");
  await page.keyboard.press("Backspace");
  await h.waitForScreen(page, "myroom_title");
  assert.deepEqual(page.problems, []);
});

test("the A key's message box is an in-page box, closed by OK, Enter or Escape alone", async () => {
  const page = await env.phonePage();
  await toMenu(page);
  const box = page.locator("#dialog");
  const closers = [
    ["OK", () => page.locator("#dialog-ok").tap()],
    ["Enter", () => page.keyboard.press("Enter")],
    ["Escape", () => page.keyboard.press("Escape")],
  ];
  for (const [how, close] of closers) {
    await page.keyboard.press("a");
    await box.waitFor({ state: "visible" });
    assert.equal(await page.locator("#dialog-text").textContent(), "0");
    assert.equal(await page.locator("#dialog-input").isVisible(), false);
    assert.equal((await h.state(page)).message, "0");
    await close();
    await box.waitFor({ state: "hidden" });
    await page.waitForFunction(() => MW.test.state().message === null);
    // The key that closed the box went no further: the game neither quit nor moved on.
    await h.ticks(page, 5);
    assert.equal((await h.state(page)).screen, "myroom_mainmenu", how);
    assert.equal(await page.locator("#thanks").isVisible(), false, how);
  }
});

test("links open in a new tab of the browser", async () => {
  const page = await env.phonePage();
  await toMenu(page);
  await h.tapElement(page, "button_credits");
  await h.waitForScreen(page, "myroom_credits");
  // Caught before the browser would go out to the address.
  await page.evaluate(() => {
    window.opened = [];
    window.open = (url, target, features) => window.opened.push([url, target, features]);
  });
  await h.tapElement(page, "button_credits_twitter");
  await page.waitForFunction(() => window.opened.length === 1);
  const [[url, target, features]] = await page.evaluate(() => window.opened);
  assert.match(url, /^https:\/\//);
  assert.deepEqual([target, features], ["_blank", "noopener"]);
});

const endings = [
  { how: "Escape", act: (page) => page.keyboard.press("Escape") },
  { how: "the back button on the title screen", act: (page) => page.goBack(), title: true },
  { how: "Quit", act: (page) => h.tapElement(page, "button_quit") },
];
for (const ending of endings) {
  test(`${ending.how} ends the game with a page to start again from`, async () => {
    const page = await env.phonePage();
    if (ending.title) await h.openGame(page, env.server.url);
    else await toMenu(page);
    await ending.act(page);
    const thanks = page.locator("#thanks");
    await thanks.waitFor({ state: "visible" });
    assert.match(await thanks.textContent(), /Thanks for playing/);
    assert.equal(await page.locator("#canvas").isVisible(), false);
    await page.locator("#thanks-again").tap();
    await h.firstFrame(page);
    assert.equal((await h.state(page)).screen, "myroom_title");
    assert.deepEqual(page.problems, []);
  });
}

test("the music asked for before the first tap starts at it, and again after the page was hidden", async () => {
  const page = await env.phonePage();
  await h.openGame(page, env.server.url);
  const audio = () => page.evaluate(() => MW.audio.state());
  assert.deepEqual(await audio(), {
    context: "suspended",
    format: "ogg",
    music: "bgm_menu",
    playing: false,
    levels: { music: 1, sounds: 1 },
  });
  await h.tapCanvas(page, 400, 640);
  await page.waitForFunction(() => MW.audio.state().playing && MW.audio.state().context === "running");
  // The browser's own visibilitychange, as it comes when the phone shows another app.
  const show = (hidden) =>
    page.evaluate((value) => {
      Object.defineProperty(document, "hidden", { value, configurable: true });
      Object.defineProperty(document, "visibilityState", {
        value: value ? "hidden" : "visible",
        configurable: true,
      });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  await show(true);
  await page.waitForFunction(() => MW.audio.state().context === "suspended");
  await show(false);
  await page.waitForFunction(() => MW.audio.state().context === "running");
  assert.equal((await audio()).music, "bgm_menu");
  assert.equal((await audio()).playing, true);
  // The player's levels reach the gains the music and the sounds play through, the track
  // already playing included; mute silences both.
  const gains = () =>
    page.evaluate(() => [MW.audio.gains.music.gain.value, MW.audio.gains.sounds.gain.value]);
  await h.command(page, "set-setting music_volume 40");
  await h.command(page, "set-setting sound_volume 70");
  const [music, sounds] = await gains();
  assert.ok(Math.abs(music - 0.4) < 1e-6 && Math.abs(sounds - 0.7) < 1e-6, `${music} ${sounds}`);
  await h.command(page, "set-setting mute on");
  assert.deepEqual(await gains(), [0, 0]);
});

test("a line in another script brings in its font before it is drawn, and only that font", async () => {
  const page = await env.phonePage();
  await h.openGame(page, env.server.url);
  const status = () =>
    page.evaluate(() => Object.fromEntries([...document.fonts].map((f) => [f.family, f.status])));
  const before = await status();
  assert.equal(before["mw-NotoSansCJK-Common"], "unloaded");
  await page.evaluate(() => MW.test.hold(true));
  for (const line of ["open myroom_chapter_01", "tap", "tick", 'set dialogue "ロビン、こんにちは"', "tick"]) {
    await h.command(page, line);
  }
  await page.waitForFunction(() =>
    MW.canvas.texts.some((t) => t && t.raster && t.lines.join("").includes("ロビン")),
  );
  const after = await status();
  assert.equal(after["mw-NotoSansCJK-Common"], "loaded");
  assert.equal(after["mw-NotoSansArabic-Regular"], "unloaded");
  assert.deepEqual(page.problems, []);
});

test("a save the browser refuses is logged, the old save stays and the game goes on", async () => {
  const page = await env.phonePage();
  const warnings = [];
  page.on("console", (m) => warnings.push(m.text()));
  await h.openGame(page, env.server.url);
  await page.evaluate(() => {
    localStorage.setItem("midnight-whistle/savegame.ini", "[save1]\ncurrent_chapter=1\n");
    Storage.prototype.setItem = () => {
      throw new DOMException("full", "QuotaExceededError");
    };
  });
  // The last frames of chapter 1, whose close saves the game.
  await h.command(page, "open myroom_chapter_01");
  await h.command(page, "set current_frame 38");
  for (let i = 0; i < 20 && (await h.state(page)).screen !== "myroom_chapter_02"; i++) {
    await h.command(page, "tap");
    await h.ticks(page, 2);
  }
  await h.waitForScreen(page, "myroom_chapter_02");
  assert.ok(warnings.some((w) => /cannot save savegame\.ini/.test(w)), warnings.join("\n"));
  assert.equal(
    await page.evaluate(() => localStorage.getItem("midnight-whistle/savegame.ini")),
    "[save1]\ncurrent_chapter=1\n",
  );
  assert.deepEqual(page.problems, []);
});

test("a stored save with a NUL in it keeps every key after it", async () => {
  const page = await env.phonePage();
  await h.openGame(page, env.server.url);
  await page.evaluate(() => {
    localStorage.setItem(
      "midnight-whistle/savegame.ini",
      '[save1]\nplayer_name="Ro\u0000bin"\n\u0000\nfollowers=77\ncurrent_chapter=5\n',
    );
  });
  await h.tapCanvas(page, 400, 640);
  await h.waitForScreen(page, "myroom_mainmenu");
  const s = await h.state(page);
  assert.equal(s.store.followers, 77);
  assert.equal(s.store.current_chapter, 5);
  assert.deepEqual(page.problems, []);
});

test("a lone surrogate typed into the name field becomes U+FFFD, as on the desktop", async () => {
  const page = await env.phonePage();
  await h.openGame(page, env.server.url);
  await h.command(page, "open myroom_chapter_01");
  await h.command(page, "set current_frame 3");
  await h.command(page, "tap");
  await h.ticks(page, 2);
  const input = page.locator("#dialog-input");
  await input.waitFor({ state: "visible" });
  // Text of 16 CSS pixels at least, or a phone zooms the page into the field; inside its box.
  const field = await page.evaluate(() => {
    const i = document.getElementById("dialog-input").getBoundingClientRect();
    const f = document.getElementById("dialog").getBoundingClientRect();
    return {
      size: parseFloat(getComputedStyle(document.getElementById("dialog-input")).fontSize),
      inside: i.left >= f.left && i.right <= f.right && i.top >= f.top && i.bottom <= f.bottom,
    };
  });
  assert.ok(field.size >= 16, `the name field's text is ${field.size}px`);
  assert.ok(field.inside, "the field lies inside the dialog");
  await input.fill("Ab\uD800cd\uDC00");
  await page.locator("#dialog-ok").tap();
  await h.ticks(page, 2);
  assert.equal((await h.state(page)).store.player_name, "Ab\uFFFDcd\uFFFD");
  assert.deepEqual(page.problems, []);
});

test("two tabs of the game keep one settings state, and neither loses the other's change", async () => {
  const first = await env.phonePage();
  await h.openGame(first, env.server.url);
  const second = await first.context().newPage();
  second.problems = [];
  second.on("pageerror", (error) => second.problems.push(error.message));
  await h.openGame(second, env.server.url);
  const setting = (page, name, want) =>
    page.waitForFunction(([n, w]) => MW.test.state().settings[n] === w, [name, want], {
      timeout: 5000,
    });
  await h.command(first, "set-setting music_volume 30");
  await setting(second, "music_volume", 30);
  await h.command(second, "set-setting text_size large");
  await setting(first, "text_size", "large");
  await setting(first, "music_volume", 30);
  const file = await first.evaluate(() => localStorage.getItem("midnight-whistle/settings.ini"));
  assert.match(file, /\nmusic_volume=30\n/);
  assert.match(file, /\ntext_size="large"\n/);
  assert.deepEqual([...first.problems, ...second.problems], []);
});

test("every track is also made in AAC, as long as its OGG to within one AAC frame", async () => {
  const page = await env.phonePage();
  await h.openGame(page, env.server.url);
  const { ogg, m4a } = await h.offlineFiles();
  const tracks = await page.evaluate(async ([ogg, m4a]) => {
    const context = new OfflineAudioContext(2, 1, 44100);
    const samples = async (file) => {
      const data = await (await fetch(file)).arrayBuffer();
      const sound = await context.decodeAudioData(data);
      return Math.round(sound.duration * 44100);
    };
    const out = [];
    for (let i = 0; i < ogg.length; i++) out.push([m4a[i], await samples(ogg[i]), await samples(m4a[i])]);
    return out;
  }, [ogg, m4a]);
  assert.ok(tracks.length >= 10);
  for (const [file, ogg, aac] of tracks) {
    assert.ok(Math.abs(ogg - aac) < 1024, `${file}: ${aac} samples, not ${ogg}`);
  }
});

// The browser page around the game's WebAssembly: the page's side of the browser backend
// (platform/web). The C++ side calls in through EM_JS functions, which reach everything here
// through `MW`; the page calls back through the functions the program exports (Module._mw_*).
//
// - canvas: the backing store sized to the canvas's CSS size times devicePixelRatio, the game's
//   800 x 1280 canvas scaled to fit inside the safe area and letterboxed; the pictures, fonts
//   and text blocks the C++ side draws by number, and each frame it hands over.
// - fonts: the shipped faces as FontFaces. The main faces' subsets for the built-in story load
//   at once and the first frame that needs them waits for them; the fallback faces, which only
//   a player's name in another script needs, load the first time a text needs them, and that
//   frame waits too.
// - audio: Web Audio, started by the player's first tap (browsers allow no sound before one);
//   no track is fetched before it.
// - controls: a real button over each control the game describes, for a screen reader and the
//   keyboard.
// - storage, dialog, links, the screen reader's live region, history (the phone's back button),
//   the loading screen (the title's pictures, painted while the code arrives) and the "Thanks
//   for playing" page.
"use strict";

const MW = (window.MW = {});
const canvasSize = { width: 800, height: 1280 };

MW.version = document.documentElement.dataset.version || "";

MW.log = (message, level = "warn") => console[level]("midnight-whistle: " + message);

// A file's bytes, whole; an answer that is not the file is an error.
MW.fetchBlob = (url, init) =>
  fetch(url, init).then((response) => {
    if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
    return response.blob();
  });

// A string as UTF-8 can hold it: each lone surrogate (a field or a stored entry may hold one)
// becomes U+FFFD, as the desktop does, instead of pairing with the character after it.
MW.wellFormed = (text) =>
  text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, "\uFFFD");

// Strings handed to the program live in its memory for the length of one call.
MW.withString = (raw, use) => {
  const text = MW.wellFormed(raw);
  const size = Module.lengthBytesUTF8(text) + 1;
  const pointer = Module._malloc(size);
  Module.stringToUTF8(text, pointer, size);
  try {
    return use(pointer);
  } finally {
    Module._free(pointer);
  }
};

// ---------------------------------------------------------------------------------------------
// Fonts

MW.fonts = {
  // Which characters each fallback face covers, so that the browser fetches one only when a
  // text has a character of its script. A fallback not named here is loaded with the main faces.
  ranges: {
    "NotoSansArabic-Regular.ttf": "U+0600-06FF, U+0750-077F, U+0870-08FF, U+FB50-FDFF, U+FE70-FEFF",
    "NotoSansHebrew-Regular.ttf": "U+0590-05FF, U+FB1D-FB4F",
    "NotoSansDevanagari-Regular.ttf": "U+0900-097F, U+1CD0-1CFF, U+A8E0-A8FF",
    "NotoSansThai-Regular.ttf": "U+0E00-0E7F",
    "NotoSansArmenian-Regular.ttf": "U+0530-058F, U+FB13-FB17",
    "NotoSansGeorgian-Regular.ttf": "U+10A0-10FF, U+1C90-1CBF, U+2D00-2D2F",
    "NotoSansCJK-Common.otf":
      "U+1100-11FF, U+2E80-2FDF, U+3000-33FF, U+3400-4DBF, U+4E00-9FFF, U+A960-A97F, " +
      "U+AC00-D7FF, U+F900-FAFF, U+FE30-FE4F, U+FF00-FFEF, U+20000-2FA1F",
  },
  faces: [], // by font id (dialogue, chapter, chapter title, large dialogue): { family, size }
  fallbacks: [], // families, in the manifest's order
  settled: false, // the main faces have loaded, or failed and the page goes on without them

  family(file) {
    return "mw-" + file.replace(/\.[a-z]+$/i, "");
  },

  // "id file size" lines and "fallback file" lines, as fonts/fonts.txt has them. The build
  // ships each face as WOFF2 parts (fonts/web-fonts.json): a game face as a small subset of the
  // built-in story's characters, loaded at once, and the whole face under the same family for
  // the characters the subset lacks, which the browser fetches only when a text has one.
  async start() {
    const ids = ["font_dialogue", "font_chapter", "font_chapter_title", "font_dialogue_large"];
    const made = new Map();
    const eager = [];
    let parts = {};
    const face = (file, range) => {
      if (!made.has(file)) {
        const pieces = parts[file] || [{ file, range: null }];
        const fonts = pieces.map((piece, i) => {
          const unicodeRange = piece.range || range;
          const font = new FontFace(
            this.family(file),
            `url("fonts/${piece.file}")`,
            unicodeRange ? { unicodeRange } : {},
          );
          document.fonts.add(font);
          // The first part of a face the game draws with is needed for the first text.
          if (i === 0 && !range) eager.push(font.load());
          return font;
        });
        made.set(file, fonts);
      }
      return this.family(file);
    };
    try {
      const [listing, split] = await Promise.all([
        fetch("fonts/fonts.txt"),
        fetch("fonts/web-fonts.json").catch(() => null),
      ]);
      if (!listing.ok) throw new Error("fonts/fonts.txt: " + listing.status);
      if (split && split.ok) parts = await split.json();
      const lines = (await listing.text()).split("\n").map((l) => l.trim().split(/\s+/));
      for (const [id, file, size] of lines) {
        const index = ids.indexOf(id);
        if (index >= 0) this.faces[index] = { family: face(file), size: Number(size) };
      }
      for (const [id, file] of lines) {
        if (id === "fallback" && file) this.fallbacks.push(face(file, this.ranges[file]));
      }
      const results = await Promise.allSettled(eager);
      for (const r of results) if (r.status === "rejected") MW.log("a font did not load: " + r.reason);
    } catch (error) {
      MW.log("the fonts did not load, so text shows in the browser's own: " + error);
    }
    this.settled = true;
    MW.canvas.dirty = true;
  },

  // The CSS font of a font id at a pixel size, its fallbacks after it.
  css(id, pixels) {
    const face = this.faces[id] || { family: "sans-serif" };
    const families = [face.family, ...this.fallbacks.filter((f) => f !== face.family)];
    return `${pixels}px ${families.map((f) => `"${f}"`).join(", ")}, sans-serif`;
  },

  size(id) {
    return (this.faces[id] && this.faces[id].size) || 20;
  },
};

// ---------------------------------------------------------------------------------------------
// Canvas

MW.canvas = {
  element: null,
  context: null,
  // The game's canvas on the backing store: device pixels per canvas pixel, and its corner.
  view: { scale: 1, x: 0, y: 0, dpr: 1 },
  // By number: { image, blob, file, sprite, state: "queued" | "loading" | "ready" | "failed",
  // bytes, drawnAt }. A picture loads when a frame draws it; only a timed animation's other
  // frames wait in `background`, loading one at a time while no picture a frame needs is.
  pictures: [],
  background: [],
  fetchedByPage: new Set(), // pictures the loading screen asked for, by file name
  loadingNow: 0, // pictures a frame waits for, under way
  downloadingNow: 0, // of those, the ones fetched from the network
  loadingLater: 0,

  texts: [], // by number: { font, spacing, width, height, colors, lines, raster, ... }
  ascents: [],
  dirty: true,
  framesDrawn: 0,
  firstFrameAt: null, // ms after navigation

  start() {
    this.element = document.getElementById("canvas");
    this.context = this.element.getContext("2d", { alpha: false });
    this.safe = document.getElementById("safe");
    const refit = () => this.fit();
    window.addEventListener("resize", refit);
    window.addEventListener("orientationchange", refit);
    if (window.visualViewport) window.visualViewport.addEventListener("resize", refit);
    this.watchDensity();
    this.fit();
  },

  // Pixel density changes (a window dragged to another screen, the browser's zoom) without a
  // resize: a media query for the density in force says when.
  watchDensity() {
    if (!window.matchMedia) return;
    const query = window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
    const changed = () => {
      query.removeEventListener("change", changed);
      this.fit();
      this.watchDensity();
    };
    query.addEventListener("change", changed);
  },

  fit() {
    const c = this.element;
    // At most two device pixels a CSS pixel: the game's pictures are drawn for an 800 x 1280
    // canvas, which two already exceed on a phone, and each canvas-sized buffer the browser
    // keeps of a 3x phone's full screen (it keeps several) holds twelve megabytes, where two
    // hold five.
    const dpr = Math.min(window.devicePixelRatio || 1, 2);
    const box = c.getBoundingClientRect();
    const width = Math.max(1, Math.round(box.width * dpr));
    const height = Math.max(1, Math.round(box.height * dpr));
    if (c.width !== width) c.width = width;
    if (c.height !== height) c.height = height;
    const safe = this.safe.getBoundingClientRect();
    const sx = (safe.left - box.left) * dpr;
    const sy = (safe.top - box.top) * dpr;
    const sw = Math.max(1, safe.width * dpr);
    const sh = Math.max(1, safe.height * dpr);
    const scale = Math.min(sw / canvasSize.width, sh / canvasSize.height);
    if (scale !== this.view.scale) for (const t of this.texts) if (t) t.raster = null;
    this.view = {
      scale,
      x: Math.round(sx + (sw - canvasSize.width * scale) / 2),
      y: Math.round(sy + (sh - canvasSize.height * scale) / 2),
      dpr: width / box.width || dpr,
    };
    this.dirty = true;
    // The game's loop may be resting on a still screen: it draws again at its next frame. (The
    // first fit comes before the program has started.)
    if (MW.page.started && !MW.page.ended) Module._mw_page_redraw();
    MW.dialog.place();
    MW.controls.place();
    MW.page.placePoster();
  },

  // A point of the page, in CSS pixels from the canvas's corner, on the game's canvas.
  toCanvas(cssX, cssY) {
    const v = this.view;
    const x = (cssX * v.dpr - v.x) / v.scale;
    const y = (cssY * v.dpr - v.y) / v.scale;
    return { x, y, inside: x >= 0 && y >= 0 && x < canvasSize.width && y < canvasSize.height };
  },

  // A box of the game's canvas in CSS pixels of the page.
  toPage(x, y, w, h) {
    const v = this.view;
    const box = this.element.getBoundingClientRect();
    return {
      left: box.left + (v.x + x * v.scale) / v.dpr,
      top: box.top + (v.y + y * v.scale) / v.dpr,
      width: (w * v.scale) / v.dpr,
      height: (h * v.scale) / v.dpr,
    };
  },

  fontAscent(font, ascent) {
    this.ascents[font] = ascent;
  },

  // A sprite's other frames (a portrait's other looks, the other backdrops) load only when a
  // frame draws them: the offline worker brings their files in the background, in playing
  // order. A timed animation's frames are the exception: they are small, and wait in
  // `background` for their turn.
  picture(id, file, sprite = file, later = false) {
    this.pictures[id] = { image: null, file, sprite, state: "queued", bytes: 0, drawnAt: -1 };
    if (!later) this.load(id, false);
    else if (this.animated.has(sprite)) {
      this.background.push(id);
      this.loadLater();
    }
  },

  load(id, later) {
    const entry = this.pictures[id];
    if (!entry || entry.state !== "queued") return;
    entry.state = "loading";
    if (later) this.loadingLater += 1;
    else this.loadingNow += 1;
    // Only a download the frame waits for holds back the offline worker's. (A word to the
    // worker is an event it must handle, and a worker that always has one can keep a new
    // version of itself from ever taking over, so nothing else is said.)
    const downloading = !later && !entry.blob && !this.prepared.has(entry.file);
    if (downloading && (this.downloadingNow += 1) === 1) this.tellWorker(true);
    // The file's bytes are kept (a picture let go is decoded again from them, never fetched
    // again), and the decoded picture is an ImageBitmap the page owns: letting it go frees it
    // at once, where an <img> leaves its pixels in the browser's own cache.
    const prepared = this.prepared.get(entry.file);
    this.prepared.delete(entry.file);
    const decoded = prepared || this.decode(entry.blob ? Promise.resolve(entry.blob) : this.fetchPicture(entry.file, later));
    decoded
      .then(
        ({ blob, bitmap }) => {
          entry.blob = blob;
          entry.image = bitmap;
          entry.state = "ready";
          entry.bytes = bitmap.width * bitmap.height * 4;
        },
        (error) => {
          // Drawn as nothing from then on, as the desktop draws a picture it cannot load.
          entry.state = "failed";
          entry.image = null;
          MW.log("cannot load pictures/" + entry.file + ": " + error);
        },
      )
      .then(() => {
        if (later) this.loadingLater -= 1;
        else this.loadingNow -= 1;
        if (downloading && (this.downloadingNow -= 1) === 0) this.tellWorker(false);
        this.dirty = true;
        this.loadLater();
      });
  },

  fetchPicture(file, later) {
    return MW.fetchBlob("pictures/" + file, {
      priority: later ? "low" : "high",
      // Fetched by this page a moment ago: the browser's copy, with no second download.
      cache: this.fetchedByPage.has(file) ? "force-cache" : "default",
    });
  },

  // A picture's bytes and the picture decoded from them: a promise of { blob, bitmap }.
  decode(bytes) {
    return bytes.then(async (blob) => ({ blob, bitmap: await createImageBitmap(blob) }));
  },

  // The loading screen's pictures for the game's first screens, by file name: fetched at low
  // priority and decoded before the game asks for them ({ blob, bitmap } promises).
  prepared: new Map(),
  prepare(file) {
    if (this.prepared.has(file)) return;
    const ready = this.decode(this.fetchPicture(file, true));
    ready.catch(() => this.prepared.delete(file)); // asked again when a frame needs it
    this.prepared.set(file, ready);
  },

  // The offline worker's background download waits while a picture a frame needs is loading.
  tellWorker(busy) {
    const worker = navigator.serviceWorker && navigator.serviceWorker.controller;
    if (worker) worker.postMessage({ busy });
  },

  // The next frame of a timed animation, one at a time at low priority, once nothing a frame
  // needs is loading.
  loadLater() {
    while (this.loadingNow === 0 && this.loadingLater === 0 && this.background.length > 0) {
      // Before the first tap is answered, only a frame a screen is waiting to show: the rest
      // would share the link with what the main menu needs.
      if (!MW.page.settled && !this.pictures[this.background[0]].wanted) return;
      this.load(this.background.shift(), true);
    }
  },

  // Decoded pictures are held within a budget, as the desktop holds its textures: those the
  // frame just drawn uses, and up to this many bytes of others, the least recently drawn let go
  // first (the file stays in the browser's caches, and comes back when a frame draws it). The
  // pictures are the same files at every pixel density, so the budget is the desktop's.
  budget: 7 * 1024 * 1024,
  trim() {
    const frame = this.framesDrawn - 1;
    const others = this.pictures.filter((p) => p && p.state === "ready" && p.drawnAt !== frame);
    let held = others.reduce((sum, p) => sum + p.bytes, 0);
    if (held <= this.budget) return;
    others.sort((a, b) => a.drawnAt - b.drawnAt);
    for (const p of others) {
      if (held <= this.budget) break;
      held -= p.bytes;
      p.image.close();
      p.image = null;
      p.state = "queued";
    }
  },

  // A picture a frame draws comes at once, even one waiting in the background or let go.
  hurry(id) {
    const at = this.background.indexOf(id);
    if (at >= 0) this.background.splice(at, 1);
    this.load(id, false);
  },

  // The title's timed animations (the studio's lantern, the faces that take turns) change
  // picture on their own, not on anything the player does: while a frame of one loads, the
  // frame shown last stands in, so the screen, and the taps on it, never wait for one.
  animated: new Set(["spr_talvora_logo", "spr_head_player"]),
  shownOf: new Map(), // sprite -> the picture of it drawn last
  standIn(picture) {
    if (!this.animated.has(picture.sprite)) return null;
    const id = this.shownOf.get(picture.sprite);
    return id !== undefined && this.pictures[id] && this.pictures[id].state === "ready" ? id : null;
  },

  textBlock(id, font, spacing, width, height, colors) {
    this.texts[id] = {
      font, spacing, width, height, colors, lines: [], edges: [], raster: null, fonts: null,
    };
  },

  // One black copy of the text under it, offset in canvas pixels, at a share of its opacity:
  // together they make the text's dark edge.
  textEdge(id, dx, dy, alpha) {
    this.texts[id].edges.push({ dx, dy, alpha });
  },

  textLine(id, line) {
    this.texts[id].lines.push(line);
  },

  dropText(id) {
    this.texts[id] = null;
  },

  wantsRedraw() {
    return this.dirty;
  },

  // Whether the faces a text needs have loaded; if not, they start loading and the page draws
  // once they have (or failed: then the browser's own faces stand in).
  fontsReady(text) {
    if (!MW.fonts.settled) return false;
    if (text.fonts === "ready") return true;
    if (text.fonts === null) {
      const font = MW.fonts.css(text.font, 10);
      const characters = text.lines.join(" ");
      if (document.fonts.check(font, characters)) {
        text.fonts = "ready";
        return true;
      }
      text.fonts = "loading";
      document.fonts
        .load(font, characters)
        .catch((error) => MW.log("a fallback font did not load: " + error))
        .then(() => {
          text.fonts = "ready";
          text.raster = null;
          this.dirty = true;
        });
    }
    return false;
  },

  // A text block in white at the screen's pixel density, then tinted by its four corner colours
  // blended across the block: the top edge from top-left to top-right, the bottom edge from
  // bottom-left to bottom-right, and down the block from the one to the other.
  rasterise(text) {
    const s = this.view.scale;
    const size = MW.fonts.size(text.font);
    const pad = Math.ceil(size * 0.5 * s);
    const width = Math.ceil(text.width * s) + 2 * pad;
    const height = Math.ceil(text.height * s) + 2 * pad;
    const raster = document.createElement("canvas");
    raster.width = width;
    raster.height = height;
    const g = raster.getContext("2d");
    g.font = MW.fonts.css(text.font, size * s);
    g.textBaseline = "alphabetic";
    g.fillStyle = "#fff";
    const ascent = (this.ascents[text.font] || size) * s;
    text.lines.forEach((line, i) => {
      g.fillText(line, pad, pad + Math.round(i * text.spacing * s) + ascent);
    });
    const [topLeft, topRight, bottomRight, bottomLeft] = text.colors.map(
      (c) => `rgb(${(c >> 16) & 255}, ${(c >> 8) & 255}, ${c & 255})`,
    );
    const x0 = pad, x1 = pad + text.width * s, y0 = pad, y1 = pad + text.height * s;
    g.globalCompositeOperation = "source-in";
    if (topLeft === topRight && topRight === bottomRight && bottomRight === bottomLeft) {
      g.fillStyle = topLeft;
      g.fillRect(0, 0, width, height);
    } else {
      const layer = (from, to) => {
        const c = document.createElement("canvas");
        c.width = width;
        c.height = height;
        const lg = c.getContext("2d");
        const gradient = lg.createLinearGradient(x0, 0, x1, 0);
        gradient.addColorStop(0, from);
        gradient.addColorStop(1, to);
        lg.fillStyle = gradient;
        lg.fillRect(0, 0, width, height);
        return { c, lg };
      };
      const top = layer(topLeft, topRight);
      const bottom = layer(bottomLeft, bottomRight);
      const fade = bottom.lg.createLinearGradient(0, y0, 0, y1);
      fade.addColorStop(0, "rgba(0, 0, 0, 0)");
      fade.addColorStop(1, "rgba(0, 0, 0, 1)");
      bottom.lg.globalCompositeOperation = "destination-in";
      bottom.lg.fillStyle = fade;
      bottom.lg.fillRect(0, 0, width, height);
      top.lg.drawImage(bottom.c, 0, 0);
      g.drawImage(top.c, 0, 0);
    }
    text.raster = text.edges.length ? this.edged(raster, text.edges, s) : raster;
    text.pad = pad;
  },

  // A rasterised text over its dark edge: black copies of its shape, each offset and faded.
  edged(raster, edges, s) {
    const shape = document.createElement("canvas");
    shape.width = raster.width;
    shape.height = raster.height;
    const sg = shape.getContext("2d");
    sg.drawImage(raster, 0, 0);
    sg.globalCompositeOperation = "source-in";
    sg.fillStyle = "#000";
    sg.fillRect(0, 0, shape.width, shape.height);
    const out = document.createElement("canvas");
    out.width = raster.width;
    out.height = raster.height;
    const og = out.getContext("2d");
    for (const e of edges) {
      og.globalAlpha = e.alpha;
      og.drawImage(shape, Math.round(e.dx * s), Math.round(e.dy * s));
    }
    og.globalAlpha = 1;
    og.drawImage(raster, 0, 0);
    return out;
  },

  // Whether everything a frame draws is ready; what is not starts loading.
  ready(ops) {
    let ready = true;
    for (let i = 0; i < ops.length; i += 8) {
      const kind = ops[i], what = ops[i + 1];
      if (kind === 1) {
        const picture = this.pictures[what];
        if (!picture || picture.state === "ready" || picture.state === "failed") continue;
        if (this.standIn(picture) !== null) {
          // Its turn next, in the background, while the frame before stands in.
          if (picture.state === "queued" && !picture.wanted) {
            picture.wanted = true;
            const at = this.background.indexOf(what);
            if (at >= 0) this.background.splice(at, 1);
            this.background.unshift(what);
          }
          this.loadLater();
          continue;
        }
        this.hurry(what);
        ready = false;
      } else if (kind === 2) {
        const text = this.texts[what];
        if (text && !this.fontsReady(text)) ready = false;
      }
    }
    return ready;
  },

  // While a frame waits for its pictures the screen before it stays, and the game drops what
  // the player does: past a moment's wait, a sign says it is loading, so that nothing seems
  // frozen or ignored.
  busyTimer: null, // set while a frame waits
  showBusy() {
    if (this.busyTimer !== null) return;
    this.busyTimer = setTimeout(() => {
      const busy = document.getElementById("busy");
      if (busy) busy.hidden = false;
    }, 150); // as long as the game holds a tap for a frame that waits (web_page.hpp)
  },
  hideBusy() {
    if (this.busyTimer === null) return;
    clearTimeout(this.busyTimer);
    this.busyTimer = null;
    const busy = document.getElementById("busy");
    if (busy) busy.hidden = true;
  },

  roundRect(g, x, y, w, h, r) {
    g.beginPath();
    g.moveTo(x + r, y);
    g.arcTo(x + w, y, x + w, y + h, r);
    g.arcTo(x + w, y + h, x, y + h, r);
    g.arcTo(x, y + h, x, y, r);
    g.arcTo(x, y, x + w, y, r);
    g.closePath();
  },

  // One frame: eight floats an operation (kind, what, x, y, w, h, radius, alpha), in canvas
  // pixels. False, drawing nothing, while something it needs is still loading.
  drawFrame(ops) {
    if (!this.ready(ops)) {
      this.showBusy();
      return false;
    }
    this.hideBusy();
    const g = this.context;
    const v = this.view;
    const css = (c) => `rgb(${(c >> 16) & 255}, ${(c >> 8) & 255}, ${c & 255})`;
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.globalAlpha = 1;
    g.globalCompositeOperation = "source-over";
    g.fillStyle = "#000";
    g.fillRect(0, 0, this.element.width, this.element.height);
    g.save();
    g.beginPath();
    g.rect(v.x, v.y, canvasSize.width * v.scale, canvasSize.height * v.scale);
    g.clip();
    g.imageSmoothingEnabled = true;
    g.imageSmoothingQuality = "high";
    for (let i = 0; i < ops.length; i += 8) {
      const kind = ops[i], what = ops[i + 1];
      const x = ops[i + 2], y = ops[i + 3], w = ops[i + 4], h = ops[i + 5];
      const radius = ops[i + 6], alpha = ops[i + 7];
      g.globalAlpha = alpha;
      if (kind === 2) {
        // Texts at whole device pixels, at the density they were rasterised for: crisp.
        const text = this.texts[what];
        if (!text) continue;
        if (!text.raster) this.rasterise(text);
        g.setTransform(1, 0, 0, 1, 0, 0);
        g.drawImage(text.raster, Math.round(v.x + x * v.scale) - text.pad,
                    Math.round(v.y + y * v.scale) - text.pad);
        continue;
      }
      g.setTransform(v.scale, 0, 0, v.scale, v.x, v.y);
      if (kind === 0) {
        g.fillStyle = css(what);
        g.fillRect(0, 0, canvasSize.width, canvasSize.height);
      } else if (kind === 1) {
        let picture = this.pictures[what];
        let id = what;
        const standIn = picture && picture.state !== "ready" ? this.standIn(picture) : null;
        if (standIn !== null) {
          id = standIn;
          picture = this.pictures[id];
        }
        if (picture && picture.state === "ready") {
          g.drawImage(picture.image, x, y, w, h);
          picture.drawnAt = this.framesDrawn;
          this.shownOf.set(picture.sprite, id);
        }
      } else if (kind === 3) {
        g.fillStyle = css(what);
        if (radius > 0) {
          this.roundRect(g, x, y, w, h, radius);
          g.fill();
        } else {
          g.fillRect(x, y, w, h);
        }
      } else if (kind === 4) {
        // A two-pixel line inside the box, as the desktop's outline.
        g.strokeStyle = css(what);
        g.lineWidth = 2;
        this.roundRect(g, x + 1, y + 1, w - 2, h - 2, Math.max(radius - 1, 0));
        g.stroke();
      }
    }
    g.restore();
    this.dirty = false;
    this.framesDrawn += 1;
    this.trim();
    if (this.firstFrameAt === null) {
      this.firstFrameAt = performance.now();
      MW.page.firstFrame();
    }
    MW.page.frameDrawn();
    return true;
  },
};

// ---------------------------------------------------------------------------------------------
// Audio

MW.audio = {
  context: null,
  format: "ogg",
  buffers: new Map(), // sound id -> Promise of an AudioBuffer, or of null where it cannot load
  music: null, // the looped track asked for
  musicSource: null, // { element, node } of the track playing
  sounds: new Map(), // id -> how many of it are playing
  sources: new Set(),
  unlocked: false,
  // The player's levels, 0 to 1, on a gain node each for the music and the sounds.
  levels: { music: 1, sounds: 1 },
  gains: null,

  start() {
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!AudioContext) {
      MW.log("no Web Audio: the game plays in silence");
      return;
    }
    this.context = new AudioContext();
    this.gains = { music: this.context.createGain(), sounds: this.context.createGain() };
    for (const gain of Object.values(this.gains)) gain.connect(this.context.destination);
    this.setLevels(this.levels.music, this.levels.sounds);
    const probe = document.createElement("audio");
    this.format = probe.canPlayType('audio/ogg; codecs="vorbis"') ? "ogg" : "m4a";
    // Any of these is a tap or a key the browser lets start sound.
    const unlock = () => this.unlock();
    for (const type of ["touchend", "mousedown", "keydown", "pointerup"]) {
      document.addEventListener(type, unlock, true);
    }
    document.addEventListener("visibilitychange", () => this.visibility());
  },

  unlock() {
    if (!this.context || this.context.state === "running" || document.hidden) return;
    this.context.resume().then(() => {
      this.unlocked = true;
      if (this.musicSource) this.musicSource.element.play().catch(() => {});
      this.startMusic();
    }, () => {});
  },

  visibility() {
    if (!this.context) return;
    if (document.hidden) {
      if (this.musicSource) this.musicSource.element.pause();
      this.context.suspend().catch(() => {});
    } else if (this.unlocked) {
      // A phone may refuse sound until the next tap, which then unlocks it again.
      this.context.resume().then(() => {
        if (this.musicSource) this.musicSource.element.play().catch(() => {});
        this.startMusic();
      }, () => {});
    }
  },

  // A track's decoded sound, in this browser's format; an OGG it cannot decode after all is
  // tried in AAC.
  buffer(id) {
    if (!this.buffers.has(id)) {
      const load = (format) =>
        fetch(`audio/${id}.${format}`)
          .then((response) => {
            if (!response.ok) throw new Error(response.status);
            return response.arrayBuffer();
          })
          .then((data) => new Promise((done, failed) => this.context.decodeAudioData(data, done, failed)));
      const formats = this.format === "ogg" ? ["ogg", "m4a"] : ["m4a"];
      this.buffers.set(id, formats.reduce(
        (tried, format) => tried.catch(() => load(format)),
        Promise.reject(new Error("not tried")),
      ).catch((error) => {
        MW.log(`cannot load audio/${id}: ${error}`);
        return null;
      }));
    }
    return this.buffers.get(id);
  },

  // Only once sound can play: before the player's first tap a track would be downloaded on a
  // phone's slow link ahead of everything the title needs, for nothing.
  //
  // A track streams from an <audio> element through the music's gain: decoded whole, as the
  // sounds are, a minute of music would hold twenty megabytes. An OGG the browser cannot play
  // after all is tried in AAC.
  startMusic() {
    const id = this.music;
    // On the first visit, only once the screen the first tap opened has its pictures: a track
    // is the largest file the page fetches.
    if (!id || !this.context || this.musicSource || !this.unlocked || this.context.state !== "running") return;
    if (!MW.page.settled) return;
    const element = new Audio();
    element.loop = true;
    element.preload = "auto";
    const formats = this.format === "ogg" ? ["ogg", "m4a"] : ["m4a"];
    const current = () => this.musicSource && this.musicSource.element === element;
    // The file is fetched whole, as every other file is (so the browser's cache and the offline
    // worker each hold it once), and the element plays it from memory, still compressed.
    const next = () => {
      const format = formats.shift();
      if (!format) return MW.log(`cannot load audio/${id}`);
      MW.fetchBlob(`audio/${id}.${format}`)
        .then((blob) => {
          if (!current()) return;
          if (this.musicSource.url) URL.revokeObjectURL(this.musicSource.url);
          this.musicSource.url = URL.createObjectURL(blob);
          element.src = this.musicSource.url;
          element.play().catch(() => {}); // refused before a tap: the next tap starts it again
        })
        .catch((error) => {
          MW.log(`cannot load audio/${id}.${format}: ${error}`);
          if (current()) next();
        });
    };
    element.addEventListener("error", () => current() && element.src && next());
    const node = this.context.createMediaElementSource(element);
    node.connect(this.gains.music);
    this.musicSource = { element, node, sounding: false, url: null };
    element.addEventListener("playing", () => this.musicSource && (this.musicSource.sounding = true));
    next();
  },

  stopMusic() {
    if (this.musicSource) {
      const { element, node, url } = this.musicSource;
      this.musicSource = null;
      element.pause();
      element.removeAttribute("src");
      element.load(); // lets go of what it holds
      node.disconnect();
      if (url) URL.revokeObjectURL(url);
    }
  },

  playLoop(id) {
    this.stopMusic();
    this.music = id;
    this.startMusic();
  },

  playOnce(id) {
    // Before the first tap no sound can play, and none is said to.
    if (!this.context || this.context.state !== "running") return;
    this.sounds.set(id, (this.sounds.get(id) || 0) + 1);
    const finished = () => this.sounds.set(id, Math.max(0, (this.sounds.get(id) || 0) - 1));
    this.buffer(id).then((buffer) => {
      if (!buffer || this.context.state !== "running") return finished();
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.gains.sounds);
      source.onended = () => {
        this.sources.delete(source);
        finished();
      };
      this.sources.add(source);
      source.start();
    });
  },

  stopAll() {
    this.music = null;
    this.stopMusic();
    for (const source of this.sources) {
      try {
        source.stop();
      } catch (error) {}
    }
    this.sources.clear();
    this.sounds.clear();
  },

  setLevels(music, sounds) {
    this.levels = { music, sounds };
    if (!this.gains) return;
    this.gains.music.gain.value = music;
    this.gains.sounds.gain.value = sounds;
  },

  soundPlaying(id) {
    return (this.sounds.get(id) || 0) > 0;
  },

  // What the tests read.
  state() {
    return {
      context: this.context ? this.context.state : "none",
      format: this.format,
      music: this.music,
      playing: this.musicSource !== null && this.musicSource.sounding && !this.musicSource.element.paused,
      levels: this.levels,
    };
  },
};

// ---------------------------------------------------------------------------------------------
// The save, links and the screen reader

MW.storage = {
  key: (name) => "midnight-whistle/" + name,

  read(name) {
    try {
      return window.localStorage.getItem(this.key(name));
    } catch (error) {
      MW.log(`cannot read ${name}: ${error}`);
      return null;
    }
  },

  // The file's bytes, which must be UTF-8 to be kept as the text they are; false if the
  // browser refuses (storage full or turned off), with the entry as it was.
  write(name, bytes) {
    try {
      const text = new TextDecoder("utf-8", { fatal: true }).decode(bytes);
      window.localStorage.setItem(this.key(name), text);
      return true;
    } catch (error) {
      MW.log(`cannot save ${name}: ${error}`);
      return false;
    }
  },
};

// Another tab of the game saved the settings: this tab takes them up.
window.addEventListener("storage", (event) => {
  if (event.key === MW.storage.key("settings.ini") && MW.page.started && !MW.page.ended) {
    Module._mw_page_settings_stored();
  }
});

MW.openUrl = (url) => {
  window.open(url, "_blank", "noopener");
};

// Each announcement is a paragraph of its own in the live region, so that a line and the
// options said after it in the same moment are all read, in order; the oldest go once there
// are more than a screen reader could still be reading.
MW.say = (text) => {
  const region = document.getElementById("announcer");
  if (!region) return;
  const said = document.createElement("p");
  said.textContent = text;  // already as spoken: the core reads a "#" as a pause
  region.append(said);
  while (region.childElementCount > 12) region.firstElementChild.remove();
};

// The screen's controls as real buttons for a screen reader and the keyboard: one over each
// control the game describes, where it draws it, with its caption; a toggle tells whether it is
// on; the texts of an open panel stand beside them as paragraphs. The buttons take no touches
// of their own (a finger's tap reaches the canvas as ever), only a screen reader's or a key's
// activation, which the game hears as a tap where the control stands.
MW.controls = {
  list: [],

  update(json) {
    const layer = document.getElementById("controls");
    if (!layer) return;
    const had = layer.contains(document.activeElement) ? document.activeElement : null;
    const focused = had && { caption: had.textContent, index: [...layer.children].indexOf(had) };
    const count = this.list.length;
    this.list = JSON.parse(json);
    layer.replaceChildren();
    this.list.forEach((control, index) => {
      if (control.role === "text") {
        const text = document.createElement("p");
        text.textContent = control.label;
        layer.append(text);
        return;
      }
      const button = document.createElement("button");
      button.type = "button";
      const caption = document.createElement("span");
      caption.textContent = control.label;
      button.append(caption);
      if (control.role === "toggle") button.setAttribute("aria-pressed", String(control.pressed));
      button.addEventListener("click", () => Module._mw_page_use_control(index));
      // Enter and Space use the button: the game's own keys never hear them.
      button.addEventListener("keydown", (event) => {
        if (event.key === "Enter" || event.key === " ") event.stopPropagation();
      });
      layer.append(button);
    });
    // The focus stays where it was: on the same control of the same screen (whose caption may
    // have changed, as a volume's does), else on a control of the same caption, else the first.
    if (focused) {
      const children = [...layer.children];
      const same =
        count === children.length && children[focused.index]?.tagName === "BUTTON"
          ? children[focused.index]
          : children.find((b) => b.tagName === "BUTTON" && b.textContent === focused.caption);
      (same || layer.querySelector("button"))?.focus();
    }
    this.place();
  },

  place() {
    const layer = document.getElementById("controls");
    if (!layer) return;
    const shown = [...layer.children];
    this.list.forEach((control, index) => {
      const element = shown[index];
      if (!element || control.role === "text") return;
      // A control that stands for the tap anywhere covers the whole canvas.
      const whole = control.w <= 0 || control.h <= 0;
      const r = whole
        ? MW.canvas.toPage(0, 0, canvasSize.width, canvasSize.height)
        : MW.canvas.toPage(control.x, control.y, control.w, control.h);
      Object.assign(element.style, {
        left: r.left + "px",
        top: r.top + "px",
        width: r.width + "px",
        height: r.height + "px",
      });
    });
  },
};

// ---------------------------------------------------------------------------------------------
// The in-page dialogs: the name prompt and the message box

MW.dialog = {
  box: null, // where the game draws its own, in canvas pixels
  kind: null, // "prompt" or "message" while one shows

  elements() {
    return {
      form: document.getElementById("dialog"),
      text: document.getElementById("dialog-text"),
      input: document.getElementById("dialog-input"),
      cancel: document.getElementById("dialog-cancel"),
    };
  },

  start() {
    const e = this.elements();
    e.form.addEventListener("submit", (event) => {
      event.preventDefault();
      this.finish(true);
    });
    e.cancel.addEventListener("click", () => this.finish(false));
    // The dialog has every key typed in it: none reaches the game's own keys.
    e.form.addEventListener("keydown", (event) => {
      event.stopPropagation();
      if (event.key !== "Escape") return;
      event.preventDefault();
      this.finish(false);
    });
  },

  // Closes the dialog with the player's answer: OK, with the field's text, or Cancel. A message
  // box closes either way.
  finish(ok) {
    const kind = this.kind;
    const value = this.elements().input.value;
    this.hide();
    if (kind === "prompt" && ok) MW.withString(value, (p) => Module._mw_page_answer(p));
    else if (kind === "prompt") Module._mw_page_cancel();
    else if (kind === "message") Module._mw_page_close_message();
  },

  prompt(box, caption, text) {
    const input = this.show("prompt", box, caption);
    input.value = text;
    input.focus();
    input.select();
  },

  message(box, text) {
    this.show("message", box, text);
    document.getElementById("dialog-ok").focus();
  },

  // Shows the dialog of a kind with its text, and returns its field.
  show(kind, box, text) {
    const e = this.elements();
    this.kind = kind;
    this.box = box;
    e.text.textContent = text.replace(/#/g, "\n");
    e.input.hidden = kind !== "prompt";
    e.cancel.hidden = kind !== "prompt";
    e.form.className = kind;
    e.form.hidden = false;
    this.place();
    return e.input;
  },

  hide() {
    this.kind = null;
    const e = this.elements();
    e.input.blur();
    e.form.hidden = true;
  },

  // Over the game's own drawing of the dialog, at the game's scale.
  place() {
    const form = document.getElementById("dialog");
    if (!form || form.hidden || !this.box) return;
    const b = this.box;
    const r = MW.canvas.toPage(b.x, b.y, b.w, b.h);
    const em = (20 * MW.canvas.view.scale) / MW.canvas.view.dpr;
    Object.assign(form.style, {
      left: r.left + "px",
      top: r.top + "px",
      width: r.width + "px",
      height: r.height + "px",
      fontSize: em + "px",
    });
    // The field where the player types is placed in the dialog's own measure, but its text is
    // never under 16 CSS pixels: a phone's browser zooms the whole page into a field of smaller
    // text, and a name typed small is hard to read back.
    Object.assign(document.getElementById("dialog-input").style, {
      left: 1.5 * em + "px",
      top: 5 * em + "px",
      width: 31 * em + "px",
      height: 3.2 * em + "px",
      padding: `0 ${0.8 * em}px`,
      borderRadius: 0.5 * em + "px",
      fontSize: Math.max(16, em) + "px",
    });
  },
};

// ---------------------------------------------------------------------------------------------
// The page

MW.page = {
  started: false,
  ended: false,
  resting: false, // the game's loop asks for no animation frames: nothing moves until input

  // Before the program starts: what needs no game.
  prepare() {
    MW.canvas.start();
    this.poster();
    MW.dialog.start();
    MW.audio.start();
    MW.fonts.start();
    document.getElementById("thanks-again").addEventListener("click", () => location.reload());
    for (const type of ["touchend", "mouseup", "keyup"]) {
      document.addEventListener(type, () => (this.tapped = true), true);
    }
    // Pinch zoom on iOS, which ignores the viewport's user-scalable.
    document.addEventListener("gesturestart", (event) => event.preventDefault());
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(
        (kept) => kept || MW.log("the browser may clear the save when it needs room", "info"),
        () => {},
      );
    }
  },

  // The program has started the game.
  start() {
    this.started = true;
    // A history entry of the page's own: the phone's back button returns from it, which is
    // the back key, and the entry is laid again for the next time.
    const ours = (state) => state && state.midnightWhistle;
    if (!ours(history.state)) history.pushState({ midnightWhistle: true }, "");
    window.addEventListener("popstate", (event) => {
      if (this.ended || ours(event.state)) return;
      history.pushState({ midnightWhistle: true }, "");
      Module._mw_page_back();
    });
  },

  titleShownAt: null, // ms after navigation: the poster painted, or the game's first frame

  // The title's pictures in the loading screen, painted while the code arrives: the moment all
  // of them have been decoded and shown. The code is fetched as soon as they are in, with the
  // rest of the pictures of the game's first frame (the poster's data-next): on a phone's link
  // every response shares one pipe, so the code fetched beside the poster would only delay it,
  // and fetched any later (once the scripts have run) it would delay the game. Once the code
  // is in, while it compiles, the main menu's pictures (data-after-code) come, so that the
  // first tap is answered at once.
  poster() {
    const poster = document.getElementById("poster");
    const images = [...poster.querySelectorAll("img")];
    // The pictures' file names in a list of the poster's ("pictures/a.png pictures/b.png").
    const files = (list) => (list || "").split(/\s+/).filter(Boolean).map((f) => f.replace(/^pictures\//, ""));
    // What this page has asked for itself: the game takes those from the browser's cache.
    const asked = [...images.map((image) => image.getAttribute("src")), poster.dataset.next, poster.dataset.afterCode];
    for (const list of asked) for (const file of files(list)) MW.canvas.fetchedByPage.add(file);
    const painted = Promise.all(images.map((image) => image.decode()));
    painted.then(
      () =>
        requestAnimationFrame(() => {
          if (this.titleShownAt === null) this.titleShownAt = performance.now();
        }),
      () => {}, // the game's own title follows in any case
    );
    // Fetched and decoded ahead, while the title shows: the game's first tap then opens a
    // screen whose pictures are ready.
    const fetchPictures = (list) => files(list).forEach((file) => MW.canvas.prepare(file));
    const code = painted.catch(() => {}).then(async () => {
      fetchPictures(poster.dataset.next);
      const response = await fetch(Module.locateFile("midnight-whistle.wasm"), { credentials: "same-origin" });
      if (!response.ok || !response.body) return response;
      // The same bytes, passed on as they come; the end of them starts the menu's pictures.
      const body = response.body.pipeThrough(
        new TransformStream({ flush: () => fetchPictures(poster.dataset.afterCode) }),
      );
      return new Response(body, { status: response.status, headers: response.headers });
    });
    Module.instantiateWasm = (imports, receive) => {
      code
        .then((response) => {
          if (!response.ok) throw new Error("midnight-whistle.wasm: " + response.status);
          return WebAssembly.instantiateStreaming(response, imports);
        })
        .then(
          ({ instance, module }) => receive(instance, module),
          (error) => this.fail(String(error)),
        );
      return {};
    };
  },

  // The poster in the game's box, where the canvas will draw the same title.
  placePoster() {
    const poster = document.getElementById("poster");
    if (!poster || !MW.canvas.element) return;
    const r = MW.canvas.toPage(0, 0, canvasSize.width, canvasSize.height);
    Object.assign(poster.style, {
      left: r.left + "px", top: r.top + "px", width: r.width + "px", height: r.height + "px",
      transform: "none",
    });
    poster.querySelector("p").style.fontSize = r.height / 40 + "px";
  },

  firstFrame() {
    if (this.titleShownAt === null) this.titleShownAt = MW.canvas.firstFrameAt;
    document.getElementById("loading").hidden = true;
    // A player who rests on the title gets offline play all the same.
    setTimeout(() => {
      this.tapped = true;
      this.frameDrawn();
    }, 3000);
  },

  tapped: false, // the player has touched or pressed a key
  settled: false, // the first tap has been answered, or the title has stood a while

  // After each frame drawn. Only once the player's first tap has been answered, with every
  // picture that frame needed (or the title has stood for a while), do the music and the worker
  // for offline play start: the first visit's download of everything else then waits for the
  // title and the main menu. Every later visit asks whether a new version is out, which
  // installs in the background and replaces the cached one.
  frameDrawn() {
    if (this.settled || !this.tapped || MW.canvas.loadingNow > 0) return;
    this.settled = true;
    MW.canvas.loadLater();
    MW.audio.startMusic();
    if ("serviceWorker" in navigator) {
      const worker = navigator.serviceWorker;
      // The worker downloads the rest in the background once asked: asked on every visit, and
      // again when a new version takes over.
      const fill = () => {
        // What the page is fetching itself, which the worker then takes from the browser's cache.
        const underWay = MW.canvas.pictures
          .filter((p) => p && p.state === "loading" && !p.blob)
          .map((p) => "pictures/" + p.file);
        if (worker.controller) worker.controller.postMessage({ fill: true, underWay });
      };
      worker.addEventListener("controllerchange", fill);
      if (worker.controller) {
        // A page a worker served: that worker goes on with its download at once, and the
        // registration is asked whether a new version is out (which, once it takes over, is
        // asked to download in its turn). Nothing waits on the answer, which a browser may
        // give late.
        fill();
        // A new version waiting (the browser may park it there when this page's requests
        // reach the old one just as it would take over) is told to take over now.
        const nudge = (registration) => {
          if (registration.waiting) registration.waiting.postMessage({ skipWaiting: true });
        };
        worker
          .getRegistration()
          .then((registration) => {
            if (!registration) return;
            nudge(registration);
            registration.addEventListener("updatefound", () => {
              const next = registration.installing;
              if (next) next.addEventListener("statechange", () => next.state === "installed" && nudge(registration));
            });
            return registration.update().then(() => nudge(registration));
          })
          .catch((error) => MW.log("the check for a new version failed: " + error));
      } else {
        worker
          .register("sw.js?audio=" + MW.audio.format)
          .then(() => worker.ready)
          .then(fill)
          .catch((error) => MW.log("offline play failed: " + error));
      }
    }
  },

  // The game has ended: a page cannot close its tab, so it thanks the player instead.
  end() {
    this.ended = true;
    MW.audio.stopAll();
    if (MW.audio.context) MW.audio.context.suspend().catch(() => {});
    document.getElementById("canvas").hidden = true;
    document.getElementById("loading").hidden = true;
    document.getElementById("thanks").hidden = false;
  },

  fail(why) {
    const loading = document.getElementById("loading");
    loading.hidden = false;
    loading.classList.remove("poster");
    document.getElementById("poster")?.remove();
    document.getElementById("loading-text").hidden = false;
    document.getElementById("loading-text").textContent = "The game cannot start.\n" + why;
  },
};

// What the browser tests read and drive (see src/web_main.cpp).
MW.test = {
  state: () => JSON.parse(Module.UTF8ToString(Module._mw_test_state())),
  screen: () => Module.UTF8ToString(Module._mw_test_screen()),
  command: (line) => MW.withString(line, (p) => Module.UTF8ToString(Module._mw_test_command(p))),
  hold: (held) => Module._mw_test_hold(held ? 1 : 0),
};

// The settings of the program (Emscripten reads them from `Module` as it starts).
var Module = {
  locateFile: (path) => path + "?v=" + MW.version,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onAbort: (what) => MW.page.fail(String(what)),
};

MW.page.prepare();

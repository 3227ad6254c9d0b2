// The page's service worker: it keeps every file the game needs in a cache named by the page's
// version, so the game plays offline from then on. Files are served from that cache first. A new
// version has a new sw.js (its version and file list are written in by the build), which the
// browser finds on the next visit.
//
// Nothing is downloaded twice, and nothing the player waits for is slowed:
// - On installing, the worker takes what the page has already fetched from the browser's own
//   cache (never the network), but only on a first visit: a page that an older version served
//   may have left older files there.
// - Every file the page fetches from then on passes through the worker, which keeps a copy.
// - The rest comes in the background, three files at a time at low priority, in the order a
//   player first needs them (the build orders the list: the menu, then chapter by chapter), and
//   waits while the page is downloading a picture its next frame needs. The page asks for this on every
//   visit, so a download the browser cut short goes on where it stopped.
// - The cache of an older version is deleted once this one holds every file; until then a file
//   this one lacks may still be served from it while offline.
//
// Of the music and sounds it keeps the one format the page plays, which the page names when it
// registers the worker (sw.js?audio=ogg or sw.js?audio=m4a).
const VERSION = "@MW_WEB_VERSION@";
const CACHE = "midnight-whistle-" + VERSION;
const FILES = [@MW_WEB_FILES@];
const AUDIO = {
  ogg: [@MW_WEB_OGG@],
  m4a: [@MW_WEB_M4A@],
};
const FORMAT = new URL(self.location.href).searchParams.get("audio") === "m4a" ? "m4a" : "ogg";
const OTHER = new Set(AUDIO[FORMAT === "m4a" ? "ogg" : "m4a"]);
const WANTED = FILES.filter((file) => !OTHER.has(file));
// The page asks for its code by version ("page.js?v=..."); the cache holds it by its name.
const VERSIONED = new Set(["page.js", "midnight-whistle.js", "midnight-whistle.wasm"]);

const address = (file) => new URL(file, self.location.href).href;
const key = (url) => {
  const u = new URL(url);
  u.search = "";
  return u.href;
};
const wantedKeys = new Set(WANTED.map(address));

// Downloads under way, by address without the query: a file the page asks for while the
// background has it on the way is answered from that one download, and the other way round.
const underWay = new Map();

async function store(cache, at, request) {
  if (!underWay.has(at)) {
    const download = (async () => {
      try {
        const response = await fetch(request);
        // An answer that is not the file is not kept, and each asker gets its own copy of it.
        if (!response.ok || response.type !== "basic") {
          return { status: response.status, statusText: response.statusText };
        }
        await cache.put(at, response);
        return null;
      } finally {
        underWay.delete(at);
      }
    })();
    underWay.set(at, download);
  }
  const failed = await underWay.get(at);
  if (failed) return new Response(null, failed);
  return (await cache.match(at)) || fetch(request);
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(CACHE);
      if (await firstVisit()) await Promise.all(WANTED.map((file) => fromBrowserCache(cache, file)));
      await self.skipWaiting();
    })(),
  );
});

// A new version, once it has taken over the pages, starts on its download by itself, so that
// it never waits for a page to ask (a page still asks on every visit, and that asking keeps the
// worker alive until the download is done). On a first visit the page asks, naming what it is
// still fetching past the worker, which must not be fetched a second time.
self.addEventListener("activate", (event) => {
  event.waitUntil(
    self.clients.claim().then(async () => {
      if (!(await firstVisit())) filling ??= fill([]).finally(() => (filling = null));
    }),
  );
});

// Whether the page has a picture on the way that a frame waits for, as it last said; a word
// older than a few seconds no longer counts, so that a page that went away stops nothing.
let pageBusyUntil = 0;
const waitingForPage = new Set(); // the downloads' resolvers, told when the page is done
const idle = () =>
  Date.now() >= pageBusyUntil
    ? Promise.resolve()
    : new Promise((resolve) => {
        waitingForPage.add(resolve);
        setTimeout(resolve, Math.max(0, pageBusyUntil - Date.now()));
      });

let filling = null;
// What the page has fetched that the browser's own cache holds, without the network; only on a
// first visit, when no older version's page can have left an older file there.
async function fromBrowserCache(cache, file) {
  const tries = VERSIONED.has(file) ? [`${file}?v=${VERSION}`, file] : [file];
  for (const url of tries) {
    const response = await fetch(url, { cache: "only-if-cached", mode: "same-origin" }).catch(() => null);
    if (response && response.ok) {
      await cache.put(address(file), response);
      return true;
    }
  }
  return false;
}

// The caches of the game's other versions.
const otherCaches = async () =>
  (await caches.keys()).filter((n) => n.startsWith("midnight-whistle-") && n !== CACHE);
const firstVisit = async () => (await otherCaches()).length === 0;

// Three at a time: each response's wait for the server then overlaps another's download, and
// the files still come about in playing order.
const AT_ONCE = 3;

async function fill(pageUnderWay) {
  const cache = await caches.open(CACHE);
  const first = await firstVisit();
  // What the page was still fetching on its own when it asked comes last, by when the
  // browser's cache holds it.
  const later = new Set(pageUnderWay);
  const order = WANTED.filter((f) => !later.has(f)).concat(WANTED.filter((f) => later.has(f)));
  let next = 0;
  let failed = false;
  const worker = async () => {
    while (!failed && next < order.length) {
      const file = order[next++];
      const at = address(file);
      if (await cache.match(at)) continue;
      await idle();
      // The page may have fetched it meanwhile, through this worker or before it was installed.
      if (await cache.match(at)) continue;
      if (first && (await fromBrowserCache(cache, file))) continue;
      // Revalidated with the server, so that an older version's file never stands in.
      const request = new Request(at, { cache: "no-cache", priority: "low" });
      const response = await store(cache, at, request).catch(() => null);
      if (!response || !response.ok) failed = true; // offline again, or the server went away
    }
  };
  await Promise.all(Array.from({ length: AT_ONCE }, worker));
  if (failed) return false;
  // Only the newest version lets the others go: a page an older worker still controls may ask
  // it to fill while a newer one installs, and its cache must not take the newer one with it.
  const registration = self.registration;
  const newest =
    !registration.installing &&
    !registration.waiting &&
    (!self.serviceWorker || registration.active === self.serviceWorker);
  if (!newest) return true;
  await Promise.all((await otherCaches()).map((n) => caches.delete(n)));
  return true;
}

self.addEventListener("message", (event) => {
  const word = event.data || {};
  // The page saw this version waiting: it takes over (its install asked for that already).
  if (word.skipWaiting) event.waitUntil(self.skipWaiting());
  if (word.busy !== undefined) {
    pageBusyUntil = word.busy ? Date.now() + 5000 : 0;
    if (!word.busy) {
      for (const resolve of waitingForPage) resolve();
      waitingForPage.clear();
    }
  }
  if (word.fill) {
    filling ??= fill(Array.isArray(word.underWay) ? word.underWay : []).finally(() => (filling = null));
    event.waitUntil(filling);
  }
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(CACHE);
      const cached = await cache.match(request, { ignoreSearch: true });
      if (cached) return cached;
      const at = key(request.url);
      if (wantedKeys.has(at)) {
        // Asked of the server again (not of the browser's own cache, which may hold an older
        // version's file), but for the page itself, which cannot be asked for another way.
        const fresh =
          request.mode === "navigate" ? request : new Request(request.url, { cache: "no-cache", credentials: "same-origin" });
        try {
          return await store(cache, at, fresh);
        } catch (error) {
          // Offline before this version holds the file: the version before may.
          const older = await caches.match(request, { ignoreSearch: true });
          if (older) return older;
          throw error;
        }
      }
      return fetch(request);
    })(),
  );
});

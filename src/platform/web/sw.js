// The page's service worker: on its first visit the page installs it, and it keeps every file the
// game needs in a cache named by the page's version, so the game plays offline from then on.
// Files are served from that cache first. A new version has a new sw.js (its version and file
// list are written in by the build), which the browser finds on the next visit: it is
// installed with its own cache, takes over at once and deletes the old version's cache.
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

self.addEventListener("install", (event) => {
  const format = new URL(self.location.href).searchParams.get("audio") === "m4a" ? "m4a" : "ogg";
  // Past the browser's own cache, so that a new version never keeps an old file.
  const requests = FILES.concat(AUDIO[format]).map((file) => new Request(file, { cache: "reload" }));
  event.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith("midnight-whistle-") && name !== CACHE)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The page asks for its scripts by version ("page.js?v=..."): the cache holds them without.
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((cached) => cached || fetch(request)),
  );
});

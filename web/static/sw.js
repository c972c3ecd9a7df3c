// Keeps every file of the site for offline use. A new version installs beside
// the old one and takes over on the next visit; the page says so.
const VERSION = "__VERSION__";
const FILES = __FILES__;
const CACHE = "robomichi-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)));
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys()) if (key !== CACHE) await caches.delete(key);
    await self.clients.claim();
  })());
});

self.addEventListener("message", (event) => {
  if (event.data === "version") event.source?.postMessage({ version: VERSION });
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(event.request, { ignoreSearch: true });
    if (hit) return hit;
    try { return await fetch(event.request); }
    catch (e) {
      if (event.request.mode === "navigate") { const page = await cache.match("./"); if (page) return page; }
      throw e;
    }
  })());
});

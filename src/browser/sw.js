// The game's service worker: it keeps the page's files so that the game starts and plays
// without a network after one visit. The build step writes the build's id and its files in
// place of the two marks below; each build has a cache of its own, and a new build, once
// its files are all in, takes over at once and deletes the caches of the builds before it.
// The page then starts the new build at its next start and says so.
const BUILD = '@LEXIDECK_BUILD@';
const FILES = [/*@LEXIDECK_FILES@*/];
const PREFIX = 'lexideck-';
const CACHE = PREFIX + BUILD;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith(PREFIX) && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The page's own files come from the cache, whatever their query (?seed=N); anything else of
// the site (but the online board's calls) comes from the network and is kept for the next time it is asked for offline.
async function answer(request) {
  const cache = await caches.open(CACHE);
  const kept = await cache.match(request, { ignoreSearch: true }) ||
    (request.mode === 'navigate' ? await cache.match('lexideck.html') : undefined);
  if (kept) return kept;
  const response = await fetch(request);
  if (response.ok && response.type === 'basic') await cache.put(request, response.clone());
  return response;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.headers.has('range')) return;
  // The online board's calls ask for no caching: a board behind the page's own origin must be
  // asked afresh each time, never answered from here.
  if (request.cache === 'no-store') return;
  event.respondWith(answer(request));
});

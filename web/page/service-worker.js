// Keeps a copy of the game so that it starts without a network: every file of one build is cached
// when the worker installs, and served from the cache first; a new build brings a new cache.
'use strict';

const kCache = 'quillby-@CACHE_VERSION@';
const kFiles = [
  './', 'index.html', 'quillby-page.js', 'quillby.js', 'quillby.wasm', 'quillby.data',
  'quillby-sizes.json', 'manifest.webmanifest', 'icon.svg',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('quillby-') && name !== kCache)
        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(kCache).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});

// The service worker: keeps a copy of the site's own files, so that after
// the first visit the page starts with no network. It stores nothing else.
// The version changes with every file of the site, so that a new site
// replaces the copy of the old one.
'use strict';
const VERSION = '@SITE_VERSION@';
const CACHE = 'quorvel-' + VERSION;
// Fetched on every visit; the files of one language only (the Chinese
// font, Qt's translations) are kept when that language first fetches them.
const CORE = @SITE_CORE@;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE)
    .then(function (cache) { return cache.addAll(CORE); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys()
    .then(function (keys) {
      return Promise.all(keys.filter(function (k) { return k.startsWith('quorvel-') && k !== CACHE; })
        .map(function (k) { return caches.delete(k); }));
    })
    .then(function () { return self.clients.claim(); }));
});

// The page's own files from the copy, else from the server (and then into
// the copy). The page's address may carry ?lang= and ?gate=: the copy of
// the page serves them all.
self.addEventListener('fetch', function (event) {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  if (!url.pathname.startsWith(scope.pathname)) return;
  let key = url.origin + url.pathname;
  if (request.mode === 'navigate' || url.pathname === scope.pathname) key = new URL('index.html', scope).href;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(key).then(function (kept) {
      if (kept) return kept;
      return fetch(request).then(function (response) {
        if (response.ok && response.type === 'basic') cache.put(key, response.clone());
        return response;
      });
    });
  }));
});

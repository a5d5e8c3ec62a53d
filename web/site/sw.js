// The service worker: keeps a copy of the site's own files, so that after
// the first visit the page starts with no network. It stores nothing else.
// The version changes with every file of the site, so that a new site
// replaces the copy of the old one.
'use strict';
const VERSION = '@SITE_VERSION@';
// Named for the folder the site is served from: two copies of the site on
// one server (/a/ and /b/) keep a copy each. A blank cannot stand in a
// URL, so no folder's name is the start of another's.
const SCOPE = self.registration.scope;
const PREFIX = 'quorvel ' + SCOPE + ' ';
const CACHE = PREFIX + VERSION;
// Fetched on every visit; the files of one language only (the Chinese
// font, Qt's translations) are kept when that language first fetches them.
const CORE = @SITE_CORE@;

// The program's files are named for their content (quorvel.H.wasm, H the
// start of its sha256): whatever the browser has kept under such a name is
// that file, and the copy may take it from the browser's HTTP cache, as
// the first visit has just fetched it. Every other file comes from the
// server itself: a cached page or loader of the old site (a month old,
// still fresh by its date) would otherwise live on in the new copy.
const NAMED = /\.[0-9a-f]{16}\.[a-z]+$/;
function fromServer(url) {
  const named = NAMED.test(new URL(url).pathname);
  return fetch(new Request(url, { cache: named ? 'default' : 'reload', credentials: 'same-origin' }));
}

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE)
    .then(function (cache) {
      return Promise.all(CORE.map(function (path) {
        return fromServer(new URL(path, SCOPE).href).then(function (response) {
          if (!response.ok) throw new Error(path + ': ' + response.status);
          return cache.put(new URL(path, SCOPE).href, response);
        });
      }));
    })
    .then(function () { return self.skipWaiting(); }));
});

// Copies of older sites of this folder go; those of other folders stay.
// Copies made before the caches were named for their folder are known by
// the page they hold (a folder's name is the start of its subfolders').
function ours(key) {
  if (key.startsWith(PREFIX)) return Promise.resolve(true);
  if (!key.startsWith('quorvel-')) return Promise.resolve(false);
  return caches.open(key)
    .then(function (cache) { return cache.match(new URL('index.html', SCOPE).href); })
    .then(function (page) { return page !== undefined; });
}

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys()
    .then(function (keys) {
      return Promise.all(keys.filter(function (k) { return k !== CACHE; }).map(function (k) {
        return ours(k).then(function (old) { return old && caches.delete(k); });
      }));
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
  if (!url.href.startsWith(SCOPE)) return;
  let key = url.origin + url.pathname;
  if (request.mode === 'navigate' || url.href.split('?')[0] === SCOPE) key = new URL('index.html', SCOPE).href;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(key).then(function (kept) {
      if (kept) return kept;
      return fromServer(key === url.origin + url.pathname ? request.url : key).then(function (response) {
        if (response.ok && response.type === 'basic') cache.put(key, response.clone());
        return response;
      });
    });
  }));
});

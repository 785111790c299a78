// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps Kinetra for use offline: on its first visit the page installs this worker, which stores
// every file of the site; from then on the files come from that store, with or without a
// network. Each build of the site names its store after the files' contents, so a new build
// replaces the old store once it has been read whole. Written by the build (site.cmake).
"use strict";

const store = "kinetra-@VERSION@";
const files = [
  "./",
@FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(store).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith("kinetra-") && name !== store)
                                        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET")
    return;
  event.respondWith(
    caches.open(store)
      .then((cache) => cache.match(event.request, {ignoreSearch: true}))
      .then((stored) => stored || fetch(event.request)));
});

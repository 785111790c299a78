// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps Kinetra for use offline: once the program has run, the page installs this worker, which
// stores every file of the site; from then on the files come from that store, with or without a
// network. Each build names its store after itself and lists each file with its hash: a file
// that the browser's cache or the server gives otherwise (an old copy, a copy half written) is
// fetched again from the server, and a build that cannot be had whole is not installed, so the
// worker in charge always has one build entire. A new worker waits until the page, at its next start,
// hands it the site (start.js); then the old store goes. Written by the build (site.cmake).
"use strict";

const version = "@VERSION@";
const store = `kinetra-${version}`;
// Name, SHA-256 and size of each file.
const files = [
@FILES@];
const types = {
  html: "text/html; charset=utf-8", js: "text/javascript; charset=utf-8", wasm: "application/wasm",
  css: "text/css; charset=utf-8", svg: "image/svg+xml", png: "image/png",
  webmanifest: "application/manifest+json",
};
const typeOf = (name) => types[name === "./" ? "html" : name.split(".").pop()] ?? "application/octet-stream";

const hex = async (bytes) =>
  [...new Uint8Array(await crypto.subtle.digest("SHA-256", bytes))].map((b) => b.toString(16).padStart(2, "0")).join("");

// The pages that wait for this build, told how much of it has come.
const tell = async (message) => {
  for (const client of await self.clients.matchAll({includeUncontrolled: true, type: "window"}))
    client.postMessage(message);
};

// A file's bytes, as its hash says they must be: first as the browser has it (what the page has
// just loaded), then, if that is another, from the server past the browser's cache.
const fetchWhole = async (name, hash, counted) => {
  for (const cache of ["default", "reload"]) {
    const response = await fetch(name, {cache});
    if (!response.ok)
      continue;
    const reader = response.body.getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done)
        break;
      chunks.push(value);
      length += value.byteLength;
      counted(value.byteLength);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.byteLength;
    }
    if ((await hex(bytes)) === hash)
      return bytes;
    counted(-length);
  }
  throw new Error(`${name}: the server has no whole copy of this build`);
};

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const total = files.reduce((sum, [, , size]) => sum + size, 0);
    let done = 0, told = 0;
    const counted = (bytes) => {
      done += bytes;
      if (done - told > total / 100 || done === total) {
        told = done;
        tell({kinetra: "progress", done, total});
      }
    };
    // The store may be this build's already, in use (the same build's worker asked for by another
    // name): what it holds is whole and stays, the rest is added.
    const cache = await caches.open(store);
    for (const [name, hash, size] of files) {
      if (await cache.match(name)) {
        counted(size);
        continue;
      }
      const bytes = await fetchWhole(name, hash, counted);
      await cache.put(name, new Response(bytes, {headers: {"Content-Type": typeOf(name)}}));
    }
  })());
});

// Kept running until it is in charge: a worker left idle meanwhile may be stopped, and its
// activation put off until the browser next wakes it.
self.addEventListener("message", (event) => {
  if (event.data === "take-over")
    event.waitUntil(self.skipWaiting());
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith("kinetra-") && name !== store)
                                        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  // What the page asks for past every cache (which build the server has) goes to the server.
  if (event.request.method !== "GET" || event.request.cache === "no-store")
    return;
  event.respondWith(
    caches.open(store)
      .then((cache) => cache.match(event.request, {ignoreSearch: true}))
      .then((stored) => stored || fetch(event.request)));
});

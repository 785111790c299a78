// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests and the benchmark share: a static server for the site on this machine's
// loopback address, and the system's Chromium, headless, in a fresh profile.
"use strict";

const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");
const zlib = require("zlib");

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".css": "text/css; charset=utf-8",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
  ".txt": "text/plain; charset=utf-8",
};

// Serves the folder on 127.0.0.1 at a port the system picks; served() counts the files sent.
// As a school's plain server does with {plain: true}: no Cache-Control, each file's date as its
// Last-Modified, and "not modified" to a request whose If-Modified-Since is not older (as
// python3 -m http.server answers), so that the browser keeps files by its own rules. With
// {gzip: true}, what the browser accepts gzip-compressed comes so (level 6, as servers compress).
function serve(folder, {plain = false, gzip = false} = {}) {
  let served = 0;
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    if (name.endsWith("/"))
      name += "index.html";
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      const headers = {"Content-Type": types[path.extname(file)] ?? "application/octet-stream"};
      if (plain) {
        const modified = new Date(Math.floor(fs.statSync(file).mtimeMs / 1000) * 1000);
        const since = Date.parse(request.headers["if-modified-since"] ?? "");
        headers["Last-Modified"] = modified.toUTCString();
        if (!Number.isNaN(since) && modified.getTime() <= since) {
          response.writeHead(304, headers).end();
          return;
        }
      } else {
        headers["Cache-Control"] = "no-cache";
      }
      ++served;
      if (gzip && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "")) {
        headers["Content-Encoding"] = "gzip";
        data = zlib.gzipSync(data, {level: 6});
      }
      response.writeHead(200, headers);
      response.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({
    port: server.address().port,
    served: () => served,
    close: () => server.close(),
  })));
}

// Debian's Chromium, headless, with nothing of its own on the network, in a profile of its own.
// The sandbox needs an unprivileged user: root runs without it.
async function launch({scale = 1, width = 1280, height = 800} = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "kinetra-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                `--user-data-dir=${profile}`];
  if (process.getuid() === 0)
    args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args,
    defaultViewport: {width, height, deviceScaleFactor: scale},
  });
  const [page] = await browser.pages();
  return {
    browser,
    page: page ?? await browser.newPage(),
    cleanup: async () => {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
}

module.exports = {serve, launch};

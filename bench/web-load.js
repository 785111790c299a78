// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build's figures (scripts/web bench): the compressed download of the whole site
// beside a bare Qt Widgets dialog built the same way, and the time to the first painted frame
// and to the main window in headless Chromium, from a server on this machine, over cold loads
// (a fresh browser and profile each time); then a few cold loads of the site over a line
// throttled to a school's 8 Mbit/s, gzip-compressed as a server would send it, with the time to
// the first share of the download shown. Writes them as Markdown.
//
//   node web-load.js --site DIR --bare DIR --runs N --out FILE
"use strict";

const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const {serve, launch} = require("../tests/web/browser-common.js");

const options = {runs: "11"};
for (let i = 2; i + 1 < process.argv.length; i += 2)
  options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const runs = Number(options.runs);

// Each file as served, and compressed as a server would send it: gzip at level 9, Brotli at 11.
function sizes(folder) {
  const files = fs.readdirSync(folder).filter((name) => fs.statSync(path.join(folder, name)).isFile()).sort();
  const rows = files.map((name) => {
    const data = fs.readFileSync(path.join(folder, name));
    return {
      name,
      raw: data.length,
      gzip: zlib.gzipSync(data, {level: 9}).length,
      brotli: zlib.brotliCompressSync(data, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11,
                                                      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length}}).length,
    };
  });
  const total = rows.reduce((sum, row) => ({raw: sum.raw + row.raw, gzip: sum.gzip + row.gzip,
                                            brotli: sum.brotli + row.brotli}), {raw: 0, gzip: 0, brotli: 0});
  return {rows, total};
}

// Milliseconds from the start of the navigation to the first frame a Qt window painted, and
// to the first moment a window captioned CAPTION stood on the page with its frame painted.
// With a LINE ({download, latency}), over that line, gzip-compressed; then also the time to the
// first share of the download that the loading notice shows.
async function load(folder, page, caption, line = null) {
  const server = await serve(folder, {gzip: !!line});
  const {page: tab, cleanup} = await launch();
  try {
    if (line) {
      const session = await tab.createCDPSession();
      await session.send("Network.enable");
      await session.send("Network.emulateNetworkConditions",
                         {offline: false, latency: line.latency, downloadThroughput: line.download,
                          uploadThroughput: line.download});
    }
    await tab.evaluateOnNewDocument(() => {
      document.addEventListener("DOMContentLoaded", () => {
        const text = document.getElementById("loading-text");
        if (text)
          new MutationObserver(() => {
            if (/\d+ %$/.test(text.textContent))
              window.firstShare ??= performance.now();
          }).observe(text, {childList: true, characterData: true, subtree: true});
      });
      const put = CanvasRenderingContext2D.prototype.putImageData;
      CanvasRenderingContext2D.prototype.putImageData = function(...args) {
        window.firstFrame ??= performance.now();
        return put.apply(this, args);
      };
    });
    await tab.goto(`http://127.0.0.1:${server.port}/${page}`, {waitUntil: "domcontentloaded"});
    await tab.waitForFunction(() => window.firstFrame !== undefined, {timeout: 60000, polling: 5});
    let shown = null;
    if (caption) {
      const handle = await tab.waitForFunction((wanted) => {
        const root = document.getElementById("qt-shadow-container")?.shadowRoot;
        const found = [...(root?.querySelectorAll(".qt-window") ?? [])].some(
          (w) => w.style.display !== "none" && w.querySelector(".window-name")?.textContent === wanted);
        return found ? performance.now() : false;
      }, {timeout: 60000, polling: 5}, caption);
      shown = await handle.jsonValue();
    }
    return {firstFrame: await tab.evaluate(() => window.firstFrame), shown,
            firstShare: await tab.evaluate(() => window.firstShare ?? null)};
  } finally {
    await cleanup();
    server.close();
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const kb = (bytes) => (bytes / 1024).toFixed(0);
const ms = (value) => value.toFixed(0);

async function main() {
  const site = sizes(options.site);
  const bare = sizes(options.bare);
  const kinetraLoads = [], bareLoads = [];
  for (let run = 0; run < runs; ++run) {
    kinetraLoads.push(await load(options.site, "", "Kinetra"));
    bareLoads.push(await load(options.bare, "bare_dialog.html", "Bare Qt"));
    process.stdout.write(`load ${run + 1} of ${runs}: Kinetra first frame ${ms(kinetraLoads.at(-1).firstFrame)} ms, ` +
                         `main window ${ms(kinetraLoads.at(-1).shown)} ms; bare dialog ${ms(bareLoads.at(-1).firstFrame)} ms\n`);
  }
  // A school's line: 8 Mbit/s down (a million bytes a second), 40 ms each way.
  const line = {download: 1e6, latency: 40};
  const slowRuns = Math.min(runs, 3);
  const slowLoads = [];
  for (let run = 0; run < slowRuns; ++run) {
    slowLoads.push(await load(options.site, "", "Kinetra", line));
    process.stdout.write(`load ${run + 1} of ${slowRuns} at 8 Mbit/s: first share shown ${ms(slowLoads.at(-1).firstShare ?? NaN)} ms, ` +
                         `first frame ${ms(slowLoads.at(-1).firstFrame)} ms\n`);
  }
  const spread = (values) => `${ms(median(values))} (${ms(Math.min(...values))}, ${ms(Math.max(...values))})`;
  const firstFrame = kinetraLoads.map((l) => l.firstFrame), mainWindow = kinetraLoads.map((l) => l.shown);
  const bareFrame = bareLoads.map((l) => l.firstFrame);
  const ratio = (which) => site.total[which] / bare.total[which];
  const table = (listing) => listing.rows.map((r) => `| ${r.name} | ${kb(r.raw)} | ${kb(r.gzip)} | ${kb(r.brotli)} |`).join("\n");
  const chromium = (await (async () => {
    const {browser, cleanup} = await launch();
    const version = await browser.version();
    await cleanup();
    return version;
  })());
  const text = `# Kinetra in the browser: download and start-up

Written by \`scripts/web bench\` (bench/web-load.js) on ${new Date().toISOString().slice(0, 10)}, ${chromium},
headless, from a server on this machine; every load is cold (a fresh browser and profile, nothing
cached). Sizes in KiB (1024 bytes), compressed as a server sends them: gzip at level 9, Brotli at
quality 11. The bare dialog is bench/bare_dialog.cpp, built with the same toolkit, compiler and
flags, with the page Qt writes for it.

## Download

| | raw | gzip | Brotli |
|---|---:|---:|---:|
| Kinetra, the whole site | ${kb(site.total.raw)} | ${kb(site.total.gzip)} | ${kb(site.total.brotli)} |
| bare Qt dialog | ${kb(bare.total.raw)} | ${kb(bare.total.gzip)} | ${kb(bare.total.brotli)} |
| ratio | ${ratio("raw").toFixed(2)} | ${ratio("gzip").toFixed(2)} | ${ratio("brotli").toFixed(2)} |

Goal: no more than 1.2 times the bare dialog's download: ${ratio("gzip") <= 1.2 && ratio("brotli") <= 1.2 ? "met" : "not met"} (gzip ${ratio("gzip").toFixed(2)}, Brotli ${ratio("brotli").toFixed(2)}).

Kinetra's files:

| file | raw | gzip | Brotli |
|---|---:|---:|---:|
${table(site)}

The bare dialog's files:

| file | raw | gzip | Brotli |
|---|---:|---:|---:|
${table(bare)}

## Start-up, ${runs} cold loads

Milliseconds from the start of the navigation; median (least, most).

| | first painted frame | main window |
|---|---:|---:|
| Kinetra | ${ms(median(firstFrame))} (${ms(Math.min(...firstFrame))}, ${ms(Math.max(...firstFrame))}) | ${ms(median(mainWindow))} (${ms(Math.min(...mainWindow))}, ${ms(Math.max(...mainWindow))}) |
| bare Qt dialog | ${ms(median(bareFrame))} (${ms(Math.min(...bareFrame))}, ${ms(Math.max(...bareFrame))}) | |

The first frame is the splash; the main window follows when the splash hands over, by design
about four seconds later. Goal: the first frame within 1.5 s: ${median(firstFrame) <= 1500 ? "met" : "not met"}.

## Over a school's line, ${slowRuns} cold loads

Chromium's network throttled to 8 Mbit/s (a million bytes a second) with 40 ms of latency, the
site sent gzip-compressed (level 6, as servers compress on the fly); milliseconds from the start
of the navigation, median (least, most).

| | first share of the download shown | first painted frame | main window |
|---|---:|---:|---:|
| Kinetra | ${spread(slowLoads.map((l) => l.firstShare ?? NaN))} | ${spread(slowLoads.map((l) => l.firstFrame))} | ${spread(slowLoads.map((l) => l.shown))} |

The loading notice says from then on how much of the program has come ("Cargando Kinetra… 42 %").
`;
  fs.writeFileSync(options.out, text);
  console.log(text);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});

// SPDX-License-Identifier: GPL-3.0-or-later
// The test of updates: a school's plain static server (no Cache-Control, each file's date as its
// Last-Modified) serves build A, unpacked from a zip with its old dates; a student visits; then
// build B is copied over it with dates older still, as an unpacked zip of B may have. At the next
// visit, or at a reload, the page must run B whole: its page, its program (A and B differ in
// kinetra.js, which says which it is), its service worker's store alone. An update that arrives
// while the program runs must leave it alone until the next start. Then the same without a
// service worker (a site on plain HTTP has none), through the browser's cache alone. With the
// worker, both ways the new build may be found: while the program runs (the browser's own check
// of its worker), or only at the next start (the page's check of version.txt).
//
//   node update-test.js --a DIR --b DIR
//
// Every wait is for a state, with a deadline. Prints one line per step and exits 1 on a failure.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const {serve, launch} = require("./browser-common.js");

const options = {};
for (let i = 2; i + 1 < process.argv.length; i += 2)
  options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
if (!options.a || !options.b) {
  console.error("usage: node update-test.js --a DIR --b DIR");
  process.exit(2);
}
const deadline = 60000;
const versionOf = (site) => fs.readFileSync(path.join(site, "version.txt"), "utf8").trim();
const builds = {A: versionOf(options.a), B: versionOf(options.b)};

// The served folder: a build's files copied over what is there, all dated DATE.
const put = (site, folder, date) => {
  for (const name of fs.readdirSync(site)) {
    fs.copyFileSync(path.join(site, name), path.join(folder, name));
    fs.utimesSync(path.join(folder, name), date, date);
  }
};

// What the page runs: its page's build, its program's (A or B), whether the program's window
// shows, the worker's stores.
const running = (page) => page.evaluate(async () => ({
  page: document.querySelector('meta[name="kinetra-version"]')?.content,
  program: window.kinetraBuild ?? null,
  shown: !!document.getElementById("qt-shadow-container")?.shadowRoot?.querySelector(".qt-window"),
  stores: (await caches.keys()).filter((name) => name.startsWith("kinetra-")),
  controlled: !!navigator.serviceWorker?.controller,
}));

async function main() {
  const started = Date.now();
  const failures = [];
  const report = (text) => console.log(`${((Date.now() - started) / 1000).toFixed(1).padStart(6)} s  ${text}`);
  const check = (what, ok) => {
    report(`${ok ? "ok" : "FAILED"}: ${what}`);
    if (!ok)
      failures.push(what);
  };
  const waitFor = async (page, what, predicate, ...args) => {
    try {
      await page.waitForFunction(predicate, {timeout: deadline, polling: 100}, ...args);
    } catch (error) {
      throw new Error(`${what}: not within ${deadline / 1000} s (${JSON.stringify(await running(page).catch(() => null))})`);
    }
  };
  // The program of BUILD shows its first window.
  const runs = async (page, build) => {
    await waitFor(page, `build ${build} running`,
                  (letter, version) => window.kinetraBuild === letter &&
                    document.querySelector('meta[name="kinetra-version"]')?.content === version &&
                    !!document.getElementById("qt-shadow-container")?.shadowRoot?.querySelector(".qt-window"),
                  build, builds[build]);
  };

  const ways = [{worker: true, whileWorking: true}, {worker: true, whileWorking: false}, {worker: false}];
  for (const {worker, whileWorking} of ways) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "kinetra-served-"));
    const server = await serve(folder, {plain: true});
    const origin = `http://127.0.0.1:${server.port}/`;
    const {browser, page, cleanup} = await launch();
    const how = !worker ? "without a service worker"
                        : `with its service worker, B found ${whileWorking ? "while A runs" : "at the next start"}`;
    page.on("pageerror", (error) => report(`page error: ${error.message}`));
    page.on("console", (message) => {
      if (message.type() === "error")
        report(`console: ${message.text()}`);
    });
    try {
      await page.setBypassServiceWorker(!worker);
      put(options.a, folder, new Date("2024-09-01T10:00:00Z"));
      await page.goto(origin, {waitUntil: "domcontentloaded"});
      await runs(page, "A");
      if (worker) {
        await waitFor(page, "the service worker in control", () => navigator.serviceWorker.controller !== null);
        check(`${how}: A runs, kept by its worker`, (await running(page)).stores.length === 1);
      } else {
        check(`${how}: A runs`, true);
      }

      put(options.b, folder, new Date("2024-03-01T10:00:00Z"));
      if (whileWorking) {
        // B's worker comes in while the student works (as when the browser checks its worker
        // by itself against a server that tells by content): A runs on, B waits.
        await page.evaluate(() => navigator.serviceWorker.register("service-worker.js?v=found-while-working",
                                                                   {updateViaCache: "none"}));
        await waitFor(page, "B's worker installed, waiting",
                      () => navigator.serviceWorker.getRegistration().then((r) => r.waiting !== null));
        const now = await running(page);
        check(`${how}: B found while A runs, A goes on untouched (${JSON.stringify(now)})`,
              now.program === "A" && now.page === builds.A && now.shown);
      }
      // The next start: a reload, then a visit from another tab.
      // The hand-over takes a moment, not the half minute a browser may put it off by.
      const reloaded = Date.now();
      await page.reload({waitUntil: "domcontentloaded"});
      await runs(page, "B");
      const seconds = (Date.now() - reloaded) / 1000;
      const after = await running(page);
      check(`${how}: at the reload B runs, after ${seconds.toFixed(1)} s (${JSON.stringify(after)})`,
            seconds < 15 &&
              (!worker || (after.controlled && after.stores.length === 1 && after.stores[0] === `kinetra-${builds.B}`)));
      const other = await browser.newPage();
      await other.setBypassServiceWorker(!worker);
      await other.goto(origin, {waitUntil: "domcontentloaded"});
      await runs(other, "B");
      check(`${how}: a new visit runs B`, true);
      await other.close();
    } catch (error) {
      failures.push(`${how}: ${error.message}`);
      report(`FAILED: ${how}: ${error.message}`);
    }
    await cleanup();
    server.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }

  console.log(`update test: ${((Date.now() - started) / 1000).toFixed(1)} s`);
  if (failures.length) {
    for (const failure of failures)
      console.log(`FAIL: ${failure}`);
    process.exit(1);
  }
  console.log("PASS: a new build copied over the old one reaches the student whole");
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});

// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Kinetra in the page: a loading notice with how much has come until the program runs,
// its windows on the page as on a desktop, and once it has ended (its "Salir") a notice that
// offers to start it again.
//
// A school copies a new build over the old one on whatever server it has, which may let the
// browser keep the old files for days. So, before the program starts, the page asks the server
// which build it has now (version.txt, past every cache); if that is another than this page's,
// the new build is fetched whole and the page starts afresh with it: from the service worker's
// new store, or, without a worker, at the page's address with the build's name, the other files
// having names of their own for each build too. An update that arrives while a student works (the browser finds a
// new worker by itself) waits for the next start. The site is kept for use offline by its service
// worker (service-worker.js), which goes in once the program runs. Written by the build
// (site.cmake).
"use strict";

(() => {
  const version = "@VERSION@";
  const wasmSize = @WASM_SIZE@;
  const screen = document.getElementById("screen");
  const loading = document.getElementById("loading");
  const loadingText = document.getElementById("loading-text");
  const progress = document.getElementById("progress");
  const ended = document.getElementById("ended");
  const endedText = document.getElementById("ended-text");
  const restart = document.getElementById("restart");
  const page = document.querySelector('meta[name="kinetra-version"]')?.content;
  const workers = "serviceWorker" in navigator && window.isSecureContext ? navigator.serviceWorker : null;

  const showEnd = (text) => {
    loading.hidden = true;
    screen.hidden = true;
    endedText.textContent = text;
    ended.hidden = false;
    restart.focus();
  };
  // A fresh page is a fresh program: nothing of the last run is left over.
  restart.addEventListener("click", () => window.location.reload());

  // "Cargando Kinetra… 42 %", or the same while a new build comes in.
  const showProgress = (text, done, total) => {
    const share = Math.min(100, Math.floor((100 * done) / Math.max(total, 1)));
    loadingText.textContent = `${text} ${share} %`;
    progress.value = share;
  };

  // The build on the server now, or null (offline, or no answer within a few seconds).
  const latestVersion = async () => {
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), 5000);
    try {
      const response = await fetch("version.txt", {cache: "no-store", signal: abort.signal});
      return response.ok ? (await response.text()).trim() : null;
    } catch (error) {
      return null;
    } finally {
      clearTimeout(timer);
    }
  };

  // A worker state reached (or the worker gone).
  const reached = (worker, states) => new Promise((resolve) => {
    const check = () => {
      if (states.includes(worker.state) || worker.state === "redundant") {
        worker.removeEventListener("statechange", check);
        resolve(worker.state);
      }
    };
    worker.addEventListener("statechange", check);
    check();
  });

  // Puts the installed new worker in charge; resolves once it serves the page.
  const takeOver = (worker) => new Promise((resolve) => {
    workers.addEventListener("controllerchange", () => resolve(true), {once: true});
    worker.postMessage("take-over");
  });

  // Brings in the new build LATEST: the address to start afresh at, or null. The worker and the
  // page are asked for by names of their own for the build: a server that answers "not
  // modified" by date alone (the new files may be older than the old) cannot give the old ones.
  const update = async (latest) => {
    if (workers?.controller) {
      let registration;
      try {
        registration = await workers.register(`service-worker.js?v=${latest}`, {updateViaCache: "none"});
      } catch (error) {
        return null;
      }
      const worker = registration.installing ?? registration.waiting;
      if (!worker)
        return null;
      const listen = (event) => {
        if (event.data?.kinetra === "progress")
          showProgress("Actualizando Kinetra…", event.data.done, event.data.total);
      };
      workers.addEventListener("message", listen);
      workers.startMessages();
      const state = await reached(worker, ["installed", "activating", "activated"]);
      workers.removeEventListener("message", listen);
      if (state === "redundant")
        return null;
      await takeOver(worker);
      return window.location.href;
    }
    // Without a worker: the page itself by the build's name, which no cache holds yet.
    const address = new URL(window.location.href);
    address.hash = "";
    address.searchParams.set("v", latest);
    return address.href;
  };

  // The page and its script are this build's, and the server has no other: true. Else the new
  // build is brought in and the page starts afresh with it (once per build, should that not
  // help).
  const upToDate = async () => {
    const registration = workers?.controller ? await workers.getRegistration() : null;
    // A new build that came in while the program ran last time.
    if (registration?.waiting && (await reached(registration.waiting, ["installed"])) === "installed") {
      await takeOver(registration.waiting);
      window.location.reload();
      return false;
    }
    const latest = await latestVersion();
    if (!latest || (latest === version && page === version))
      return true;
    const tried = `kinetra-update-${latest}`;
    if (sessionStorage.getItem(tried))
      return true;
    sessionStorage.setItem(tried, "1");
    const next = await update(latest);
    if (!next)
      return true;
    window.location.replace(next);
    return false;
  };

  // A script of this build, by its own name for the build.
  const script = (name) => new Promise((resolve, reject) => {
    const element = document.createElement("script");
    element.src = `${name}?v=${version}`;
    element.onload = resolve;
    element.onerror = () => reject(new Error(`${name} did not load`));
    document.body.appendChild(element);
  });

  // The program's code, compiled as it arrives, its share shown.
  const compile = async () => {
    const response = await fetch(`kinetra.wasm?v=${version}`);
    if (!response.ok)
      throw new Error(`kinetra.wasm: ${response.status}`);
    let done = 0;
    const reader = response.body.getReader();
    const counted = new ReadableStream({
      async pull(controller) {
        const {done: finished, value} = await reader.read();
        if (finished) {
          controller.close();
          return;
        }
        done += value.byteLength;
        showProgress("Cargando Kinetra…", done, wasmSize);
        controller.enqueue(value);
      },
    });
    return WebAssembly.compileStreaming(new Response(counted, {headers: {"Content-Type": "application/wasm"}}));
  };

  const start = async () => {
    if (!(await upToDate()))
      return;
    // The manifest only now: what the browser fetches for it by itself (the manifest, its icons)
    // goes through the old worker and would hold up a new one's taking over by half a minute.
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.appendChild(manifest);
    if (typeof WebAssembly !== "object" || typeof WebAssembly.compileStreaming !== "function") {
      showEnd("Este navegador no puede ejecutar Kinetra (necesita WebAssembly).");
      restart.hidden = true;
      return;
    }
    showProgress("Cargando Kinetra…", 0, wasmSize);
    await script("qtloader.js");
    await script("kinetra.js");
    await qtLoad({
      qt: {
        entryFunction: window.kinetra_entry,
        module: compile(),
        containerElements: [screen],
        // The program brings its own fonts: the same look on every machine.
        localFonts: {requestPermission: false, familiesCollection: "NoFontFamilies"},
        onLoaded: () => { loading.hidden = true; },
        onExit: (exit) => showEnd(exit.crashed ? "Kinetra se ha detenido por un error." : "Kinetra ha terminado."),
      },
    });
    // The windows' captions in the face of the program's own texts (Qt's title bar asks for one
    // that few systems have, and falls back to a serif).
    const windows = document.getElementById("qt-shadow-container")?.shadowRoot;
    if (windows) {
      const style = document.createElement("style");
      style.textContent = '.title-bar .window-name { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; }';
      windows.appendChild(style);
    }
    // Kept for use offline from now on; the worker script itself always from the server.
    workers?.register(`service-worker.js?v=${version}`, {updateViaCache: "none"}).catch(() => {});
  };
  start().catch((error) => {
    console.error(error);
    showEnd("No se ha podido cargar Kinetra.");
  });
})();

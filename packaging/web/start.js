// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Kinetra in the page: a loading notice until the program runs, its windows on the page
// as on a desktop, and once it has ended (its "Salir") a notice that offers to start it again.
// The site is kept for use offline by its service worker.
"use strict";

(() => {
  const screen = document.getElementById("screen");
  const loading = document.getElementById("loading");
  const ended = document.getElementById("ended");
  const endedText = document.getElementById("ended-text");
  const restart = document.getElementById("restart");

  const showEnd = (text) => {
    loading.hidden = true;
    screen.hidden = true;
    endedText.textContent = text;
    ended.hidden = false;
    restart.focus();
  };
  // A fresh page is a fresh program: nothing of the last run is left over.
  restart.addEventListener("click", () => window.location.reload());

  if ("serviceWorker" in navigator && window.isSecureContext)
    navigator.serviceWorker.register("service-worker.js").catch(() => {});

  if (typeof WebAssembly !== "object" || typeof window.kinetra_entry !== "function") {
    showEnd("Este navegador no puede ejecutar Kinetra (necesita WebAssembly).");
    restart.hidden = true;
    return;
  }

  qtLoad({
    qt: {
      entryFunction: window.kinetra_entry,
      containerElements: [screen],
      // The program brings its own fonts: the same look on every machine.
      localFonts: {requestPermission: false, familiesCollection: "NoFontFamilies"},
      onLoaded: () => { loading.hidden = true; },
      onExit: (exit) => showEnd(exit.crashed ? "Kinetra se ha detenido por un error." : "Kinetra ha terminado."),
    },
  }).then(() => {
    // The windows' captions in the face of the program's own texts (Qt's title bar asks for one
    // that few systems have, and falls back to a serif).
    const windows = document.getElementById("qt-shadow-container")?.shadowRoot;
    if (windows) {
      const style = document.createElement("style");
      style.textContent = '.title-bar .window-name { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; }';
      windows.appendChild(style);
    }
  }).catch((error) => {
    console.error(error);
    showEnd("No se ha podido cargar Kinetra.");
  });
})();

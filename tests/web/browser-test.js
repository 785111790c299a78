// SPDX-License-Identifier: GPL-3.0-or-later
// The browser test: serves the site from this machine, drives it in the system's Chromium,
// headless, along the tour (tests/web/tour) by clicks and keys, and compares each window's
// picture with the Linux build's (web_reference); at each window the page's accessibility tree
// must name every control (written to accessibility.txt in the output folder). Then "Salir" must
// end the program and the page offer to start it again; in the new run the keys must work as on
// the desktop ("." and the keypad's decimal key type ","; after every pop-up menu, closed every
// way, the keys reach the program), the accessibility focus must follow Tab, and a result be
// spoken in the live region. The page must show how far its loading is, ask for nothing beyond
// its own site, keep working offline once visited, and be installable as an app.
//
//   node browser-test.js --site DIR --reference DIR --out DIR [--tour FILE] [--scale N]
//
// Every wait is for a state (a caption, a picture, an element), with a deadline; none is a
// fixed time. Prints one line per step and exits 1 on the first that fails.
"use strict";

const fs = require("fs");
const path = require("path");
const {serve, launch} = require("./browser-common.js");

const options = {tour: path.join(__dirname, "tour"), scale: "1", tolerance: "0.005"};
for (let i = 2; i + 1 < process.argv.length; i += 2)
  options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
for (const needed of ["site", "reference", "out"])
  if (!options[needed]) {
    console.error(`usage: node browser-test.js --site DIR --reference DIR --out DIR [--tour FILE] [--scale N]`);
    process.exit(2);
  }
const scale = Number(options.scale);
// The share of a picture's pixels that may differ (font rasterising), and by how much a pixel's
// channel may differ before it counts.
const tolerance = Number(options.tolerance);
const channelSlack = 48;
const deadline = 40000;
const twipsPerPixel = 15;
fs.mkdirSync(options.out, {recursive: true});

// What the page's helpers see: Qt's windows, each a .qt-window in the screen's shadow tree.
function pageHelpers() {
  const windows = () => {
    const root = document.getElementById("qt-shadow-container")?.shadowRoot;
    if (!root)
      return [];
    return [...root.querySelectorAll(".qt-window")]
      .filter((w) => w.style.display !== "none" && w.getBoundingClientRect().width > 0)
      .sort((a, b) => Number(a.style.zIndex || 0) - Number(b.style.zIndex || 0));
  };
  const top = () => windows().at(-1);
  window.kinetraTest = {
    top: () => {
      const w = top();
      if (!w)
        return null;
      const canvas = w.querySelector("canvas");
      const box = (r) => ({x: r.left, y: r.top, width: r.width, height: r.height});
      return {
        caption: w.querySelector(".window-name")?.textContent ?? "",
        titled: w.classList.contains("has-title"),
        client: box(canvas.getBoundingClientRect()),
        frame: box(w.getBoundingClientRect()),
      };
    },
    // A digest of the top window's canvas, to tell whether it still changes.
    digest: () => {
      const canvas = top()?.querySelector("canvas");
      if (!canvas)
        return 0;
      const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      let hash = 0;
      for (let i = 0; i < data.length; i += 4)
        hash = (Math.imul(hash, 31) + data[i] + (data[i + 1] << 8) + (data[i + 2] << 16)) | 0;
      return hash;
    },
    // The text field at a place of the page, as the accessibility tree has it (its element lies
    // under the canvas, where the field is drawn); its value is what a screen reader reads.
    fieldAt: (x, y) => {
      const w = top();
      return [...(w?.querySelectorAll("input[data-qt-a11y]") ?? [])].find((e) => {
        const r = e.getBoundingClientRect();
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      }) ?? null;
    },
    // Whether a pop-up menu is open: its element in the accessibility tree.
    menuOpen: () => !!document.getElementById("qt-shadow-container")?.shadowRoot
      ?.querySelector('[role="menu"]:not([hidden])'),
    reference: null,
    setReference: async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], {type: "image/png"}));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      window.kinetraTest.reference = context.getImageData(0, 0, bitmap.width, bitmap.height);
    },
    // The share of the top window's canvas pixels that differ from the reference (1 when the
    // sizes differ). A pixel differs when no pixel of the other picture at its place or next to
    // it has its colour, channel by channel within the slack: text drawn by another rasteriser,
    // a pixel to one side or a shade lighter, is the same picture; a car that has moved is not.
    difference: (slack) => {
      const w = top();
      const reference = window.kinetraTest.reference;
      if (!w || !reference)
        return 1;
      const canvas = w.querySelector("canvas");
      if (canvas.width !== reference.width || canvas.height !== reference.height)
        return 1;
      const width = canvas.width, height = canvas.height;
      const shown = canvas.getContext("2d").getImageData(0, 0, width, height).data;
      const wanted = reference.data;
      const near = (a, b, x, y) => {
        const i = 4 * (y * width + x);
        for (let dy = -1; dy <= 1; ++dy) {
          const yy = y + dy;
          if (yy < 0 || yy >= height)
            continue;
          for (let dx = -1; dx <= 1; ++dx) {
            const xx = x + dx;
            if (xx < 0 || xx >= width)
              continue;
            const j = 4 * (yy * width + xx);
            if (Math.abs(a[i] - b[j]) <= slack && Math.abs(a[i + 1] - b[j + 1]) <= slack &&
                Math.abs(a[i + 2] - b[j + 2]) <= slack)
              return true;
          }
        }
        return false;
      };
      let differing = 0;
      for (let y = 0; y < height; ++y)
        for (let x = 0; x < width; ++x)
          if (!near(shown, wanted, x, y) || !near(wanted, shown, x, y))
            ++differing;
      return differing / (width * height);
    },
  };
}

const keyNames = {Return: "Enter", Down: "ArrowDown", Up: "ArrowUp", Left: "ArrowLeft", Right: "ArrowRight",
                  Tab: "Tab", Escape: "Escape", Space: "Space"};
const modifierNames = {alt: "Alt", ctrl: "Control", shift: "Shift"};

async function main() {
  const server = await serve(options.site);
  const origin = `http://127.0.0.1:${server.port}`;
  const {browser, page, cleanup} = await launch({scale});
  await browser.defaultBrowserContext().overridePermissions(origin, ["clipboard-read", "clipboard-write",
                                                                     "clipboard-sanitized-write"]);
  const failures = [];
  const foreign = [];
  page.on("request", (request) => {
    const url = request.url();
    if (!url.startsWith(origin + "/") && !url.startsWith("data:") && !url.startsWith("blob:"))
      foreign.push(url);
  });
  page.on("pageerror", (error) => failures.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error")
      console.log(`  console: ${message.text()}`);
  });

  const started = Date.now();
  let stepStarted = started;
  const report = (text) => {
    const now = Date.now();
    console.log(`${((now - started) / 1000).toFixed(1).padStart(6)} s  ${text}  (${now - stepStarted} ms)`);
    stepStarted = now;
  };
  const fail = (text) => {
    throw new Error(text);
  };
  const helpers = async () => page.evaluate(pageHelpers);
  const top = async () => page.evaluate(() => window.kinetraTest?.top());
  const waitFor = async (what, predicate, ...args) => {
    try {
      await page.waitForFunction(predicate, {timeout: deadline, polling: 50}, ...args);
    } catch (error) {
      fail(`${what}: not within ${deadline / 1000} s (on top: ${JSON.stringify((await top())?.caption)})`);
    }
  };
  const at = async (words) => {
    const [left, topTwips, width, height] = words.slice(0, 4).map(Number);
    const window = await top();
    if (!window)
      fail("no window to click in");
    return {x: window.client.x + Math.floor((left + Math.floor(width / 2)) / twipsPerPixel),
            y: window.client.y + Math.floor((topTwips + Math.floor(height / 2)) / twipsPerPixel)};
  };
  const pressKey = async (name) => {
    const parts = name.split("+");
    const key = parts.pop();
    const modifiers = parts.map((m) => modifierNames[m] ?? fail(`no such modifier ${m}`));
    for (const m of modifiers)
      await page.keyboard.down(m);
    await page.keyboard.press(keyNames[key] ?? key);
    for (const m of modifiers.reverse())
      await page.keyboard.up(m);
  };
  const picture = async (name) => {
    const window = await top();
    await page.screenshot({path: path.join(options.out, `${name}.png`), clip: window.frame});
    return path.join(options.out, `${name}.png`);
  };
  const compare = async (name, required) => {
    const reference = path.join(options.reference, `${name}.png`);
    if (!required && !fs.existsSync(reference)) {
      report(`look ${name} -> ${await picture(name)}`);
      return;
    }
    await page.evaluate((data) => window.kinetraTest.setReference(data), fs.readFileSync(reference).toString("base64"));
    const first = await page.evaluate((slack) => window.kinetraTest.difference(slack), channelSlack);
    let difference = 1;
    try {
      await page.waitForFunction((limit, slack) => window.kinetraTest.difference(slack) <= limit,
                                 {timeout: required ? deadline : 8000, polling: 50}, tolerance, channelSlack);
    } catch (error) {
      // Not matched in time: the last picture tells how far off it was.
    }
    difference = await page.evaluate((slack) => window.kinetraTest.difference(slack), channelSlack);
    const file = await picture(name);
    const verdict = difference <= tolerance ? "matches" : required ? "DIFFERS" : "differs (not compared)";
    report(`${required ? "shot" : "look"} ${name}: ${verdict}, ${(difference * 100).toFixed(2)} % of pixels off (at first ${(first * 100).toFixed(2)} %) -> ${file}`);
    if (required && difference > tolerance)
      failures.push(`${name}: ${(difference * 100).toFixed(2)} % of its pixels differ from the Linux build's`);
  };

  // At rest: the picture has not changed for longer than any animation's step takes.
  const atRest = async (name) => {
    const still = 1600;
    try {
      await page.waitForFunction((quiet) => {
        const test = window.kinetraTest;
        const now = performance.now(), digest = test.digest();
        if (digest !== test.lastDigest) {
          test.lastDigest = digest;
          test.since = now;
        }
        return now - test.since >= quiet;
      }, {timeout: deadline, polling: 50}, still);
    } catch (error) {
      fail(`${name} does not come to rest`);
    }
    report(`${name} has come to rest (unchanged for ${still / 1000} s)`);
  };
  // What a field shows, as the user reads it out: selected and copied to the clipboard.
  const shows = async (words) => {
    const wanted = words.slice(4).join(" ");
    const point = await at(words);
    const until = Date.now() + deadline;
    let text = null;
    // First as a screen reader reads it, without touching the field: a field the student is in
    // is not written.
    await fieldHolds(point, wanted, "in the accessibility tree");
    // One click only: a second one soon after would be a double-click, which empties some fields.
    await page.mouse.click(point.x, point.y);
    for (;;) {
      await pressKey("ctrl+a");
      await pressKey("ctrl+c");
      text = await page.evaluate(() => navigator.clipboard.readText().catch(() => null));
      if (text === wanted || Date.now() > until)
        break;
      await new Promise((resolve) => setTimeout(resolve, 100)); // until the next copy
    }
    if (text !== wanted)
      fail(`the field shows ${JSON.stringify(text)}, not ${JSON.stringify(wanted)}`);
    report(`the field shows ${JSON.stringify(wanted)}`);
  };

  // The page's accessibility tree, as a screen reader gets it, and its nodes in order.
  const tree = async () => page.accessibility.snapshot({interestingOnly: true});
  const flatten = (root) => {
    const all = [];
    const walk = (node, depth) => {
      all.push({...node, depth});
      for (const child of node.children ?? [])
        walk(child, depth + 1);
    };
    if (root)
      walk(root, 0);
    return all;
  };
  const written = (nodes) => nodes.map((n) => `${"  ".repeat(n.depth)}${n.role} ${JSON.stringify(n.name ?? "")}` +
                                        `${n.value !== undefined ? ` = ${JSON.stringify(n.value)}` : ""}${n.focused ? "  (focused)" : ""}`).join("\n");
  const heard = [];
  // Every control named, nothing of Qt's own (an unnamed text box, an English switch).
  const controls = ["button", "textbox", "checkbox", "combobox", "menuitem", "radio", "image", "img"];
  const checkTree = async (caption) => {
    const nodes = flatten(await tree());
    heard.push(`== ${caption}\n${written(nodes)}\n`);
    const unnamed = nodes.filter((n) => controls.includes(n.role) && !(n.name ?? "").trim());
    if (unnamed.length)
      failures.push(`${caption}: ${unnamed.length} control(s) without a name: ${unnamed.map((n) => n.role).join(", ")}`);
    if (nodes.some((n) => /screen reader/i.test(n.name ?? "")))
      failures.push(`${caption}: an English switch for screen readers`);
    // A window is named by its caption as it is spoken: "Acerca de..." is heard "Acerca de".
    const spoken = caption.replace(/\.\.\.$/, "");
    if (!nodes.some((n) => ["dialog", "alertdialog", "region"].includes(n.role) && n.name === spoken))
      failures.push(`${caption}: no window named so in the accessibility tree`);
  };
  const focusedNode = async () => flatten(await tree()).find((n) => n.focused) ?? null;
  // The text field's element in the accessibility tree at a place of the top window.
  const fieldValue = async (point) => page.evaluate(({x, y}) => window.kinetraTest.fieldAt(x, y)?.value ?? null, point);
  // The field there comes to hold the text: as a screen reader reads it, without touching it.
  const fieldHolds = async (point, wanted, what) => {
    try {
      await page.waitForFunction(({x, y}, value) => window.kinetraTest.fieldAt(x, y)?.value === value,
                                 {timeout: deadline, polling: 50}, point, wanted);
    } catch (error) {
      fail(`${what}: the field holds ${JSON.stringify(await fieldValue(point))}, not ${JSON.stringify(wanted)}`);
    }
  };
  const menuShown = async (open, what) => {
    try {
      await page.waitForFunction((wanted) => window.kinetraTest.menuOpen() === wanted,
                                 {timeout: deadline, polling: 50}, open);
    } catch (error) {
      fail(what);
    }
  };
  const announced = async () => page.evaluate(() => document.getElementById("qt-announcements")?.textContent ?? "");

  // In a fresh run: the keys, the pop-up menus, the accessibility focus and the live region.
  const keysAndAccess = async () => {
    const use = async (caption) =>
      waitFor(`the window "${caption}"`, (wanted) => window.kinetraTest.top()?.caption === wanted, caption);
    const click = async (words) => {
      const point = await at(words);
      await page.mouse.click(point.x, point.y);
      return point;
    };
    await use("Kinetra");

    // The focus in the tree is the program's from the start, and follows Tab, from control to
    // control, each named.
    {
      const until = Date.now() + deadline;
      let node = null;
      while (!(node = await focusedNode())?.name && Date.now() < until)
        await page.waitForFunction(() => true, {polling: 100});
      if (!node?.name)
        fail(`in the main window the accessibility focus is on ${JSON.stringify(node)}`);
      report(`the accessibility focus starts on ${node.role} ${JSON.stringify(node.name)}`);
    }
    const order = [];
    for (let i = 0; i < 4; ++i) {
      await pressKey("Tab");
      const until = Date.now() + 5000;
      let node = null;
      do {
        node = await focusedNode();
      } while ((!node || node.name === order.at(-1)) && Date.now() < until);
      if (!node || !node.name || node.name === order.at(-1))
        fail(`after Tab the accessibility focus is on ${JSON.stringify(node)}`);
      order.push(node.name);
    }
    report(`Tab moves the accessibility focus: ${order.map((n) => JSON.stringify(n)).join(" → ")}`);

    // "." and the keypad's decimal key type ","; 70,5 kg weigh 690,9 N, which the live region
    // says.
    await pressKey("alt+e");
    await use("Peso");
    const mass = [1080, 960, 1215, 375];
    const weight = [1320, 1680, 1215, 375];
    for (const [how, keys] of [["keyboard", ["7", "0", ".", "5"]], ["keypad", ["Numpad7", "Numpad0", "NumpadDecimal", "Numpad5"]]]) {
      const point = await click(mass);
      await pressKey("ctrl+a");
      for (const key of keys)
        await page.keyboard.press(key);
      await fieldHolds(point, "70,5", `"7", "0", "." (${how}), "5" typed`);
      await fieldHolds(await at(weight), "690,9", `70,5 kg (${how})`);
      if (how === "keyboard") {
        // The result, spoken once the student has stopped typing.
        await page.waitForFunction(() => /690,9/.test(document.getElementById("qt-announcements")?.textContent ?? ""),
                                   {timeout: deadline, polling: 100})
          .catch(async () => fail(`the live region says ${JSON.stringify(await announced())}, not the weight 690,9`));
        report(`the live region says ${JSON.stringify(await announced())}`);
      }
      report(`"." typed with the ${how} gives 70,5 and 690,9 N`);
    }
    await pressKey("Escape");
    await use("Kinetra");

    // Each pop-up menu closed each way; then Alt+P must open "Presión" and Escape close it.
    const question = [3000, 3120, 615, 615];
    const presionOpens = async (after) => {
      await pressKey("alt+p");
      await waitFor(`Alt+P after ${after}`, () => window.kinetraTest.top()?.caption === "Presión");
      await pressKey("Escape");
      await use("Kinetra");
      report(`after ${after}, Alt+P opens "Presión"`);
    };
    const openMenu = async () => {
      await click(question);
      await menuShown(true, `the "?" menu does not open`);
    };
    await openMenu();
    await pressKey("Escape");
    await menuShown(false, "Escape leaves the menu open");
    await presionOpens(`the "?" menu closed with Escape`);
    await openMenu();
    await pressKey("Return"); // its first entry, "Autor"
    await use("Información sobre el autor");
    await pressKey("Escape");
    await use("Kinetra");
    await presionOpens(`a choice in the "?" menu`);
    for (const [beside, place] of [["on the page", {x: 5, y: 5}], ["on the window", null]]) {
      await openMenu();
      const window = await top();
      const point = place ?? {x: window.client.x + 10, y: window.client.y + 10};
      await page.mouse.click(point.x, point.y);
      await menuShown(false, `a click beside the menu, ${beside}, leaves it open`);
      await presionOpens(`a click beside the "?" menu ${beside}`);
    }
    // A field's context menu, closed with Escape: the field then takes the keys again.
    await pressKey("alt+p");
    await use("Presión");
    const force = [1440, 840, 1815, 375];
    const forcePoint = await at(force);
    await page.mouse.click(forcePoint.x, forcePoint.y, {button: "right"});
    await menuShown(true, "a field's context menu does not open");
    await pressKey("Escape");
    await menuShown(false, "Escape leaves the field's context menu open");
    await pressKey("ctrl+a");
    await page.keyboard.type("12", {delay: 10});
    await fieldHolds(forcePoint, "12", "typed after the context menu");
    await pressKey("Escape");
    await use("Kinetra");
    await presionOpens("a field's context menu closed with Escape");
  };

  const steps = fs.readFileSync(options.tour, "utf8").split("\n");
  try {
    // The shares of the download that the loading notice shows, as they are set.
    await page.evaluateOnNewDocument(() => {
      window.kinetraLoading = [];
      const value = Object.getOwnPropertyDescriptor(HTMLProgressElement.prototype, "value");
      Object.defineProperty(HTMLProgressElement.prototype, "value", {
        ...value,
        set(share) {
          value.set.call(this, share);
          const text = document.getElementById("loading-text")?.textContent;
          window.kinetraLoading.push(`${share}|${text}`);
        },
      });
    });
    await page.goto(`${origin}/`, {waitUntil: "domcontentloaded"});
    if ((await page.title()) !== "Kinetra")
      fail(`the page is titled ${JSON.stringify(await page.title())}`);
    await helpers();
    await waitFor("the splash", () => window.kinetraTest.top() !== undefined);
    report("the page shows the splash");
    {
      // Each share set, then the notice's text, which must say it once the share is set.
      await page.waitForFunction(() => window.kinetraLoading.some((s) => s.startsWith("100|")),
                                 {timeout: deadline, polling: 50}).catch(() => {});
      const said = await page.evaluate(() => window.kinetraLoading);
      const shares = said.map((s) => s.split("|")).filter(([share, text]) => text === `Cargando Kinetra… ${share} %`)
        .map(([share]) => Number(share));
      if (!shares.length || shares.at(-1) !== 100)
        failures.push(`the loading notice did not count up to 100 %: ${JSON.stringify(said)}`);
      else
        report(`the loading notice counted: ${[...new Set(shares)].join(" ")} %`);
    }

    const toured = new Set();
    for (const [index, line] of steps.entries()) {
      const text = line.trim();
      if (!text || text.startsWith("#"))
        continue;
      const [command, ...words] = text.split(" ");
      const argument = words.join(" ");
      const where = `tour line ${index + 1}: ${text}`;
      switch (command) {
      case "use":
        await waitFor(where, (caption) => window.kinetraTest.top()?.caption === caption, argument);
        if (!toured.has(argument)) {
          toured.add(argument);
          await checkTree(argument);
        }
        report(`use ${argument}`);
        break;
      case "press": {
        const point = await at(words);
        await page.mouse.click(point.x, point.y);
        break;
      }
      case "enter": {
        const point = await at(words);
        await page.mouse.click(point.x, point.y);
        await pressKey("ctrl+a");
        await page.keyboard.type(words.slice(4).join(" "), {delay: 10});
        break;
      }
      case "key":
        for (const name of words)
          await pressKey(name);
        break;
      case "shot":
      case "look":
        await compare(argument, command === "shot");
        break;
      case "rest":
        await atRest(argument);
        await compare(argument, true);
        break;
      case "shows":
        await shows(words);
        break;
      case "wait":
        break; // the next picture is waited for
      case "ends":
        await waitFor(where, () => !document.getElementById("ended").hidden);
        await page.screenshot({path: path.join(options.out, "page_ended.png")});
        {
          const ended = await page.$eval("#ended-text", (e) => e.textContent);
          if (ended !== "Kinetra ha terminado.")
            fail(`after "Salir" the page says ${JSON.stringify(ended)}`);
        }
        report(`the program has ended, the page offers a restart -> ${path.join(options.out, "page_ended.png")}`);
        break;
      default:
        fail(`${where}: no such step`);
      }
    }

    // "Empezar de nuevo" starts the program again.
    await Promise.all([page.waitForNavigation({waitUntil: "domcontentloaded"}), page.click("#restart")]);
    await helpers();
    await compare("splash", true);
    report("started again from the page");
    await keysAndAccess();

    // The service worker has kept the site: with the network gone, it starts all the same.
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await waitFor("the service worker in control", () => navigator.serviceWorker.controller !== null);
    const servedBefore = server.served();
    await page.setOfflineMode(true);
    await page.reload({waitUntil: "domcontentloaded"});
    await helpers();
    await compare("splash", true);
    await page.setOfflineMode(false);
    if (server.served() !== servedBefore)
      fail(`offline, the page still fetched ${server.served() - servedBefore} files from the server`);
    report("offline, the site starts from what its service worker kept");

    const session = await page.createCDPSession();
    const {installabilityErrors} = await session.send("Page.getInstallabilityErrors");
    if (installabilityErrors.length)
      failures.push(`not installable: ${installabilityErrors.map((e) => e.errorId).join(", ")}`);
    else
      report("installable as an app (manifest, icons)");
  } catch (error) {
    failures.push(error.message);
    try {
      await page.screenshot({path: path.join(options.out, "failure.png")});
      console.log(`  the page at the failure: ${path.join(options.out, "failure.png")}`);
    } catch (ignored) {
      // the page is gone
    }
  }
  fs.writeFileSync(path.join(options.out, "accessibility.txt"), heard.join("\n"));
  if (foreign.length)
    failures.push(`the page asked for what is not its own: ${[...new Set(foreign)].join(", ")}`);
  await cleanup();
  server.close();
  console.log(`browser test: ${((Date.now() - started) / 1000).toFixed(1)} s`);
  if (failures.length) {
    for (const failure of failures)
      console.log(`FAIL: ${failure}`);
    process.exit(1);
  }
  console.log("PASS: the site in headless Chromium");
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});

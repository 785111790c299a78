// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a test program of the WebAssembly build under Node.js, as CMake's cross-compiling
// emulator: node node-run.js PROGRAM.js [ARGUMENTS...]. The toolkit builds every program as a
// module that is started by calling it; the program's exit status becomes this process's.
"use strict";

const path = require("path");
// Qt's core asks the browser for the user's languages; Node.js before 21 has no navigator.
if (typeof globalThis.navigator === "undefined")
  globalThis.navigator = {language: "es-ES", languages: ["es-ES"]};
const [program, ...args] = process.argv.slice(2);
const start = require(path.resolve(program));
start({
  arguments: args,
  print: (text) => process.stdout.write(text + "\n"),
  printErr: (text) => process.stderr.write(text + "\n"),
  onExit: (status) => { process.exitCode = status; },
  onAbort: (reason) => {
    process.stderr.write(`${program}: aborted: ${reason}\n`);
    process.exitCode = 134;
  },
}).catch((error) => {
  if (error && error.name === "ExitStatus")
    return;
  process.stderr.write(`${program}: ${error && error.stack ? error.stack : error}\n`);
  process.exitCode = 1;
});

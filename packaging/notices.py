#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the licences of what a build of Kinetra carries besides its own code.

The toolkit's part comes from the Qt source the toolkit was built from: each bundled library's
attribution file (name, version, copyright, licence file) and Qt's own licence texts. Other
parts (a compiler's runtime, fonts) come as whole Debian copyright files.

  notices.py --qt-source DIR --platform windows|web --format text|html --out FILE
             [--part "TITLE=PATH" ...]
"""
import argparse
import html
import json
import os
import re
import sys

# The libraries of qtbase that Qt Core, Qt GUI, Qt Widgets and the platform plugins carry in
# themselves, each as the folder of its attribution file; a folder a Qt version lacks is skipped.
COMMON = ["src/3rdparty/" + name for name in (
    "blake2", "double-conversion", "easing", "freetype", "harfbuzz-ng", "libpng", "md4", "md4c",
    "md5", "pcre2", "rfc6234", "sha1", "sha3", "siphash", "tinycbor", "zlib")] + [
    "src/corelib/text", "src/corelib/mimetypes/3rdparty", "src/gui/painting"]
PLATFORM = {
    # Qt GUI's Direct3D back ends.
    "windows": ["src/gui/rhi", "src/3rdparty/D3D12MemoryAllocator"],
    # The image plugins linked into the program, and the platform plugin's fallback faces.
    "web": ["src/3rdparty/libjpeg", "src/3rdparty/wasm"],
}
# What a Qt licence identifier's text is called in Qt's LICENSES folder.
QT_LICENCES = ["LGPL-3.0-only", "GPL-2.0-only", "GPL-3.0-only", "Qt-GPL-exception-1.0"]


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read().rstrip() + "\n"


def joined(value):
    """A field that newer attribution files write as a list of lines."""
    return "\n".join(value) if isinstance(value, list) else str(value)


def attributions(source, folder):
    path = os.path.join(source, folder, "qt_attribution.json")
    if not os.path.exists(path):
        return []
    # Qt's attribution files hold line breaks inside their strings.
    data = json.loads(read(path), strict=False)
    entries = data if isinstance(data, list) else [data]
    for entry in entries:
        files = entry.get("LicenseFiles") or entry.get("LicenseFile") or []
        if isinstance(files, str):
            files = [files]
        texts = []
        for name in files:
            texts.append(read(os.path.normpath(os.path.join(source, folder, name))))
        if not texts:
            # No file of its own: the text of its licence identifiers from Qt's LICENSES folder.
            for licence in re.findall(r"[A-Za-z0-9.+-]+", joined(entry.get("LicenseId", ""))):
                candidate = os.path.join(source, "LICENSES", licence + ".txt")
                if os.path.exists(candidate):
                    texts.append(read(candidate))
        yield {
            "title": entry["Name"] + (" " + entry["Version"] if entry.get("Version") else ""),
            "summary": joined(entry.get("License", entry.get("LicenseId", ""))),
            "copyright": joined(entry.get("Copyright", "")).strip(),
            "text": "\n".join(texts),
        }


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--qt-source", required=True)
    parser.add_argument("--platform", required=True, choices=sorted(PLATFORM))
    parser.add_argument("--format", default="text", choices=["text", "html"])
    parser.add_argument("--out", required=True)
    parser.add_argument("--part", action="append", default=[])
    options = parser.parse_args()
    source = options.qt_source
    if not os.path.isdir(os.path.join(source, "LICENSES")):
        sys.exit(f"notices.py: {source} is not Qt's source (no LICENSES folder)")
    # The source package's folder is named after its Debian version (qt6-base-6.4.2+dfsg-10).
    package = os.path.basename(os.path.normpath(source))
    version = package[len("qt6-base-"):] if package.startswith("qt6-base-") else package

    parts = [{
        "title": f"Qt {version.split('+')[0]} (qtbase: Qt Core, Qt GUI, Qt Widgets y su complemento de plataforma)",
        "summary": "LGPL-3.0-only, o GPL-2.0-only o GPL-3.0-only",
        "copyright": "Copyright (C) The Qt Company Ltd. y otros colaboradores.\n"
                     f"Código fuente: el paquete fuente de Debian qt6-base {version}\n"
                     f"(apt-get source qt6-base={version}).",
        "text": "\n".join(read(os.path.join(source, "LICENSES", name + ".txt"))
                          for name in QT_LICENCES
                          if os.path.exists(os.path.join(source, "LICENSES", name + ".txt"))),
    }]
    for folder in COMMON + PLATFORM[options.platform]:
        parts.extend(attributions(source, folder))
    for part in options.part:
        title, _, path = part.partition("=")
        parts.append({"title": title, "summary": "", "copyright": "", "text": read(path)})

    intro = ("Kinetra es software libre, bajo la Licencia Pública General de GNU, versión 3 o "
             "posterior (el archivo LICENSE). Lleva consigo código de otros autores, que se "
             "distribuye bajo las licencias que siguen, con sus avisos de copyright.")
    rule = "=" * 78
    if options.format == "text":
        lines = ["Kinetra: licencias del código de otros autores", "", intro, "", "Contenido:"]
        lines += [f"  - {p['title']}" for p in parts]
        for p in parts:
            lines += ["", rule, p["title"]]
            if p["summary"]:
                lines.append("Licencia: " + p["summary"])
            if p["copyright"]:
                lines += ["", p["copyright"]]
            lines += [rule, "", p["text"].rstrip()]
        # Notepad on older Windows wants CR LF.
        with open(options.out, "w", encoding="utf-8", newline="\r\n") as out:
            out.write("\n".join(lines) + "\n")
    else:
        e = html.escape
        body = [f"<h1>Kinetra: licencias del código de otros autores</h1>", f"<p>{e(intro)}</p>",
                '<p><a href="LICENSE">La licencia de Kinetra (GPL-3.0-or-later)</a></p>', "<ul>"]
        body += [f'<li><a href="#p{i}">{e(p["title"])}</a></li>' for i, p in enumerate(parts)]
        body.append("</ul>")
        for i, p in enumerate(parts):
            body.append(f'<h2 id="p{i}">{e(p["title"])}</h2>')
            if p["summary"]:
                body.append(f"<p>Licencia: {e(p['summary'])}</p>")
            if p["copyright"]:
                body.append(f"<pre>{e(p['copyright'])}</pre>")
            body.append(f"<pre>{e(p['text'].rstrip())}</pre>")
        page = ('<!doctype html>\n<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n'
                '<html lang="es">\n<head>\n<meta charset="utf-8">\n'
                '<meta name="viewport" content="width=device-width, initial-scale=1">\n'
                '<title>Kinetra: licencias</title>\n'
                '<style>body{font:16px "Liberation Sans",Arial,sans-serif;margin:2em;max-width:60em}'
                'pre{white-space:pre-wrap;font-size:13px}</style>\n</head>\n<body>\n'
                + "\n".join(body) + "\n</body>\n</html>\n")
        with open(options.out, "w", encoding="utf-8") as out:
            out.write(page)


if __name__ == "__main__":
    main()

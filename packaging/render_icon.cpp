// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: renders an SVG into a PNG of the given size: square for the icon theme, or
// width by height for the artwork of a build without Qt Svg. A picture whose text names a font
// that this machine lacks is an error.
//
//     render_icon globe_earth.svg 48 48x48.png
//     render_icon formula_weight.svg 109x35 formula_weight@1.25x.png
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cstdio>

namespace {

// The faces an SVG names that this machine lacks. Qt Svg would draw their text in another face
// without a word, wider or narrower than the picture was laid out for.
QStringList missingFaces(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression named(QStringLiteral(R"(font-family\s*[=:]\s*["']?([^"';>]+))"));
    const QStringList installed = QFontDatabase::families();
    QStringList missing;
    for (auto match = named.globalMatch(text); match.hasNext();) {
        const QString face = match.next().captured(1).trimmed();
        if (!installed.contains(face, Qt::CaseInsensitive) && !missing.contains(face))
            missing << face;
    }
    return missing;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icon SVG SIZE|WIDTHxHEIGHT PNG\n");
        return 2;
    }
    // No screen is needed to paint into an image.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    const QList<QByteArray> sides = QByteArray(argv[2]).split('x');
    bool wide = false, tall = true;
    const int width = sides.front().toInt(&wide);
    const int height = sides.size() == 2 ? sides.back().toInt(&tall) : width;
    if (!svg.isValid() || sides.size() > 2 || !wide || !tall || width <= 0 || height <= 0) {
        std::fprintf(stderr, "render_icon: cannot render %s at %s pixels\n", argv[1], argv[2]);
        return 1;
    }
    if (const QStringList missing = missingFaces(QString::fromLocal8Bit(argv[1])); !missing.isEmpty()) {
        std::fprintf(stderr,
                     "render_icon: %s needs the fonts %s, which this machine lacks (fonts-liberation)\n",
                     argv[1], qPrintable(missing.join(QStringLiteral(", "))));
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG", 0)) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}

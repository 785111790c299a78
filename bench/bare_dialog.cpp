// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's yardstick: the smallest Qt Widgets program with one window, a small dialog
// with a line of text and a button, built with the same compiler, flags and Qt as Kinetra.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
#ifdef Q_OS_WASM
    // In the browser exec() returns at once and the event loop goes on: as in Kinetra, the
    // application and its window outlive main().
    new QApplication(argc, argv);
    static QDialog& dialog = *new QDialog;
#else
    QApplication app(argc, argv);
    QDialog dialog;
#endif
    dialog.setWindowTitle(QStringLiteral("Bare Qt"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Hello, world"), &dialog));
    auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
    layout->addWidget(close);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    return QApplication::exec();
}

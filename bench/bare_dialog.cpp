// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's yardstick: the smallest Qt Widgets program with one window, a small dialog
// with a line of text and a button, built with the same compiler, flags and Qt as Kinetra.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare Qt"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Hello, world"), &dialog));
    auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
    layout->addWidget(close);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    return QApplication::exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/palette.h"

#include <QColor>

namespace kinetra::rt {

namespace {

// The classic desktop's colours.
constexpr QRgb kFace = qRgb(192, 192, 192);     // window and button faces
constexpr QRgb kField = qRgb(255, 255, 255);    // a field's background, a bevel's lit edge
constexpr QRgb kText = qRgb(0, 0, 0);           // every text, a bevel's outer shadow
constexpr QRgb kMidlight = qRgb(223, 223, 223); // a bevel's inner lit edge
constexpr QRgb kMid = qRgb(160, 160, 160);
constexpr QRgb kShadow = qRgb(128, 128, 128); // a bevel's inner shadow
constexpr QRgb kSelection = qRgb(0, 0, 128);  // navy, under white text
constexpr QRgb kTipBack = qRgb(255, 255, 225);
constexpr QRgb kLink = qRgb(0, 0, 255);
constexpr QRgb kVisitedLink = qRgb(128, 0, 128);
// Greyed, yet 5.0:1 against the face of a disabled button or field: the classic grey (128)
// would be 2.2:1 there, too faint to read.
constexpr QRgb kDisabledText = qRgb(72, 72, 72);
constexpr QRgb kPlaceholder = qRgb(96, 96, 96); // 6.3:1 against a field

} // namespace

QPalette classicPalette() {
    static const QPalette classic = [] {
        QPalette palette;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const bool disabled = group == QPalette::Disabled;
            const QColor text(disabled ? kDisabledText : kText);
            palette.setColor(group, QPalette::Window, QColor(kFace));
            palette.setColor(group, QPalette::WindowText, text);
            palette.setColor(group, QPalette::Button, QColor(kFace));
            palette.setColor(group, QPalette::ButtonText, text);
            // A disabled field is greyed as a whole: its face shows through.
            palette.setColor(group, QPalette::Base, QColor(disabled ? kFace : kField));
            palette.setColor(group, QPalette::AlternateBase, QColor(kFace));
            palette.setColor(group, QPalette::Text, text);
            palette.setColor(group, QPalette::BrightText, QColor(kField));
            palette.setColor(group, QPalette::PlaceholderText, QColor(kPlaceholder));
            palette.setColor(group, QPalette::Light, QColor(kField));
            palette.setColor(group, QPalette::Midlight, QColor(kMidlight));
            palette.setColor(group, QPalette::Mid, QColor(kMid));
            palette.setColor(group, QPalette::Dark, QColor(kShadow));
            palette.setColor(group, QPalette::Shadow, QColor(kText));
            palette.setColor(group, QPalette::Highlight, QColor(kSelection));
            palette.setColor(group, QPalette::HighlightedText, QColor(kField));
            palette.setColor(group, QPalette::ToolTipBase, QColor(kTipBack));
            palette.setColor(group, QPalette::ToolTipText, QColor(kText));
            palette.setColor(group, QPalette::Link, QColor(kLink));
            palette.setColor(group, QPalette::LinkVisited, QColor(kVisitedLink));
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
            palette.setColor(group, QPalette::Accent, QColor(kSelection));
#endif
        }
        return palette;
    }();
    return classic;
}

} // namespace kinetra::rt

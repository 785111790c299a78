// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours every window of the program is drawn in: the classic desktop's grey faces, black
// texts and white fields, whatever theme the desktop has. A design's own colours go on top of
// them, and so does a colour that a control sets for itself. Internal to the runtime.

#include <QPalette>

namespace kinetra::rt {

// Every colour role of every group set: window and buttons light grey (192), texts black,
// fields white, the selection white on navy, tooltips black on pale yellow. A disabled text is
// greyed but stays dark enough to read on a button face and in a field (at least 4.5:1).
QPalette classicPalette();

} // namespace kinetra::rt

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers learn of the runtime's widgets. Internal to the runtime.

class QAction;
class QString;

namespace kinetra::rt {

// Registers the accessibility interfaces of the runtime's widgets (once).
void installAccessibility();

// A menu entry spoken otherwise than its caption shows it ("Acerca de" for "Acerca de...",
// whose dots a screen reader spells out).
void setSpokenName(QAction* entry, const QString& name);

} // namespace kinetra::rt

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers learn of the runtime's widgets. Internal to the runtime.

#include <functional>

class QAction;
class QString;
class QWidget;

namespace kinetra::rt {

// Registers the accessibility interfaces of the runtime's widgets (once).
void installAccessibility();

// A menu entry spoken otherwise than its caption shows it ("Acerca de" for "Acerca de...",
// whose dots a screen reader spells out).
void setSpokenName(QAction* entry, const QString& name);
// A read-only field's value as a screen reader reads it; empty, its text.
void setSpokenValue(QWidget* field, const QString& value);
// Makes a change that screen readers are not told of: every accessibility event it raises is
// dropped.
void unheard(const std::function<void()>& change);

} // namespace kinetra::rt

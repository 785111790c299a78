// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers learn of the runtime's widgets. Internal to the runtime.

namespace kinetra::rt {

// Registers the accessibility interfaces of the runtime's widgets (once).
void installAccessibility();

} // namespace kinetra::rt

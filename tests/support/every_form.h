// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every form of the program by its name, each shown as the program shows it: the splash
// started, the main window opened, every other form above a stand-in opener.

#include "support/session.h"

#include <functional>
#include <utility>
#include <vector>

namespace kinetra::test {

using ShowForm = std::function<rt::Form&(Session&)>;
const std::vector<std::pair<const char*, ShowForm>>& everyForm();

} // namespace kinetra::test

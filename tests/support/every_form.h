// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every form of the list of forms (app/forms.h), by name, each shown as the program shows it:
// the splash started, the main window opened, every other form shown above a stand-in opener.

#include "support/session.h"

#include <functional>
#include <utility>
#include <vector>

namespace kinetra::test {

using Show = std::function<rt::Form&(Session&)>;

const std::vector<std::pair<const char*, Show>>& everyForm();

} // namespace kinetra::test

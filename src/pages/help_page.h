// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/form.h"

namespace kinetra {

// Form25: the general help. It explains the clear button, results in exponent form and the
// units of the international system, beside disabled copies of the controls it speaks of.
class HelpPage final : public rt::Form {
public:
    HelpPage();
    static rt::FormDesign design();

private:
    void back();
};

} // namespace kinetra

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/form.h"

namespace kinetra {

// Form18: the about box, with the product, its version and who made it. Its close box
// closes it as "Volver" does.
class AboutPage final : public rt::Form {
public:
    AboutPage();
    static rt::FormDesign design();

private:
    void back();
};

} // namespace kinetra

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/form.h"

namespace kinetra {

// Form7: the factors on which the transferred heat depends, in four sentences. Its close box
// closes it as "Volver" does.
class HeatFactorsPage final : public rt::Form {
public:
    HeatFactorsPage();
    static rt::FormDesign design();

private:
    void back();
};

} // namespace kinetra

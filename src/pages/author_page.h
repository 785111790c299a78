// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/form.h"

namespace kinetra {

// Form24: a note on later versions and an invitation to write, with the project's address
// in a framed box.
class AuthorPage final : public rt::Form {
public:
    AuthorPage();
    static rt::FormDesign design();

private:
    void back();
};

} // namespace kinetra

#pragma once

#include "runtime/form.h"

namespace kinetra {

class HelpPage final : public rt::Form {
public:
    HelpPage();

private:
    static rt::FormDesign design();
    void back();
};

} // namespace kinetra

#pragma once

#include "runtime/form.h"

namespace kinetra {

class AboutPage final : public rt::Form {
public:
    AboutPage();

private:
    static rt::FormDesign design();
    void back();
};

} // namespace kinetra

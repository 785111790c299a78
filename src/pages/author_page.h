#pragma once

#include "runtime/form.h"

namespace kinetra {

class AuthorPage final : public rt::Form {
public:
    AuthorPage();

private:
    static rt::FormDesign design();
    void back();
};

} // namespace kinetra

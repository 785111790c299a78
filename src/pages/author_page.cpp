// Form24
#include "pages/author_page.h"

namespace kinetra {

rt::FormDesign AuthorPage::design() {
    using namespace rt::design;
    return {
        .name = "Form24",
        .caption = "Form24",
        .width = 4000,
        .height = 3000,
        .controls = {CommandButton("Command1", 120, 120, 1335, 495, "Volver").onClick(&AuthorPage::back)},
    };
}

AuthorPage::AuthorPage() : Form(design()) {}

void AuthorPage::back() {
    unload();
}

} // namespace kinetra

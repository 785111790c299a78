// Form18
#include "pages/about_page.h"

namespace kinetra {

rt::FormDesign AboutPage::design() {
    using namespace rt::design;
    return {
        .name = "Form18",
        .caption = "Form18",
        .width = 4000,
        .height = 3000,
        .controls = {CommandButton("Command1", 120, 120, 1335, 495, "Volver").onClick(&AboutPage::back)},
    };
}

AboutPage::AboutPage() : Form(design()) {}

void AboutPage::back() {
    unload();
}

} // namespace kinetra

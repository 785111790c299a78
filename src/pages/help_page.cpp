// Form25
#include "pages/help_page.h"

namespace kinetra {

rt::FormDesign HelpPage::design() {
    using namespace rt::design;
    return {
        .name = "Form25",
        .caption = "Form25",
        .width = 4000,
        .height = 3000,
        .controls = {CommandButton("Command1", 120, 120, 1335, 495, "Volver").onClick(&HelpPage::back)},
    };
}

HelpPage::HelpPage() : Form(design()) {}

void HelpPage::back() {
    unload();
}

} // namespace kinetra

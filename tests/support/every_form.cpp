// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/every_form.h"

#include "app/forms.h"

namespace kinetra::test {

namespace {
// A stand-in for a form's opener, with the one button "Abrir 1" that shows the form above it
// as its opener's control does. The runtime builds forms from their classes alone, so the form
// to show is handed over just before the stand-in is built.
class StandIn final : public rt::Form {
public:
    StandIn() : Form(design()) {}
    static inline const FormEntry* next = nullptr;

private:
    static rt::FormDesign design() {
        rt::FormDesign opener{.name = "Opener", .caption = "Kinetra", .width = 1815, .height = 855};
        rt::ControlDesign row = rt::design::CommandButton("Command1", 120, 120, 1575, 615, "Abrir 1");
        row.handler = [show = next->showAbove](rt::Form& form) { show(form); };
        opener.controls.push_back(row);
        return opener;
    }
};

// A form as the program shows it: the splash started, the main window shown with no opener,
// every other form above a stand-in opener.
Show shown(const FormEntry& entry) {
    if (!entry.control)
        return [&entry](Session& session) -> rt::Form& {
            rt::Form& form = entry.open(session.runtime());
            Session::settle();
            return form;
        };
    return [&entry](Session& session) -> rt::Form& {
        StandIn::next = &entry;
        if (!click(session.open<StandIn>(), "Abrir 1"))
            qWarning("the stand-in opener of %s has no button", entry.name);
        Session::settle();
        return *session.top();
    };
}
} // namespace

const std::vector<std::pair<const char*, Show>>& everyForm() {
    static const std::vector<std::pair<const char*, Show>> forms = [] {
        std::vector<std::pair<const char*, Show>> list;
        for (const FormEntry& entry : allForms())
            list.emplace_back(entry.name, shown(entry));
        return list;
    }();
    return forms;
}

} // namespace kinetra::test

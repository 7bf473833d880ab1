// File > Quit, from the menu, Control-Q and the host window's close button.
#include "shell/quit_command.h"

#include "documents/doc_store.h"
#include "editor/edit_window.h"
#include "gem/gem.h"
#include "base/resource_strings.h"
#include "tambex_rsc.h"

namespace {
constexpr int16_t BUTTON_CANCEL = 1;
constexpr int16_t BUTTON_QUIT = 2;

bool edited(const DOCWIN* d) {
    for (const EDITWIN& e : edit_win)
        if (e.in_use && e.src_doc == d) return true;
    return false;
}

bool any_editor_open() {
    for (const EDITWIN& e : edit_win)
        if (e.in_use) return true;
    return false;
}
}  // namespace

int16_t unsaved_collections() {
    int16_t n = 0;
    for (const DOCWIN& d : doc_win)
        if (d.in_use && (d.modified || edited(&d))) ++n;
    return n;
}

std::string quit_alert_text(int16_t n) { return rsrc_string_with(AL_QUIT_UNSAVED, std::to_string(n)); }

bool quit_confirmed() {
    int16_t n = unsaved_collections();
    if (n == 0 && !any_editor_open()) return true;
    // An editor whose collection is already gone still holds work of its own.
    if (n == 0) n = 1;
    const std::string text = quit_alert_text(n);
    // A resource file without the string cannot ask: it quits as it always did.
    if (text.empty()) return true;
    return form_alert(BUTTON_CANCEL, text.c_str()) == BUTTON_QUIT;
}

// File > Quit, from the menu, Control-Q and the host window's close button.
#include "shell/quit_command.h"

#include "documents/doc_name.h"
#include "documents/doc_store.h"
#include "editor/edit_store.h"
#include "editor/edit_window.h"
#include "gem/aes/alerts.h"
#include "gem/dos/dos.h"
#include "gem/gem.h"
#include "base/resource_strings.h"
#include "shell/save_commands.h"
#include "tambex_rsc.h"

namespace {
constexpr int16_t BUTTON_SAVE_ALL = 1;
constexpr int16_t BUTTON_DISCARD = 2;
constexpr int16_t BUTTON_CANCEL = 3;
// Collections named in the question; the rest are counted.
constexpr int NAMED = 3;

bool unsaved(int16_t doc) { return doc_win[doc].in_use && (doc_win[doc].modified || edit_changes_held(doc)); }

// Editors whose collection has gone hold work no save can keep.
int16_t orphan_editors() {
    int16_t n = 0;
    for (int16_t slot = 0; slot < MAX_EDITS; ++slot)
        if (edit_win[slot].in_use && edit_source_doc(slot) < 0 && edit_differs(slot)) ++n;
    return n;
}

// One line of the alert: the name as the font shows it, cut to a line, with
// the characters that end an alert's line or part doubled.
std::string alert_line(const char* name) {
    const std::string shown = dos_shown_name(name);
    std::string line;
    size_t len = 0;
    for (char c : shown) {
        if (len == size_t(aes::ALERT_LINE_LEN)) break;
        line += c;
        if (c == '|' || c == ']') line += c;
        ++len;
    }
    return line;
}

// Saving takes in the changes of the collection's editors first.
bool save_unsaved(int16_t doc) { return save_command(doc) == 0 && !doc_win[doc].modified; }
}  // namespace

int16_t unsaved_collections() {
    int16_t n = 0;
    for (int16_t d = 0; d < MAX_DOCS; ++d)
        if (unsaved(d)) ++n;
    return n;
}

std::string quit_alert_text() {
    std::string lines;
    int shown = 0, more = 0;
    const auto add = [&](const char* name) {
        if (shown == NAMED) {
            ++more;
            return;
        }
        if (shown > 0) lines += '|';
        lines += alert_line(name);
        ++shown;
    };
    for (int16_t d = 0; d < MAX_DOCS; ++d)
        if (unsaved(d)) add(doc_shown_name(&doc_win[d]));
    for (int16_t k = orphan_editors(); k > 0; --k) add("an editor of a closed window");
    if (more > 0) lines += "|and " + std::to_string(more) + " more";
    return rsrc_string_with(AL_QUIT_NAMES, lines);
}

bool quit_confirmed() {
    if (unsaved_collections() == 0 && orphan_editors() == 0) return true;
    const std::string text = quit_alert_text();
    // A resource file without the string cannot ask: it quits as it always did.
    if (text.empty()) return true;
    const int16_t answer = form_alert(BUTTON_CANCEL, text.c_str());
    if (answer == BUTTON_DISCARD) return true;
    if (answer != BUTTON_SAVE_ALL) return false;
    // Saving stops at the first save that fails or is cancelled: the
    // program goes on with what is still unsaved.
    for (int16_t d = 0; d < MAX_DOCS; ++d)
        if (unsaved(d) && !save_unsaved(d)) return false;
    return orphan_editors() == 0;
}

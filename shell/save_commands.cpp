// Save and Save as: the new file replaces the old one only once it is completely written.
#include "shell/save_commands.h"

#include <cstring>
#include <new>
#include <string>

#include "documents/caption_pairs.h"
#include "documents/doc_name.h"
#include "documents/doc_store.h"
#include "documents/doc_undo.h"
#include "doc_windows/doc_title.h"
#include "doc_windows/doc_window.h"
#include "editor/edit_follow.h"
#include "editor/edit_store.h"
#include "base/current_windows.h"
#include "base/resource_strings.h"
#include "base/windows_util.h"
#include "formats/save_file.h"
#include "formats/save_icon_file.h"
#include "formats/save_losses.h"
#include "gem/dos/dos.h"
#include "shell/routing.h"
#include "shell/file_alerts.h"
#include "shell/file_select.h"
#include "shell/format_dialogs.h"
#include "tambex_rsc.h"

namespace {

// The window shows the title made from the new path, and no longer the
// mark of unsaved changes; the frame is told anew, and so are the editors,
// whose titles name the file.
void tell_window(int16_t doc) {
    const DOCWIN& d = doc_win[doc];
    edit_retitle_all();
    if (d.handle == -1) return;
    doc_retitle(doc);
    wind_set_str(d.handle, WF_NAME, d.title);
    doc_show_info(doc);
    post_redraw(d.handle, d.work);
}

// The file is written whatever the window system's memory: the window is
// told once more when the first telling ran out of it, as far as memory allows.
void tell_window_retold(int16_t doc) {
    try {
        tell_window(doc);
    } catch (const std::bad_alloc&) {
        try {
            tell_window(doc);
        } catch (const std::bad_alloc&) {}
    }
}

constexpr char ICON_PATTERN[] = "*.IC?";
char path_buf[GEM_PATH_MAX];
// The format the last save wrote, offered for a collection of no format.
int16_t last_saved_format = FMT_DESKTOP;

// Whether doc may be written to path: never over the file another open
// collection shows (that window would show icons its file no longer holds,
// and saving it later would destroy this one in turn), and over another
// existing file only once the user says so.
bool may_write_to(int16_t doc, const char* path) {
    for (int16_t other = 0; other < MAX_DOCS; ++other) {
        const DOCWIN& o = doc_win[other];
        if (other == doc || !o.in_use || o.path[0] == '\0') continue;
        if (dos_same_file(o.path, path)) {
            alert_rsrc(AL_OPEN_ELSEWHERE, 1);
            return false;
        }
    }
    const DOCWIN& d = doc_win[doc];
    // The collection's own file is what Save replaces without a question.
    if (d.path[0] != '\0' && dos_same_file(d.path, path)) return true;
    // A folder of that name is no file to replace: the save fails and says so.
    if (!dos_exists(path) || dos_is_dir(path)) return true;
    return alert_rsrc(AL_REPLACE, 2) == 1;
}

// Whether the user lets a save over the collection's own file destroy what
// that file holds beyond the collection (formats/ico_reader's file_losses):
// asked only there, as any other file keeps what it held. Cancel the default.
bool file_losses_accepted(int16_t doc, const char* name) {
    const DOCWIN& d = doc_win[doc];
    const FileLosses& held = d.file_losses;
    if (held.coloured == 0 && held.unread == 0) return true;
    if (d.path[0] == '\0' || !dos_same_file(d.path, name)) return true;
    std::string what;
    if (held.coloured != 0) what = rsrc_string_with(STR_LOST_COLOUR, "");
    if (held.unread > 0) {
        if (!what.empty()) what += "|and ";
        what += rsrc_string_with(STR_LOST_IMAGES, std::to_string(held.unread));
    }
    return alert_rsrc_with(AL_FILE_LOSES, 2, what) == 1;
}

// Whether the user lets the file hold less than the collection shows: the
// questions come before anything is written, Cancel their default.
bool losses_accepted(int16_t doc, int16_t format) {
    const DOCWIN& d = doc_win[doc];
    if (format == -1) format = d.format;
    if (format == FMT_DESKTOP) {
        const int16_t pairs = doc_pairs_differing(&d);
        if (pairs > 0 && alert_rsrc_with(AL_PAIRED_CAPTIONS, 2, std::to_string(pairs)) != 1) return false;
    }
    const uint16_t lost = save_losses(doc, format);
    return lost == 0 || alert_rsrc_with(AL_SAVE_LOSES, 2, save_losses_text(lost, "|and ")) == 1;
}

// The name of the collection's own file, without its folder, to offer
// again; null when it has none (new, or read from a resource file or a picture).
const char* own_file_name(const DOCWIN& d) {
    const char* start = doc_file_name(&d);
    static char name[GEM_NAME_MAX];
    if (start == nullptr || std::strlen(start) >= sizeof name) return nullptr;
    std::strcpy(name, start);
    return name;
}

// The folder of the collection's file in DOS form, with its backslash
// ("C:\ICONS\"), or null for a collection of no file or a host path.
const char* own_folder(const DOCWIN& d) {
    static char folder[sizeof DOCWIN::path];
    const char* cut = std::strrchr(d.path, '\\');
    if (cut == nullptr) return nullptr;
    const size_t n = size_t(cut - d.path) + 1;
    std::memcpy(folder, d.path, n);
    folder[n] = '\0';
    return folder;
}

}  // namespace

int16_t save_document(int16_t doc, const char* name, int16_t format) {
    bool existed = true;  // whether a failure leaves an old file as it was, or no file at all
    try {
        existed = dos_exists(name) && !dos_is_dir(name);
        // The editors on the collection's icons hold changes the user means
        // to save with it: they go in first, as closing them would put them,
        // so that the questions below weigh what is written. The editors stay.
        edit_store_all(doc);
        // A file that cannot be written at all is refused before anything is
        // asked about what it would lose; other failures show when writing.
        const FileFault refused = save_refusal(doc, format);
        if (refused != FILE_OK && refused != FILE_FAILED) {
            alert_file_fault(refused);
            return -1;
        }
        if (!file_losses_accepted(doc, name) || !losses_accepted(doc, format)) return -1;
    } catch (const std::bad_alloc&) {
        alert_rsrc_if_possible(AL_SAVE_NO_MEMORY, 1);
        return -1;
    }
    SaveResult saved = save_to_file(doc, name, format);
    try {
        if (saved.outcome == SaveOutcome::REFUSED && saved.fault == FILE_RCS_SEVERAL) {
            // The reader takes only the first icon back: the user says whether
            // to go on, and nothing has been written yet.
            if (alert_rsrc(AL_RCS_ONE, 1) != 1) return -1;
            saved = save_to_file(doc, name, format, true);
        }
        // The writer's refusal, in the writer's words.
        if (saved.outcome == SaveOutcome::REFUSED) {
            alert_file_fault(saved.fault);
            return -1;
        }
    } catch (const std::bad_alloc&) {
        // No memory to ask or to say why: as when memory runs out while
        // writing, the old file stays and the user is told that.
        saved.outcome = SaveOutcome::NO_MEMORY;
    }
    switch (saved.outcome) {
    case SaveOutcome::WRITTEN:
        last_saved_format = doc_win[doc].format;
        // The file holds the document as it is: no unsaved changes until one
        // is made or undone. The history stays.
        doc_mark_saved(doc);
        tell_window_retold(doc);
        return 0;
    case SaveOutcome::NO_MEMORY: alert_rsrc_if_possible(AL_SAVE_NO_MEMORY, 1); return -1;
    default: alert_rsrc(existed ? AL_NOT_WRITTEN : AL_NOT_WRITTEN_NEW, 1); return -1;
    }
}

int16_t save_command(int16_t doc) {
    if (doc < 0 || !doc_win[doc].in_use) return -1;
    const DOCWIN& d = doc_win[doc];
    // A collection made by New or read from a resource file has no file of
    // its own: a fixed name would replace another collection's file.
    if (d.format == FMT_NONE || d.path[0] == '\0') return save_as_command(doc);
    static char name[sizeof DOCWIN::path];  // a whole host path, made without memory
    std::memcpy(name, d.path, sizeof name);
    return save_document(doc, name, -1);
}

int16_t save_as_command(int16_t doc) {
    if (doc < 0 || !doc_win[doc].in_use) return -1;
    const DOCWIN& d = doc_win[doc];
    const int16_t format = saveas_dialog(d.format != FMT_NONE ? d.format : last_saved_format);
    if (format < 0) return -1;
    // The windows under the dialog are drawn again before the selector or an
    // alert about the file takes a copy of the screen.
    handle_waiting_redraws();
    // Cancel, or OK without a name: nothing is written.
    // The selector starts in the collection's own folder, where it has one.
    if (!file_choose(path_buf, ICON_PATTERN, "Save as", own_file_name(d), own_folder(d)) || !path_names_file(path_buf))
        return -1;
    if (!may_write_to(doc, path_buf)) return -1;
    return save_document(doc, path_buf, format);
}

int16_t saved_collection() {
    if (cur_doc >= 0) return cur_doc;
    return cur_edit >= 0 ? edit_source_doc(cur_edit) : -1;
}

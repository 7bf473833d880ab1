// Save and Save as: the new file replaces the old one only once it is completely written.
#include "shell/save_commands.h"

#include <new>

#include "documents/doc_store.h"
#include "documents/doc_undo.h"
#include "doc_windows/doc_window.h"
#include "base/resource_strings.h"
#include "base/windows_util.h"
#include "formats/save_file.h"
#include "shell/file_alerts.h"
#include "tambex_rsc.h"

namespace {

// The window shows the title from the record; the frame is told anew.
void tell_window(int16_t doc) {
    const DOCWIN& d = doc_win[doc];
    if (d.handle == -1) return;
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
        } catch (const std::bad_alloc&) {
        }
    }
}

}  // namespace

int16_t save_document(int16_t doc, const char* name, int16_t format) {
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
        tell_window_retold(doc);
        // The file holds the document as it is: no unsaved changes until one
        // is made or undone. The history stays.
        doc_mark_saved(doc);
        return 0;
    case SaveOutcome::NO_MEMORY: alert_rsrc_if_possible(AL_SAVE_NO_MEMORY, 1); return -1;
    default: alert_rsrc(AL_NOT_WRITTEN, 1); return -1;
    }
}

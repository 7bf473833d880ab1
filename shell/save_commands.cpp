// Save and Save as: the new file replaces the old one only once it is completely written.
#include "shell/save_commands.h"

#include "documents/doc_undo.h"
#include "base/resource_strings.h"
#include "shell/save_file.h"
#include "tambex_rsc.h"

int16_t save_document(int16_t doc, const char* name, int16_t format) {
    switch (save_to_file(doc, name, format)) {
    case SaveOutcome::WRITTEN:
        // The file holds the document as it is: no unsaved changes until one
        // is made or undone. The history stays.
        doc_mark_saved(doc);
        return 0;
    // The writers explain their own refusals; the rest is ours to report.
    case SaveOutcome::REFUSED: return -1;
    case SaveOutcome::NO_MEMORY: alert_rsrc_if_possible(AL_SAVE_NO_MEMORY, 1); return -1;
    default: alert_rsrc(AL_NOT_WRITTEN, 1); return -1;
    }
}

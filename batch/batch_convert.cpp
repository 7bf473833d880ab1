// --convert: the icons of all inputs, in order, into one collection.
#include "documents/doc_store.h"
#include "batch/batch_commands.h"
#include "batch/batch_load.h"
#include "batch/batch_output.h"
#include "batch/batch_report.h"

namespace {

// Every icon of the input into the collection; false after telling why not.
bool take_icons(const std::string& name, int16_t doc, int16_t into) {
    for (int k = 0; k < doc_win[doc].icon_count; ++k) {
        if (const int16_t added = copy_icon(doc, k, into); added != 0) {
            batch_fail(name, "icon " + std::to_string(k) + " does not fit: " + batch_store_text(added));
            return false;
        }
    }
    return true;
}

// Every icon of one input file; once an input has failed, the others are
// still read (to tell what is wrong with them) but their icons not taken.
bool take_file(const std::string& name, int16_t into, bool whole, FileLosses* held) {
    const int16_t doc = batch_load(name);
    if (doc < 0) return false;
    *held = doc_win[doc].file_losses;
    const bool taken = !whole || take_icons(name, doc, into);
    doc_free(doc);
    return taken;
}

}  // namespace

void batch_convert(const BatchOptions& o) { collect_and_write(o, "input", take_file); }

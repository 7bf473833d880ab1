// --convert: the icons of all inputs, in order, into one collection.
#include "documents/doc_store.h"
#include "shell/batch/batch_commands.h"
#include "shell/batch/batch_load.h"
#include "shell/batch/batch_output.h"
#include "shell/batch/batch_report.h"

namespace {

// Every icon of the input into the collection; false after telling why not.
bool take_icons(const std::string& name, int16_t doc, int16_t into) {
    batch_take_alert();
    for (int k = 0; k < doc_win[doc].icon_count; ++k) {
        if (copy_icon(doc, k, into) != 0) {
            batch_fail(name, "icon " + std::to_string(k) + " does not fit: " + batch_taken_alert_text());
            return false;
        }
    }
    return true;
}

}  // namespace

void batch_convert(const BatchOptions& o) {
    const int16_t into = doc_alloc();
    if (into < 0) {
        batch_fail(o.output, "no room for the collection");
        return;
    }
    // A collection missing an input's icons is not what was asked for: with
    // any input failed, the output is not written (every input is still read,
    // so that all that is wrong is told at once).
    bool whole = true;
    BatchProgress progress(o.files.size());
    for (size_t i = 0; i < o.files.size(); ++i) {
        progress.step(i, o.files[i]);
        const int16_t doc = batch_load(o.files[i]);
        if (doc < 0) {
            whole = false;
            continue;
        }
        if (whole && !take_icons(o.files[i], doc, into)) whole = false;
        doc_free(doc);
    }
    if (whole) write_collection(into, o.output, o.format);
    else batch_fail(o.output, "not written, as not every input could be taken");
    doc_free(into);
}

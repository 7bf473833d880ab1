// Writing the collection made from all the inputs.
#include "batch/batch_output.h"

#include "documents/caption_pairs.h"
#include "documents/doc_store.h"
#include "formats/save_losses.h"
#include "formats/icon_planes.h"
#include "batch/batch_report.h"
#include "formats/save_file.h"
#include "gem/dos/dos.h"

namespace {

// Compared without regard to case: DESK.ICO is an ICO file too.
bool ends_with(const std::string& s, const std::string& suffix) {
    if (s.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i) {
        char c = s[s.size() - suffix.size() + i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != suffix[i]) return false;
    }
    return true;
}

}  // namespace

int16_t output_format(const BatchOptions& o) {
    if (o.format >= 0) return o.format;
    if (ends_with(o.output, ".ico")) return FMT_ICO;
    if (ends_with(o.output, ".icn")) {
        batch_note(o.output, "writing the desktop format (.icn is also used by RCS sources: --format rcs)");
        return FMT_DESKTOP;
    }
    return -1;
}

bool write_collection(int16_t doc, const std::string& output, int16_t format) {
    // A failed write leaves what was there: say which, for a file that was not there too.
    const char* const left = dos_exists(output.c_str()) ? " (the old one is unchanged)" : " (no file is left)";
    SaveResult saved = save_to_file(doc, output.c_str(), format);
    // Several icons into one RCS source are written as Save's question
    // would by default, and the user is told afterwards what that means.
    const bool several = saved.outcome == SaveOutcome::REFUSED && saved.fault == FILE_RCS_SEVERAL;
    if (several) saved = save_to_file(doc, output.c_str(), format, true);
    switch (saved.outcome) {
    case SaveOutcome::WRITTEN:
        if (several) batch_note(output, batch_fault_text(FILE_RCS_SEVERAL));
        return true;
    case SaveOutcome::NOT_OPENED: batch_fail(output, create_failure(output)); return false;
    case SaveOutcome::REFUSED:
        batch_fail(output, "not written: " + (saved.fault != FILE_FAILED ? batch_fault_text(saved.fault)
                                                                         : std::string("the writer refused")));
        return false;
    case SaveOutcome::NO_MEMORY: batch_fail(output, std::string("not written: not enough memory") + left); return false;
    default: batch_fail(output, std::string("not written: the file could not be written whole") + left); return false;
    }
}

int16_t copy_icon(int16_t from, int k, int16_t to) {
    DOCWIN& d = doc_win[from];
    if (stored_plane_bytes(d, k) < 0) return -1;
    // The store takes planes in standard form and keeps its own copy.
    const StandardFormIcon planes(d, k);
    ICONBLK ib = d.icons[k];
    ib.ib_pmask = reinterpret_cast<int16_t*>(const_cast<uint8_t*>(planes.mask()));
    ib.ib_pdata = reinterpret_cast<int16_t*>(const_cast<uint8_t*>(planes.data()));
    return doc_add_icon(to, &ib);
}

// What OUT's format cannot keep: a warning, or with --strict the reason
// nothing is written. False when nothing may be written.
static bool losses_allowed(int16_t doc, const BatchOptions& o, const FileLosses& replaced) {
    std::string what = save_losses_text(save_losses(doc, o.format));
    const int16_t pairs = o.format == FMT_DESKTOP ? doc_pairs_differing(&doc_win[doc]) : 0;
    if (pairs > 0) {
        if (!what.empty()) what += "; ";
        what += std::to_string(pairs) +
                " pair(s) of icons 9-40 and 41-72 have differing captions, and those of 9-40 "
                "are written for both";
    }
    // An input written over loses what it held beyond its icons as read.
    std::string held;
    if (replaced.coloured != 0) held = "the colour of its images";
    if (replaced.unread > 0)
        held += std::string(held.empty() ? "" : " and ") + std::to_string(replaced.unread) + " image" +
                (replaced.unread == 1 ? "" : "s") + " TAMBEX could not read";
    if (!held.empty()) {
        const std::string lose = "replacing the input it was read from loses " + held;
        if (o.strict) {
            batch_fail(o.output, "not written (--strict): " + lose);
            return false;
        }
        batch_note(o.output, "warning: " + lose);
    }
    if (what.empty()) return true;
    if (o.strict) {
        batch_fail(o.output, "not written (--strict): its format cannot keep the " + what);
        return false;
    }
    batch_note(o.output, "warning: its format cannot keep the " + what);
    return true;
}

void collect_and_write(const BatchOptions& o, const char* inputs, TakeInput take) {
    const int16_t into = doc_alloc();
    if (into < 0) {
        batch_fail(o.output, "no room for the collection");
        return;
    }
    bool whole = true;
    FileLosses replaced{};  // of the inputs that are o.output
    BatchProgress progress(o.files.size());
    for (size_t i = 0; i < o.files.size(); ++i) {
        progress.step(i, o.files[i]);
        FileLosses held{};
        if (!take(o.files[i], into, whole, &held)) whole = false;
        if (dos_same_file(o.files[i].c_str(), o.output.c_str())) {
            replaced.coloured = uint8_t(replaced.coloured | held.coloured);
            replaced.unread = int16_t(replaced.unread + held.unread);
        }
    }
    if (whole && losses_allowed(into, o, replaced)) write_collection(into, o.output, o.format);
    else if (!whole) batch_fail(o.output, std::string("not written, as not every ") + inputs + " could be taken");
    doc_free(into);
}

// Loading without windows. No workstation is open either, so the conversion
// to the display's form leaves the planes as the readers gave them: the store
// then holds standard form, and whoever reads it through StandardFormIcon gets
// standard form back all the same.
#include "batch/batch_load.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "documents/doc_store.h"
#include "formats/read_icon_file.h"
#include "formats/validate_doc.h"
#include "gem/dos/dos.h"
#include "base/assert_fail.h"
#include "batch/batch_report.h"

namespace {

std::string g_loading;  // the file being checked, for the stop below

// A loaded document that fails its consistency check ends the run, as in
// the editor; here it is a failure the exit status tells.
[[noreturn]] void stop(const char* record) {
    batch_fail(g_loading, std::string("failed the internal consistency check: ") + record);
    std::exit(BATCH_FAILED);
}

std::string read_failure(FILE* f, FileFault fault, const SkippedImages& skipped) {
    if (fault == FILE_NO_SLOT) return batch_fault_text(fault);
    if (fault == FILE_NO_ICO_IMAGE && skipped.total() > 0)
        return batch_fault_text(fault) + ": its images are " + batch_skipped_text(skipped);
    if (std::ferror(f)) return "could not be read";
    if (fault == FILE_FULL) return "holds more than one collection takes (72 icons, 64 KB of pictures)";
    // The desktop reader, which takes every file of no other kind, refuses
    // sizes no icon has: for most such files that says only "no icon file".
    if (fault != FILE_FAILED && fault != FILE_DESKTOP_72) return batch_fault_text(fault);
    return "not an icon file TAMBEX can read (GEM desktop, RCS icon source, ICO, GEM resource file or PNG)";
}

}  // namespace

FILE* batch_open_input(const std::string& name) {
    // A directory opens for reading on this host; only reading it fails.
    if (dos_is_dir(name.c_str())) {
        batch_fail(name, "is a directory, not a file");
        return nullptr;
    }
    errno = 0;
    FILE* f = dos_fopen(name.c_str(), "rb");
    if (f == nullptr) batch_fail(name, open_failure(name));
    return f;
}

int16_t batch_load(const std::string& name, IconFileKind* kind) {
    FILE* f = batch_open_input(name);
    if (f == nullptr) return -1;
    int16_t doc = -1;
    IconFileKind read_kind = IconFileKind::DESKTOP;
    SkippedImages skipped;
    if (const FileFault fault = read_new_doc(f, &doc, &read_kind, &skipped); fault != FILE_OK) {
        batch_fail(name, read_failure(f, fault, skipped));
        std::fclose(f);
        return -1;
    }
    std::fclose(f);
    g_loading = name;
    set_assert_stop(stop);
    validate_doc(doc, read_icon_label(read_kind));
    if (skipped.total() > 0)
        batch_note(name, "note: " + std::to_string(skipped.total()) + " image" + (skipped.total() == 1 ? "" : "s") +
                             " left out: " + batch_skipped_text(skipped));
    if (kind != nullptr) *kind = read_kind;
    return doc;
}

// The new file replaces the old one only once it is completely written.
#include "formats/save_file.h"

#include <cstring>
#include <new>

#include "documents/doc_store.h"
#include "formats/save_icon_file.h"
#include "gem/dos/dos.h"

namespace {
// What a successful save changes in the document, to undo it when the file
// could not be kept. Held in place: taking it must not need memory.
struct Identity {
    char path[sizeof DOCWIN::path];
    int16_t format;
};

void take_identity(const DOCWIN& d, Identity& id) {
    std::memcpy(id.path, d.path, sizeof id.path);
    id.format = d.format;
}

bool same_identity(const DOCWIN& d, const Identity& id) {
    return d.format == id.format && std::memcmp(d.path, id.path, sizeof id.path) == 0;
}

void restore(int16_t doc, const Identity& id) {
    DOCWIN& d = doc_win[doc];
    if (same_identity(d, id)) return;
    std::memcpy(d.path, id.path, sizeof d.path);
    d.format = id.format;
}
}  // namespace

SaveResult save_to_file(int16_t doc, const char* name, int16_t format, bool several_into_rcs) {
    DosSafeFile sf;
    Identity before;
    take_identity(doc_win[doc], before);
    try {
        FILE* f = dos_safe_open(name, sf);
        if (f == nullptr) return {SaveOutcome::NOT_OPENED, FILE_OK};
        if (const FileFault fault = save_icon_file(doc, f, format, name, several_into_rcs); fault != FILE_OK) {
            const bool io_error = std::ferror(f) != 0;
            dos_safe_discard(sf);
            if (io_error) return {SaveOutcome::WRITE_FAILED, FILE_OK};
            return {SaveOutcome::REFUSED, fault};
        }
        if (dos_safe_commit(sf) != 0) {
            restore(doc, before);
            return {SaveOutcome::NOT_COMMITTED, FILE_OK};
        }
        // The file it now names holds what the collection holds, no more.
        doc_win[doc].file_losses = FileLosses{};
        return {SaveOutcome::WRITTEN, FILE_OK};
    } catch (const std::bad_alloc&) {
        // Whatever had been written goes with the temporary file; the old file
        // stays, and so do the document's name and format.
        dos_safe_discard(sf);
        restore(doc, before);
        return {SaveOutcome::NO_MEMORY, FILE_OK};
    }
}

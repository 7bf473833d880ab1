// Messages in the form "tambex: NAME: what is wrong", one line each.
#include "batch/batch_report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "gem/dos/dos.h"
#include "documents/doc_store.h"

namespace {

// Set by batch_fail and never cleared, so one failure decides the exit status however much
// succeeds after it.
bool g_failed = false;
// True while a progress line without a newline stands on the terminal. step sets it and
// batch_progress_clear resets it, so other output knows whether there is a line to erase.
bool g_progress_on_screen = false;

// Enough files that a run takes noticeable time, or scrolls its messages away.
constexpr size_t PROGRESS_FROM = 5;

// The progress line goes first, or the message would be appended to it.
void say(const std::string& name, const std::string& what) {
    batch_progress_clear();
    std::fprintf(stderr, "tambex: %s: %s\n", name.c_str(), what.c_str());
}

}  // namespace

void batch_fail(const std::string& name, const std::string& what) {
    g_failed = true;
    say(name, what);
}

void batch_note(const std::string& name, const std::string& what) { say(name, what); }

int batch_status() { return g_failed ? BATCH_FAILED : BATCH_OK; }

std::string open_failure(const std::string& name) {
    // Saved before anything else, since dos_is_dir may change errno. Zero means the open gave no
    // reason, and the general text is used.
    const int err = errno;
    if (dos_is_dir(name.c_str())) return "is a directory, not a file";
    return err != 0 ? std::strerror(err) : "cannot be opened";
}

std::string create_failure(const std::string& name) {
    const int err = errno;
    if (dos_is_dir(name.c_str())) return "is a directory; not written";
    // Tested ahead of errno, whose text would not tell that the folder is what is missing.
    if (!dos_parent_is_dir(name.c_str())) return "not written: its folder does not exist";
    return std::string("not written: ") + (err != 0 ? std::strerror(err) : "it cannot be made here");
}

// Decided once for the whole run: four files show nothing, five do if stderr is a terminal.
// Redirected output thus gets no control sequences.
BatchProgress::BatchProgress(size_t total)
    : total_(total), shown_(total >= PROGRESS_FROM && dos_stderr_is_terminal()) {}

// Erases the last line however the scope is left, so what follows starts on a clean line.
BatchProgress::~BatchProgress() { batch_progress_clear(); }

void BatchProgress::step(size_t index, const std::string& name) {
    if (!shown_) return;
    // Carriage return, the line, and the rest of the old line erased.
    std::fprintf(stderr, "\rtambex: [%zu/%zu] %s\033[K", index + 1, total_, name.c_str());
    // The line has no newline to push it out, so it is flushed to appear before the work on that
    // file starts.
    std::fflush(stderr);
    g_progress_on_screen = true;
}

void batch_progress_clear() {
    // Makes the call free of effect when no line is shown, so say can call it before each message.
    if (!g_progress_on_screen) return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    g_progress_on_screen = false;
}

// For failed results only: everything but DOC_FULL, 0 included, reads as no memory.
std::string batch_store_text(int16_t added) {
    return added == DOC_FULL ? batch_fault_text(FILE_FULL) : std::string("no memory");
}

std::string batch_fault_text(FileFault fault) {
    // Callers that may hold a fault without a text test for it first and put in their own words. A
    // new fault without a case here gives an empty message.
    switch (fault) {
    case FILE_NO_ICO_IMAGE: return "this ICO file holds no image that TAMBEX can read";
    case FILE_DESKTOP_72: return "the desktop format needs exactly 72 icons, all of one size";
    // Worded as something done, because write_collection reports it as a note after the file has
    // been written.
    case FILE_RCS_SEVERAL:
        return "an RCS icon source holds one icon: all were written, but only the first is read back";
    case FILE_FULL: return "the collection is full: it holds at most 72 icons (and 64 KB of pictures)";
    case FILE_NO_SLOT: return "no room for another collection";
    case FILE_RSC_OUTSIDE: return "this GEM resource file is damaged: a part it points to lies outside the file";
    case FILE_RSC_TREE: return "this GEM resource file is damaged: the objects of a tree are not linked as a tree";
    case FILE_RSC_SIZE:
        return "this GEM resource file holds an icon or image of no size, or an icon too large for TAMBEX or not a "
               "multiple of 16 pixels wide";
    case FILE_RSC_MANY: return "this GEM resource file holds more icons than the 72 that one collection can take";
    case FILE_RSC_EMPTY: return "this GEM resource file has no icon and no image that TAMBEX can show";
    case FILE_ICO_TOO_BIG:
        return "an ICO file holds icons of at most 256 x 256 pixels; this collection has a larger one";
    case FILE_PNG_DAMAGED: return "this PNG file is damaged: its picture cannot be read";
    case FILE_PNG_SIZE: return "this picture is larger than the largest icon TAMBEX can hold";
    case FILE_RCS_LARGE:
        return "an RCS icon source holds at most 4095 words a plane: an icon of 256 x 256 pixels or more does not fit";
    default: return "";
    }
}

std::string batch_skipped_text(const SkippedImages& skipped) {
    // Indexed by the same number as by_reason, so the order here must follow the reasons. A reason
    // added without its text would leave a null pointer in the array.
    static const char* const reasons[SKIP_REASONS] = {
        "of a size TAMBEX cannot hold (too large, or not a multiple of 16 pixels wide)",
        "of a kind TAMBEX cannot read (compressed bitmaps, or a depth it does not read)", "damaged or cut short",
        "after the first icon of an RCS icon source, which is read alone"};
    std::string text;
    for (int r = 0; r < SKIP_REASONS; ++r) {
        if (skipped.by_reason[r] == 0) continue;
        // Tests the text rather than r, since leading reasons may be zero: counts 0, 2, 1, 0 give
        // "2 of a kind ..., 1 damaged or cut short". With no images skipped the result is empty.
        if (!text.empty()) text += ", ";
        text += std::to_string(skipped.by_reason[r]) + " " + reasons[r];
    }
    return text;
}

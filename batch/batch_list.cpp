// --list: a line per file with its format, then a line per icon.
#include <cstdio>
#include <string>

#include "documents/doc_store.h"
#include "batch/batch_commands.h"
#include "batch/batch_load.h"
#include "batch/batch_report.h"

namespace {

// The names --format takes, and "rsc" and "png" for the files that are read only.
const char* kind_name(IconFileKind kind) {
    switch (kind) {
    case IconFileKind::DESKTOP: return "desktop";
    case IconFileKind::ICO: return "ico";
    case IconFileKind::RCS: return "rcs";
    case IconFileKind::PNG: return "png";
    default: return "rsc";
    }
}

// The letter drawn on the icon: itself when printable, "-" for none, else its code.
void put_letter(char* out, size_t size, int16_t ib_char) {
    const int c = ib_char & 0xFF;
    if (c == 0) std::snprintf(out, size, "-");
    else if (c > ' ' && c < 0x7F) std::snprintf(out, size, "%c", c);
    else std::snprintf(out, size, "0x%02X", c);
}

// A caption as the terminal may safely be given it: a file's caption can hold
// any byte, and control codes written out raw would drive the terminal
// instead of showing. Bytes outside printable ASCII, the backslash and the
// quote that closes the caption are shown as \xNN.
std::string shown_caption(const char* caption) {
    std::string out;
    for (const char* p = caption; p != nullptr && *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c >= ' ' && c < 0x7F && c != '\\' && c != '"') {
            out += char(c);
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", unsigned(c));
            out += code;
        }
    }
    return out;
}

void list_document(const std::string& name, int16_t doc, IconFileKind kind) {
    const DOCWIN& d = doc_win[doc];
    std::printf("%s: %s, %d icon%s\n", name.c_str(), kind_name(kind), int(d.icon_count), d.icon_count == 1 ? "" : "s");
    for (int k = 0; k < d.icon_count; ++k) {
        const ICONBLK& ib = d.icons[k];
        char letter[8];
        put_letter(letter, sizeof letter, ib.ib_char);
        std::printf("%4d  %2d x %-2d  colours %2d on %-2d  letter %-4s  \"%s\"\n", k, int(ib.ib_wicon),
                    int(ib.ib_hicon), (ib.ib_char >> 12) & 15, (ib.ib_char >> 8) & 15, letter,
                    shown_caption(ib.ib_ptext).c_str());
    }
}

}  // namespace

void batch_list(const BatchOptions& o) {
    BatchProgress progress(o.files.size());
    for (size_t i = 0; i < o.files.size(); ++i) {
        progress.step(i, o.files[i]);
        IconFileKind kind = IconFileKind::DESKTOP;
        const int16_t doc = batch_load(o.files[i], &kind);
        if (doc < 0) continue;
        batch_progress_clear();
        list_document(o.files[i], doc, kind);
        std::fflush(stdout);
        doc_free(doc);
    }
}

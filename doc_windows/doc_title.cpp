#include "doc_windows/doc_title.h"

#include <cstring>

#include "base/desktop.h"
#include "documents/doc_name.h"
#include "documents/doc_store.h"
#include "editor/edit_store.h"
#include "gem/gem.h"

namespace {

constexpr char ELLIPSIS[] = "...";

// The characters the title bar of a frame this wide shows: the AES draws the
// name between the closer and the fuller, two pixels in from each side.
int title_room(int16_t frame_w) {
    int16_t wchar = 8, hchar = 0, wbox = 0, hbox = 0;
    graf_handle(&wchar, &hchar, &wbox, &hbox);
    if (wchar <= 0) return 0;
    const int name_w = frame_w - 2 * wbox + 2;
    return name_w > 4 ? (name_w - 4) / wchar : 0;
}

// Host names are UTF-8: a character is its first byte and the bytes that
// continue it, and a cut falls between characters.
bool continues(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }
int char_count(const char* s, size_t n) {
    int k = 0;
    for (size_t i = 0; i < n; ++i)
        if (!continues(s[i])) ++k;
    return k;
}

// Appends up to n bytes of s to the title at *used, slashes made backslashes.
void put(char* title, size_t cap, size_t* used, const char* s, size_t n) {
    for (size_t i = 0; i < n && *used + 1 < cap; ++i) title[(*used)++] = s[i] == '/' ? '\\' : s[i];
    title[*used] = '\0';
}

}  // namespace

void doc_make_title(int16_t doc, int16_t frame_w) {
    if (doc < 0 || doc >= MAX_DOCS) return;
    DOCWIN& d = doc_win[doc];
    const size_t cap = sizeof d.title;
    size_t used = 0;
    d.title[0] = '\0';
    // An editor's changes reach the collection only when they are stored
    // back, but they are the collection's to save: they count as its own.
    const bool unsaved = d.modified || edit_changes_held(doc);
    put(d.title, cap, &used, unsaved ? " *" : " ", unsaved ? 2 : 1);
    const char* name = doc_shown_name(&d);
    put(d.title, cap, &used, name, std::strlen(name));
    // The folder: the path before the name, without the slash that ends it
    // (a drive's root keeps its backslash).
    const char* file = doc_file_name(&d);
    size_t folder = file != nullptr ? size_t(file - d.path) : 0;
    if (folder > 1 && (d.path[folder - 1] == '/' || d.path[folder - 1] == '\\') && d.path[folder - 2] != ':') --folder;
    const int room = title_room(frame_w) - char_count(d.title, used) - 1;  // the closing space
    constexpr int sep = 3;                                                 // " - "
    if (folder > 0 && room > sep) {
        put(d.title, cap, &used, " - ", sep);
        const int whole = char_count(d.path, folder);
        if (whole <= room - sep) {
            put(d.title, cap, &used, d.path, folder);
        } else {
            const int keep = room - sep - int(sizeof ELLIPSIS - 1);
            size_t n = 0;
            for (int k = 0; n < folder && (k < keep || continues(d.path[n])); ++n)
                if (!continues(d.path[n])) ++k;
            // No folder at all rather than nothing but the ellipsis.
            if (keep > 0) {
                put(d.title, cap, &used, d.path, n);
                put(d.title, cap, &used, ELLIPSIS, sizeof ELLIPSIS - 1);
            } else {
                used -= sep;
                d.title[used] = '\0';
            }
        }
    }
    put(d.title, cap, &used, " ", 1);
}

bool doc_retitle(int16_t doc) {
    if (doc < 0 || doc >= MAX_DOCS) return false;
    DOCWIN& d = doc_win[doc];
    int16_t x = 0, y = 0, w = desk_area.g_w, h = 0;
    if (d.handle != -1) wind_get(d.handle, WF_CURRXYWH, &x, &y, &w, &h);
    char before[sizeof d.title];
    std::memcpy(before, d.title, sizeof before);
    doc_make_title(doc, w);
    return std::strcmp(before, d.title) != 0;
}

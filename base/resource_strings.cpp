// Numbered free strings of the resource file and the alerts made of them.
#include "base/resource_strings.h"
#include "gem/gem.h"

#include <new>

namespace {
AlertListener g_listener = nullptr;
}

void set_alert_listener(AlertListener listener) { g_listener = listener; }

char* get_rsrc_string(int16_t n) {
    char* s = nullptr;
    // rsrc_gaddr returns 0 when it fails. The string belongs to the loaded resource, so callers
    // must not free it.
    if (rsrc_gaddr(R_STRING, n, &s) == 0) return nullptr;
    return s;
}

int16_t alert_rsrc(int16_t n, int16_t default_button) {
    // The listener is asked before the string is looked up, so it hears of alerts whose string is
    // absent too.
    if (g_listener != nullptr) return g_listener(n, default_button);
    const char* s = get_rsrc_string(n);
    // A resource file without that string shows nothing rather than crash.
    if (s == nullptr) return 0;
    return form_alert(default_button, s);
}

int16_t alert_rsrc_if_possible(int16_t n, int16_t default_button) {
    try {
        return alert_rsrc(n, default_button);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

std::string rsrc_string_with(int16_t n, const std::string& value) {
    const char* s = get_rsrc_string(n);
    if (s == nullptr) return std::string();
    std::string text = s;
    const size_t at = text.find("%d");
    // Only the two characters of "%d" are replaced: "Icon %d" with "7" becomes "Icon 7". A string
    // without them comes back unchanged.
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

int16_t alert_rsrc_with(int16_t n, int16_t default_button, const std::string& value) {
    if (g_listener != nullptr) return g_listener(n, default_button);
    const std::string text = rsrc_string_with(n, value);
    // An empty text counts as a lacking string: no alert, result 0.
    if (text.empty()) return 0;
    return form_alert(default_button, text.c_str());
}

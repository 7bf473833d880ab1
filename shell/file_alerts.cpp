// Faults of icon files as the alerts the user has always been shown.
#include "shell/file_alerts.h"

#include "base/resource_strings.h"
#include "gem/gem.h"
#include "tambex_rsc.h"

namespace {

// The first "%d" of the text replaced by n, by hand: the resource file is
// data and its text is never handed to a printf.
std::string with_number(std::string text, int n) {
    const size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(n));
    return text;
}

// The name of the file without its folder, as the alert can show it: the
// characters that end a line, a part or the text are shown as '_', and a
// name longer than an alert's line (40 characters, with the colon after it)
// is cut to its start and "...", rather than by the AES without a sign.
std::string shown_name(const char* path) {
    constexpr size_t ROOM = 39;
    const char* start = path;
    for (const char* p = path; *p != '\0'; ++p)
        if (*p == '/' || *p == '\\' || *p == ':') start = p + 1;
    std::string name = start;
    for (char& c : name)
        if (c == '|' || c == '[' || c == ']') c = '_';
    if (name.size() > ROOM) name = name.substr(0, ROOM - 3) + "...";
    return name;
}

}  // namespace

int16_t file_fault_alert(FileFault fault) {
    switch (fault) {
    case FILE_FULL: return AL_FULL;
    case FILE_NO_SLOT: return AL_NO_SLOT;
    case FILE_NO_ICO_IMAGE: return AL_NO_ICO_IMAGE;
    case FILE_DESKTOP_72: return AL_DESKTOP_72;
    case FILE_RSC_OUTSIDE: return AL_RSC_OUTSIDE;
    case FILE_RSC_TREE: return AL_RSC_TREE;
    case FILE_RSC_SIZE: return AL_RSC_SIZE;
    case FILE_RSC_MANY: return AL_RSC_MANY;
    case FILE_RSC_EMPTY: return AL_RSC_EMPTY;
    case FILE_RCS_SEVERAL: return AL_RCS_ONE;
    case FILE_ICO_TOO_BIG: return AL_ICO_TOO_BIG;
    case FILE_PNG_DAMAGED: return AL_PNG_DAMAGED;
    case FILE_PNG_SIZE: return AL_PNG_SIZE;
    case FILE_RCS_LARGE: return AL_RCS_LARGE;
    default: return -1;
    }
}

void alert_file_fault(FileFault fault) {
    if (const int16_t alert = file_fault_alert(fault); alert >= 0) alert_rsrc(alert, 1);
}

std::string skipped_alert_text(const SkippedImages& skipped, bool none_read, const char* path) {
    const char* frame = get_rsrc_string(none_read ? AL_ICO_NONE : AL_ICO_SKIPPED);
    if (frame == nullptr) return std::string();
    static const int16_t reason_strings[SKIP_REASONS] = {STR_SKIP_SIZE, STR_SKIP_KIND, STR_SKIP_DAMAGED,
                                                         STR_SKIP_BEYOND};
    std::string reasons;
    for (int r = 0; r < SKIP_REASONS; ++r) {
        const char* line = get_rsrc_string(reason_strings[r]);
        if (skipped.by_reason[r] == 0 || line == nullptr) continue;
        if (!reasons.empty()) reasons += '|';
        reasons += with_number(line, skipped.by_reason[r]);
    }
    std::string text = with_number(frame, skipped.total());
    // The name goes in last, so that nothing in it is taken for a place holder.
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, reasons);
    const size_t name_at = text.find("%f");
    if (name_at != std::string::npos) text.replace(name_at, 2, shown_name(path != nullptr ? path : ""));
    return text;
}

void alert_read_fault(FileFault fault, const SkippedImages& skipped, const char* path) {
    if (fault != FILE_NO_ICO_IMAGE || skipped.total() == 0) {
        alert_file_fault(fault);
        return;
    }
    const std::string text = skipped_alert_text(skipped, true, path);
    if (text.empty()) alert_file_fault(fault);
    else form_alert(1, text.c_str());
}

void alert_skipped_images(const SkippedImages& skipped, const char* path) {
    if (skipped.total() == 0) return;
    const std::string text = skipped_alert_text(skipped, false, path);
    if (!text.empty()) form_alert(1, text.c_str());
}

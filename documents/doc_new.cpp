// New collections: a full desktop set of 72 sample icons, a small ICO set,
// blank icons of one size, or none.
#include "documents/doc_new.h"

#include <cstdio>
#include <vector>

#include "documents/doc_store.h"
#include "documents/sample_icons.h"

namespace {
// A run of icons made from one template, captioned by a format with the
// number of the icon within the run.
struct SampleRun {
    SampleIcon icon;
    const char* caption;
    int16_t count;
};

// The desktop format keeps one caption for an application and its
// documents: the document icons show the caption their file will hold.
constexpr SampleRun DESK_32[] = {
    {SAMPLE_DRIVE_32, "Drive %d", 8}, {SAMPLE_APP_32, "App %d", 32}, {SAMPLE_DOC_32, "App %d", 32}};
constexpr SampleRun DESK_48[] = {
    {SAMPLE_DRIVE_48, "Drive %d", 8}, {SAMPLE_APP_48, "App %d", 32}, {SAMPLE_DOC_48, "App %d", 32}};
constexpr SampleRun ICO_32[] = {{SAMPLE_DRIVE_32, "Icon", 1}};
constexpr SampleRun ICO_48[] = {{SAMPLE_DRIVE_48, "Icon", 1}};
constexpr SampleRun ICO_BOTH[] = {{SAMPLE_DRIVE_32, "32x32", 1}, {SAMPLE_DRIVE_48, "48x24", 1}};

struct NewKind {
    const SampleRun* runs;
    int16_t run_count;
    int16_t format;
};

template <size_t N>
constexpr NewKind kind_of(const SampleRun (&runs)[N], int16_t format) {
    return {runs, int16_t(N), format};
}

// Indexed by kind - 1: the built-in sets, before the empty and blank kinds.
constexpr NewKind KINDS[] = {kind_of(DESK_32, FMT_DESKTOP), kind_of(DESK_48, FMT_DESKTOP), kind_of(ICO_32, FMT_ICO),
                             kind_of(ICO_48, FMT_ICO), kind_of(ICO_BOTH, FMT_ICO)};
static_assert(sizeof KINDS / sizeof KINDS[0] == NEW_KIND_EMPTY - 1 && NEW_KIND_BLANK == DOC_NEW_KINDS);

bool valid_kind(int16_t kind) { return kind >= 1 && kind <= DOC_NEW_KINDS; }

int16_t add_run(int16_t doc, const SampleRun& run) {
    for (int16_t i = 0; i < run.count; ++i) {
        // The formats are the program's own; a fixed caption has no number to take.
        std::snprintf(caption_buf, CAPTION_BUF_SIZE, run.caption, int(i));
        if (doc_add_icon(doc, &sample_icon(run.icon)) != 0) return -1;
    }
    return 0;
}

// Icons with nothing drawn (mask and data clear), the caption numbering them
// from 1, the image centred over the caption's box as the samples' are.
int16_t add_blank(int16_t doc, const BlankSet& set) {
    if (set.w <= 0 || set.w % 16 != 0 || set.h <= 0 || set.count < 0 || set.count > MAX_DOC_ICONS) return -1;
    std::vector<int16_t> plane(size_t(set.w / 16) * size_t(set.h), 0);
    constexpr int16_t TEXT_W = 72;
    const int16_t xicon = int16_t(set.w < TEXT_W ? (TEXT_W - set.w) / 2 : 0);
    for (int16_t i = 0; i < set.count; ++i) {
        std::snprintf(caption_buf, CAPTION_BUF_SIZE, "Icon %d", int(i + 1));
        const ICONBLK ib{plane.data(), plane.data(), caption_buf, 0x1000, 0,      0, xicon, 0,
                         set.w,        set.h,        0,           set.h,  TEXT_W, 10};
        if (doc_add_icon(doc, &ib) != 0) return -1;
    }
    return 0;
}
}  // namespace

int16_t doc_fill_new(int16_t doc, int16_t kind, const BlankSet& blank) {
    if (!valid_kind(kind)) return -1;
    if (kind == NEW_KIND_EMPTY || kind == NEW_KIND_BLANK) {
        if (kind == NEW_KIND_BLANK && add_blank(doc, blank) != 0) return -1;
        doc_win[doc].format = FMT_NONE;
        return 0;
    }
    const NewKind& k = KINDS[kind - 1];
    for (int16_t r = 0; r < k.run_count; ++r)
        if (add_run(doc, k.runs[r]) != 0) return -1;
    DOCWIN& d = doc_win[doc];
    // An ICO file keeps no drive letter: the new set shows none, as its
    // file will.
    if (k.format == FMT_ICO)
        for (int16_t i = 0; i < d.icon_count; ++i) d.icons[i].ib_char = int16_t(d.icons[i].ib_char & 0xFF00);
    d.format = k.format;
    return 0;
}

// The store takes back the room of icons deleted and replaced: a long run of
// copies, deletions and replacements, with Undo and Redo among them, never
// finds a collection full that its live icons do not fill, and every state
// the history goes back and forth between is the collection as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "documents/doc_drop.h"
#include "documents/doc_store.h"
#include "documents/doc_undo.h"
#include "tests/support/gem_session.h"
#include "tests/support/store_fixtures.h"
#include "undo/undo_history.h"

namespace {

struct ModelIcon {
    int16_t w, h;
    std::vector<uint8_t> mask, data;
    std::string caption;
    bool operator==(const ModelIcon&) const = default;
};
using Model = std::vector<ModelIcon>;

ModelIcon model_of(const ICONBLK& ib) {
    const size_t n = size_t(doc_plane_bytes(ib.ib_wicon, ib.ib_hicon));
    const auto* m = reinterpret_cast<const uint8_t*>(ib.ib_pmask);
    const auto* d = reinterpret_cast<const uint8_t*>(ib.ib_pdata);
    return ModelIcon{ib.ib_wicon, ib.ib_hicon, {m, m + n}, {d, d + n}, ib.ib_ptext};
}

Model model_of(int16_t doc) {
    Model m;
    for (int k = 0; k < doc_win[doc].icon_count; ++k) m.push_back(model_of(doc_win[doc].icons[k]));
    return m;
}

// The collection is the model, its objects show its entries, and no two
// icons share bytes.
void expect_holds(int16_t doc, const Model& want, int step) {
    const DOCWIN& d = doc_win[doc];
    ASSERT_EQ(d.icon_count, want.size()) << "step " << step;
    for (int k = 0; k < d.icon_count; ++k) {
        const ICONBLK& ib = d.icons[k];
        ASSERT_EQ(d.tree[k + 1].ob_spec, reinterpret_cast<OBSPEC>(&d.icons[k])) << "step " << step;
        const auto* m = reinterpret_cast<const uint8_t*>(ib.ib_pmask);
        const size_t n = size_t(doc_plane_bytes(ib.ib_wicon, ib.ib_hicon));
        ASSERT_TRUE(m >= d.bits && m + 2 * n <= d.bits + d.bits_used) << "step " << step;
        ASSERT_TRUE(ib.ib_ptext >= d.text && ib.ib_ptext < d.text + d.text_used) << "step " << step;
        ASSERT_TRUE(model_of(ib) == want[size_t(k)]) << "icon " << k << " at step " << step;
        for (int j = 0; j < k; ++j) {
            ASSERT_NE(d.icons[j].ib_pmask, ib.ib_pmask) << "step " << step;
            ASSERT_NE(d.icons[j].ib_ptext, ib.ib_ptext) << "step " << step;
        }
    }
}

// Bytes of bitmap the icons hold: the most any collection's buffer takes is
// what doubling from its first size reaches within the limit.
size_t live_bits(const Model& m) {
    size_t n = 0;
    for (const ModelIcon& i : m) n += 2 * i.mask.size();
    return n;
}
constexpr size_t BITS_MOST = 49152;

class DocCompact : public testing::Test {
protected:
    GemSession gem;
};

}  // namespace

TEST_F(DocCompact, TenThousandStepsNeverFindTheCollectionFullerThanItsIcons) {
    const int16_t doc = fresh_doc();
    const int16_t source = doc_alloc();
    // Large icons, so that live icons can fill the buffer; small ones; and
    // captions long enough to need slots of their own when they replace.
    const struct {
        int16_t w, h;
        const char* caption;
    } kinds[] = {{64, 48, "Big"},
                 {32, 32, "Drive 1"},
                 {64, 48, "A caption much longer than a slot"},
                 {32, 32, "Longer caption of forty characters here"}};
    uint8_t seed = 1;
    for (const auto& k : kinds) {
        TestIcon icon(k.w, k.h, seed++, k.caption);
        ASSERT_EQ(doc_add_icon(source, icon.blk()), 0);
    }
    for (int i = 0; i < 40; ++i) {
        TestIcon icon(kinds[i % 4].w, kinds[i % 4].h, seed++, "Icon " + std::to_string(i));
        ASSERT_EQ(doc_add_icon(doc, icon.blk()), 0);
    }
    doc_mark_saved(doc);

    std::mt19937 rng(25);
    Model now = model_of(doc);
    std::deque<Model> done, undone;  // the states the history can go back and forth to
    int copies = 0, refused = 0;
    auto record = [&](Model before) {
        done.push_back(std::move(before));
        if (done.size() > size_t(UNDO_DEPTH)) done.pop_front();
        undone.clear();
    };
    for (int step = 0; step < 10000; ++step) {
        const int count = int(now.size());
        const unsigned what = rng() % 10;
        if (what < 3 || count < 2) {
            // A copy from the other collection or from this one.
            const bool within = rng() % 2 == 0 && count > 0;
            const int16_t from = within ? doc : source;
            const int16_t k = int16_t(rng() % doc_win[from].icon_count);
            const ModelIcon icon = model_of(doc_win[from].icons[k]);
            const bool fits = count < MAX_DOC_ICONS && live_bits(now) + 2 * icon.mask.size() <= BITS_MOST;
            const int16_t r = doc_append_icon(doc, from, k, false);
            ASSERT_EQ(r, fits ? 0 : DOC_FULL)
                << "step " << step << ": " << count << " icons, " << live_bits(now) << " bytes";
            if (r == 0) {
                record(now);
                now.push_back(icon);
                ++copies;
            } else {
                ++refused;
            }
        } else if (what < 5) {
            const int16_t k = int16_t(rng() % unsigned(count));
            record(now);
            doc_delete_icon(k, doc);
            now.erase(now.begin() + k);
        } else if (what < 7) {
            const int16_t t = int16_t(rng() % unsigned(count));
            const bool within = rng() % 2 == 0;
            const int16_t from = within ? doc : source;
            std::vector<int16_t> same;
            for (int16_t k = 0; k < doc_win[from].icon_count; ++k)
                if (doc_win[from].icons[k].ib_wicon == now[size_t(t)].w &&
                    doc_win[from].icons[k].ib_hicon == now[size_t(t)].h && !(within && k == t))
                    same.push_back(k);
            if (same.empty()) continue;
            const int16_t k = same[rng() % same.size()];
            const ModelIcon icon = model_of(doc_win[from].icons[k]);
            const Model before = now;
            doc_replace_icon(doc, t, from, k);
            now[size_t(t)] = icon;
            if (!(now == before)) record(before);
        } else if (what < 9) {
            const bool ok = undo_undo(doc_history(doc));
            ASSERT_TRUE(ok || !undo_can_undo(doc_history(doc))) << "step " << step;
            if (ok) {
                undone.push_back(now);
                now = done.back();
                done.pop_back();
            } else {
                // The history gave up its oldest steps for room it needed.
                done.clear();
            }
        } else {
            const bool ok = undo_redo(doc_history(doc));
            ASSERT_EQ(ok, !undone.empty()) << "step " << step;
            if (ok) {
                done.push_back(now);
                now = undone.back();
                undone.pop_back();
            }
        }
        expect_holds(doc, now, step);
        if (HasFatalFailure()) return;
    }
    // Far more was copied in than the buffers could ever hold at once.
    EXPECT_GT(size_t(copies) * 512, 10 * BITS_MOST);
    EXPECT_GT(refused, 0) << "the live icons did fill the collection at times";

    // Everything the history still holds undoes and redoes to its states.
    while (!done.empty() && undo_undo(doc_history(doc))) {
        undone.push_back(now);
        now = done.back();
        done.pop_back();
        expect_holds(doc, now, -1);
    }
    while (undo_redo(doc_history(doc))) {
        ASSERT_FALSE(undone.empty());
        now = undone.back();
        undone.pop_back();
        expect_holds(doc, now, -2);
    }
    EXPECT_TRUE(undone.empty());
}

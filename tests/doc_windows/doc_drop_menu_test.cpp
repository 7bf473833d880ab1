// The drop menu's Replace entry for captions of every length.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "doc_windows/doc_drop_menu.h"

namespace {

// Builds captions of given lengths, formats each into a buffer prefilled with '#', so stale bytes
// would show, and compares the whole entry.
TEST(ReplaceEntry, LongCaptionsAreShortenedToTheEntrysFortyNineCharacters) {
    struct Case {
        size_t length;
        bool shortened;
    };
    // The fixed text takes 12 characters, so 37 is the longest caption kept whole (12 + 37 = 49);
    // at 38, 34 characters plus "..." make 37 again.
    for (const Case& c : {Case{0, false}, Case{12, false}, Case{37, false}, Case{38, true}, Case{77, true}}) {
        SCOPED_TRACE(c.length);
        std::string caption;
        for (size_t i = 0; i < c.length; ++i) caption += char('a' + i % 26);
        char entry[DOC_REPLACE_ENTRY];
        std::memset(entry, '#', sizeof entry);
        doc_replace_entry(caption.c_str(), entry);
        const std::string want = " Replace \"" + (c.shortened ? caption.substr(0, 34) + "..." : caption) + "\" ";
        EXPECT_EQ(std::string(entry), want);
        EXPECT_LE(std::strlen(entry), 49u);
    }
}

}  // namespace

// The load check and the stop it makes when an icon points outside its document.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/format_fixtures.h"
#include "formats/validate_doc.h"
#include "base/assert_fail.h"
#include "gem/dos/dos.h"
#include "tests/support/gem_session.h"

// GoogleTest runs suites whose names end in DeathTest ahead of the others. The session is set up
// before each test body and outlasts it.
class ValidateDocDeathTest : public testing::Test {
protected:
    GemSession gem;
};

namespace {

// Each plane of a 32 x 32 icon takes 4 bytes x 32 rows = 128 bytes.
int16_t doc_of_three() {
    const int16_t doc = fresh_doc();
    Bytes mask(128, 0xF0), data(128, 0x0F);
    char caption[] = "Caption";
    ICONBLK ib{};
    ib.ib_pmask = reinterpret_cast<int16_t*>(mask.data());
    ib.ib_pdata = reinterpret_cast<int16_t*>(data.data());
    ib.ib_ptext = caption;
    ib.ib_wicon = ib.ib_hicon = 32;
    // EXPECT and not ASSERT, which returns without a value and so does not compile in a function
    // that returns one.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(doc_add_icon(doc, &ib), 0);
    return doc;
}

// A log that does not exist reads as an empty string, the same as an empty log.
std::string log_text() {
    std::ifstream in(dos_state_dir() + "/gemapp.log");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// A failing check ends the process with a status of its own, so passing documents are
// checked where an early end shows: the process must get past both checks.
TEST_F(ValidateDocDeathTest, SoundDocumentsPass) {
    std::remove((dos_state_dir() + "/gemapp.log").c_str());
    const int16_t empty = fresh_doc();
    const int16_t doc = doc_of_three();
    DOCWIN& d = doc_win[doc];
    // The upper bounds are inclusive.
    d.icons[2].ib_ptext = d.text + d.text_size;
    d.icons[2].ib_pdata = reinterpret_cast<int16_t*>(d.bits + d.bits_size);
    // The block runs in a child process. Status 42 is reached only if both calls return.
    EXPECT_EXIT(
        {
            validate_doc(empty, "Load ICN file");
            validate_doc(doc, "Load ICN file");
            std::exit(42);
        },
        testing::ExitedWithCode(42), "");
    EXPECT_EQ(log_text(), "") << "nothing logged";
}

TEST_F(ValidateDocDeathTest, FirstFailingCheckIsLoggedAndEndsTheProgram) {
    std::remove((dos_state_dir() + "/gemapp.log").c_str());
    const int16_t doc = doc_of_three();
    DOCWIN& d = doc_win[doc];
    char* const text = d.text;
    // One byte past the inclusive bound, so the nearest caption address that must fail.
    d.icons[1].ib_ptext = text + d.text_size + 1;
    EXPECT_EXIT(validate_doc(doc, "Load ICO file"), testing::ExitedWithCode(ASSERT_EXIT_STATUS), "");
    // Data plane and caption both below their buffers: the data plane is named.
    d.icons[1].ib_ptext = text;
    d.icons[0].ib_ptext = text - 1;
    d.icons[0].ib_pdata = reinterpret_cast<int16_t*>(d.bits - 2);
    EXPECT_EXIT(validate_doc(doc, "Load RCS ICN file"), testing::ExitedWithCode(ASSERT_EXIT_STATUS), "");
    // Both children add to the same log file, so it holds their two messages in order. Icons are
    // counted from 0 in them.
    EXPECT_EQ(log_text(),
              "[0][Assertion failed!|Load ICO file|Icon 1 title above range|[ Stop ]\n"
              "[0][Assertion failed!|Load RCS ICN file|Icon 0 bitmap below range|[ Stop ]\n");
    // The pointers were changed in this process, not in the child, so they have to be put back
    // here.
    d.icons[0].ib_ptext = text;
    d.icons[0].ib_pdata = reinterpret_cast<int16_t*>(d.bits);
}

TEST_F(ValidateDocDeathTest, ObjectOutsideTheIconArrayGivesItsAddresses) {
    std::remove((dos_state_dir() + "/gemapp.log").c_str());
    const int16_t doc = doc_of_three();
    DOCWIN& d = doc_win[doc];
    const OBSPEC saved = d.tree[3].ob_spec;
    // Object 3 belongs to icon 2, as the message below shows. The address lies 2 bytes past the
    // end of the array: with icons at 0x1000 and a size of 0x100, the text reads "at 1102 above
    // range 1000-1100".
    d.tree[3].ob_spec = reinterpret_cast<OBSPEC>(d.icons) + d.icons_size + 2;
    EXPECT_EXIT(validate_doc(doc, "Load ICN file"), testing::ExitedWithCode(ASSERT_EXIT_STATUS), "");
    char want[200];
    const auto lo = static_cast<unsigned long>(reinterpret_cast<uintptr_t>(d.icons));
    std::snprintf(want, sizeof want, "[0][Assertion failed!|Load ICN file|Icon 2 at %lx above range %lx-%lx|[ Stop ]\n",
                  lo + d.icons_size + 2, lo, lo + d.icons_size);
    EXPECT_EQ(log_text(), want);
    d.tree[3].ob_spec = saved;
}

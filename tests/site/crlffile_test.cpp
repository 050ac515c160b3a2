/*
 * Tests the stream that writes each line feed as CR LF. It truncates an existing file, and Close
 * reports a failure to open or to write. The old file stays in place when writing fails or the
 * stream is dropped without Close.
 */
#include "site/generation/crlffile.h"

#include "ProjectFolder.h"
#include "tests/common/filesizelimit.h"

#include <gtest/gtest.h>

namespace {

TEST(CCrLfOfstream, WritesEachLineFeedAsCrLf) {
    TempFolder folder;
    CCrLfOfstream out(folder.Path("page.html"));
    // The long run of characters between line feeds must come through unchanged.
    out << "a\nb" << '\n' << std::string(5000, 'x') + "\n\n";
    ASSERT_TRUE(out.Close());
    EXPECT_EQ(folder.Read("page.html"), "a\r\nb\r\n" + std::string(5000, 'x') + "\r\n\r\n");
}

TEST(CCrLfOfstream, TruncatesAnOldFile) {
    TempFolder folder;
    folder.Write("page.html", "old text that is longer");
    CCrLfOfstream out(folder.Path("page.html"));
    out << "new";
    ASSERT_TRUE(out.Close());
    EXPECT_EQ(folder.Read("page.html"), "new");
}

TEST(CCrLfOfstream, FailuresToOpenAndToWriteShow) {
    TempFolder folder;
    CCrLfOfstream missing(folder.Path("no/such/folder/page.html"));
    EXPECT_FALSE(missing.good());
    EXPECT_FALSE(missing.Close());
    folder.Write("page.html", "previous");
    // The size limit makes the 100000 bytes fail. Close reports Write as the failed step, and the
    // earlier contents remain.
    const FileSizeLimit limit(50000);
    CCrLfOfstream full(folder.Path("page.html"));
    full << std::string(100000, 'x') << "\n";
    EXPECT_FALSE(full.Close());
    EXPECT_EQ(full.File().FailedStep(), EFileStep::Write);
    EXPECT_EQ(folder.Read("page.html"), "previous");
}

TEST(CCrLfOfstream, StreamDroppedWithoutCloseLeavesTheOldFile) {
    TempFolder folder;
    folder.Write("page.html", "previous");
    {
        CCrLfOfstream out(folder.Path("page.html"));
        out << std::string(100000, 'x');
    }
    EXPECT_EQ(folder.Read("page.html"), "previous");
    // The folder holds one entry, so nothing is left beside the page.
    EXPECT_EQ(std::distance(boost::filesystem::directory_iterator(folder.Path()),
                            boost::filesystem::directory_iterator()),
              1);
}

} // namespace

// What the probe of a folder finds, and that it leaves nothing there.

#include "support/files/caseprobe.h"

#include "tests/common/temppath.h"
#include "tests/common/vfatfolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class CaseProbe : public TempFolderTest {
protected:
    CaseProbe() : TempFolderTest("quill_caseprobe_") {}
};

} // namespace

TEST_F(CaseProbe, AFolderOfThisSystemKeepsCaseAndOneThatCannotBeProbedIsSaidSo) {
    fs::create_directory(m_Dir / "folder");
    EXPECT_EQ(ProbeFolderCase(*HoldFolder(Path("folder"))), EFolderCase::KeepsCase);
    EXPECT_TRUE(fs::is_empty(m_Dir / "folder"));
    EXPECT_EQ(ProbeFolderCase(*HoldFolder(Path("missing"))), EFolderCase::Unprobed);
}

// A USB stick seen through FUSE ignores case, and numbers each spelling of a file apart.
TEST_F(CaseProbe, AFuseViewOfAStickShowsEachSpellingApart) {
    const VfatFolder stick(m_Dir);
    if (!stick.Reason().empty()) GTEST_SKIP() << "no vfat folder: " << stick.Reason();
    fs::create_directory(stick.Path("Site"));
    for (const char* spelling : {"Site", "SITE"})
        EXPECT_EQ(ProbeFolderCase(*HoldFolder(stick.Path(spelling))), EFolderCase::Apart) << spelling;
    EXPECT_TRUE(fs::is_empty(stick.Path("Site")));
}

/*
 * Checks that FileIdentity gives one key for every way of reaching one existing file, whether
 * through a spelling with "." and "..", a symbolic link or a hard link, and a different key for
 * another file. Paths of files that are not there compare by their normalized spelling.
 */
#include "site/generation/fileidentity.h"

#include "ProjectFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(FileIdentity, SpellingsAndLinksOfOneFileAreOne) {
    TempFolder folder;
    folder.Write("texts/page.txt", "text");
    boost::filesystem::create_symlink(folder.Path("texts/page.txt"), folder.Path("link.txt"));
    boost::filesystem::create_hard_link(folder.Path("texts/page.txt"), folder.Path("hard.txt"));
    const std::string page = FileIdentity(folder.Path("texts/page.txt"));
    EXPECT_EQ(FileIdentity(folder.Path("texts/../texts/./page.txt")), page);
    EXPECT_EQ(FileIdentity(folder.Path("link.txt")), page);
    EXPECT_EQ(FileIdentity(folder.Path("hard.txt")), page);
    folder.Write("other.txt", "text");
    EXPECT_NE(FileIdentity(folder.Path("other.txt")), page);
}

TEST(FileIdentity, FilesNotThereCompareByTheirNormalizedPaths) {
    TempFolder folder;
    EXPECT_EQ(FileIdentity(folder.Path("out/../out/new.html")), FileIdentity(folder.Path("out/new.html")));
    EXPECT_NE(FileIdentity(folder.Path("out/new.html")), FileIdentity(folder.Path("out/old.html")));
    // Once new.html exists it is compared by identity, while old.html is still missing, so the two
    // keys must stay apart.
    folder.Write("out/new.html", "");
    EXPECT_NE(FileIdentity(folder.Path("out/new.html")), FileIdentity(folder.Path("out/old.html")));
}

} // namespace

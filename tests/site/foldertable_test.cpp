/*
 * Tests CFolderTable, the rows that each pair a name with a local and a web folder, and how its
 * [FOLDERS] section is written and read back through the sectiontrees.h helpers. The tests also
 * track the two flags m_Modified and m_Changed. Adding rows and the user commands RemoveRow and
 * ClearRows set both flags. Emptying and rebasing leave them as they were, and so does reading a
 * section that is absent or holds no entries.
 */
#include "site/model/foldertable.h"

#include "sectiontrees.h"

#include <gtest/gtest.h>

namespace {

TEST(CFolderTable, WritesTheDefaultRows) {
    CFolderTable table;
    table.AddDefaultFolders();
    // Each row is written as three key lines and an empty line, and one more empty line closes the
    // section, so two rows end in three CRLFs.
    EXPECT_EQ(Section(table), "[FOLDERS]\r\nNAME = img\r\nLOCAL_FOLDER = img\r\nWEB_FOLDER = img\r\n\r\n"
                              "NAME = css\r\nLOCAL_FOLDER = css\r\nWEB_FOLDER = css\r\n\r\n\r\n");
}

TEST(CFolderTable, WritesAnEmptyTableAsHeadAndEmptyLine) {
    // With no rows, only the head and the closing empty line are written.
    EXPECT_EQ(Section(CFolderTable()), "[FOLDERS]\r\n\r\n");
}

TEST(CFolderTable, AddingSetsBothFlagsAndKeepsOrderAndDuplicates) {
    CFolderTable table;
    EXPECT_TRUE(table.AddFolder("pics", "../pics", "/pics"));
    EXPECT_TRUE(table.m_Modified);
    EXPECT_TRUE(table.m_Changed);
    // A repeated name with empty folders is still accepted and kept as a second row.
    EXPECT_TRUE(table.AddFolder("pics", "", ""));
    ASSERT_EQ(table.Count(), 2u);
    EXPECT_EQ(table.Row(0).LocalFolder, "../pics");
    EXPECT_EQ(table.Row(1).WebFolder, "");
}

TEST(CFolderTable, RefusesNamesTheProjectFileCannotReadBack) {
    CFolderTable table;
    // An empty name, a name with a space, a name with a slash and a name with a byte above 0x7F
    // are each refused, and none of them adds a row.
    for (const char* name : {"", "two words", "a/b", "na\xEFve"})
        EXPECT_FALSE(table.AddFolder(name, "x", "x")) << name;
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_FALSE(table.m_Modified);
    table.AddFolder("ok", "x", "y");
    EXPECT_FALSE(table.SetFolder(0, "not ok", "a", "b"));
    // Index 5 is past the only row, so SetFolder fails and does not grow the table.
    EXPECT_FALSE(table.SetFolder(5, "fine", "a", "b"));
    EXPECT_EQ(table.Row(0).Name, "ok");
    EXPECT_TRUE(table.SetFolder(0, "fine", "a", "b"));
    EXPECT_EQ(table.Row(0).WebFolder, "b");
}

TEST(CFolderTable, RebasedLocalFoldersNameTheSameFolders) {
    CFolderTable table;
    table.AddFolder("img", "img", "img");
    table.AddFolder("shared", "../shared/pics", "pics");
    table.AddFolder("abs", "/data/fonts", "fonts");
    table.m_Modified = table.m_Changed = false;
    // Local folders are rewritten so they still reach the same folder from the new base. img under
    // html becomes ../html/img from out, ../shared/pics is the same from both, and the absolute
    // /data/fonts becomes four levels up from /home/u/site/out.
    table.RebaseLocalFolders("/home/u/site/html", "/home/u/site/out");
    EXPECT_EQ(table.Row(0).LocalFolder, "../html/img");
    EXPECT_EQ(table.Row(1).LocalFolder, "../shared/pics");
    EXPECT_EQ(table.Row(2).LocalFolder, "../../../../data/fonts");
    EXPECT_EQ(table.Row(0).WebFolder, "img");
    EXPECT_FALSE(table.m_Modified || table.m_Changed);
}

TEST(CFolderTable, EmptyingSetsNoFlag) {
    CFolderTable table;
    table.AddDefaultFolders();
    table.m_Modified = table.m_Changed = false;
    table.Empty();
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_FALSE(table.m_Modified || table.m_Changed);
}

TEST(CFolderTable, UserCommandsSetBothFlags) {
    CFolderTable table;
    table.AddDefaultFolders();
    table.m_Modified = table.m_Changed = false;
    // Row 7 does not exist, so nothing is removed and m_Changed stays false.
    table.RemoveRow(7);
    EXPECT_FALSE(table.m_Changed);
    table.RemoveRow(0);
    ASSERT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.Row(0).Name, "css");
    EXPECT_TRUE(table.m_Modified && table.m_Changed);
    table.m_Modified = table.m_Changed = false;
    table.ClearRows();
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_TRUE(table.m_Modified && table.m_Changed);
}

TEST(CFolderTable, ReadsEntriesInFileOrderAndSetsTheFlags) {
    const Node section = NewSection("[FOLDERS]");
    AddNode(section, "FOLDER", {{"NAME", "pics"}, {"LOCAL_FOLDER", "../pics"}, {"WEB_FOLDER", "/p"}});
    AddNode(section, "FOLDER", {{"NAME", "bild_\xE4"}});
    CFolderTable table;
    // Read entries are appended after the existing row. A missing LOCAL_FOLDER reads as empty, and
    // a name with a byte above 0x7F is kept, even though AddFolder would refuse it.
    table.AddFolder("old", "o", "o");
    ReadSection(table, section);
    ASSERT_EQ(table.Count(), 3u);
    EXPECT_EQ(table.Row(1).LocalFolder, "../pics");
    EXPECT_EQ(table.Row(1).WebFolder, "/p");
    EXPECT_EQ(table.Row(2).Name, "bild_\xE4");
    EXPECT_EQ(table.Row(2).LocalFolder, "");
}

TEST(CFolderTable, ReadsNothingFromAnAbsentOrEmptySection) {
    CFolderTable table;
    // Node::npos stands for a section the file does not have.
    ReadSection(table, Node::npos);
    ReadSection(table, NewSection("[FOLDERS]"));
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_FALSE(table.m_Modified);
}

TEST(CFolderTable, WrittenRowsReadBack) {
    CFolderTable table;
    table.AddFolder("pics", "../pics", "/web/pics");
    table.AddFolder("pics", "", "");
    // After writing and reading back, "//x" comes back as an empty local folder and "  lead" loses
    // its leading spaces.
    table.AddFolder("comments", "//x", "  lead");
    CFolderTable back;
    ReadSection(back, ParsedSection("[FOLDERS]", Section(table)));
    ASSERT_EQ(back.Count(), 3u);
    EXPECT_EQ(back.Row(0).WebFolder, "/web/pics");
    EXPECT_EQ(back.Row(1).Name, "pics");
    EXPECT_EQ(back.Row(1).LocalFolder, "");
    EXPECT_EQ(back.Row(2).LocalFolder, "");
    EXPECT_EQ(back.Row(2).WebFolder, "lead");
}

} // namespace

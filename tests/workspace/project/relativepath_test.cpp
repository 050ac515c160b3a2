/*
 * Tests ToRelativePath against the project's relative base folder. A path it can make relative
 * comes back relative with no message, and one it cannot is returned unchanged with one error
 * message.
 */
#include "workspace/project/relativepath.h"

#include "tests/site/fakedialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(ToRelativePath, ReportsAPathThatCannotBeMadeRelativeAndKeepsIt) {
    CProjectState project;
    project.m_RelBaseDir = "/home/u/site";
    CFakeDialogs dialogs;
    EXPECT_EQ(ToRelativePath(project, "texts/a.txt", dialogs), "texts/a.txt");
    ASSERT_EQ(dialogs.m_Shown.size(), 1u);
    EXPECT_EQ(dialogs.m_Shown[0].kind, "message");
    EXPECT_EQ(dialogs.m_Shown[0].text,
              "Cannot generate the relative path from \"texts/a.txt\" to \"/home/u/site\"");
    EXPECT_EQ(dialogs.m_Shown[0].caption, "Error");
}

TEST(ToRelativePath, ReportsNothingForAPathMadeRelative) {
    CProjectState project;
    project.m_RelBaseDir = "/home/u/site";
    CFakeDialogs dialogs;
    // From /home/u/site, the path goes up one folder to /home/u and then down into texts/a.txt.
    EXPECT_EQ(ToRelativePath(project, "/home/u/texts/a.txt", dialogs), "../texts/a.txt");
    EXPECT_TRUE(dialogs.m_Shown.empty());
}

} // namespace

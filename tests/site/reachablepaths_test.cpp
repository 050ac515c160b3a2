/*
 * Checks IsReachable over a table of base folders and paths. Plain relative, parent-relative and
 * rooted paths are reachable. Paths that name a drive or a server are not, and neither are
 * relative paths whose base is empty, relative, or itself on a drive or a server.
 */
#include "site/model/reachablepaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ReachablePaths, DrivesServersAndRelativePathsWithoutAFolderAreNot) {
    struct Case {
        std::string base, path;
        bool reachable;
    };
    // A rooted path needs no base, so it is reachable even with an empty base. A colon after one
    // leading letter marks a drive, as "c:" and "D:texts\a.txt" show, while "notes:v2.txt" stays
    // an ordinary relative name.
    const std::vector<Case> cases{{"/home/u/site", "texts/a.txt", true},
                                  {"/home/u/site", "../a.txt", true},
                                  {"/home/u/site", "/srv/a.txt", true},
                                  {"/home/u/site", "\\srv\\a.txt", true},
                                  {"/home/u/site", "notes:v2.txt", true},
                                  {"/home/u/site", "C:\\site", false},
                                  {"/home/u/site", "c:", false},
                                  {"/home/u/site", "D:texts\\a.txt", false},
                                  {"/home/u/site", "\\\\server\\share", false},
                                  {"/home/u/site", "//server/share/a.txt", false},
                                  {"", "texts/a.txt", false},
                                  {"", "/srv/a.txt", true},
                                  {"site", "texts/a.txt", false},
                                  {"C:\\site", "texts/a.txt", false},
                                  {"\\\\server\\site", "texts/a.txt", false}};
    for (const Case& c : cases) {
        // A fresh project for each row keeps a base from an earlier row from carrying over.
        CProjectState project;
        project.m_AbsBaseDir = c.base;
        EXPECT_EQ(IsReachable(project, c.path), c.reachable) << c.base << " | " << c.path;
    }
}

} // namespace

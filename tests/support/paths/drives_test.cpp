/*
 * Runs the path helpers on case tables. CFileSystem splits off a drive and judges whether a path
 * is absolute, and IsUnreachablePath is checked beside it. GetRelativePath and GetAbsolutePath
 * convert against a base. GetRelativePath throws a localized CWhatError for a path that is not
 * absolute. The last test checks that GetAbsolutePath undoes GetRelativePath.
 */
#include "support/paths/drives.h"
#include "support/res/texts.h"
#include "support/whaterror.h"

#include <gtest/gtest.h>

// A drive is a single letter and colon, or a server name after two separators with backslashes
// turned into slashes, and any path with a drive counts as unreachable. A letter drive is never
// absolute while a server path is. Three leading separators give no drive. "ab:" and "notes:" are
// no drives, as the colon must follow exactly one letter.
TEST(CFileSystem, DriveAbsolutenessAndReach) {
    struct Case {
        std::string path, drive;
        bool absolute;
    };
    const Case cases[] = {
        {"C:\\x\\y.txt", "C:", false},
        {"C:", "C:", false},
        {"C:x", "C:", false},
        {"\\\\server\\share\\x", "//server", true},
        {"\\\\server", "//server", true},
        {"\\x", "", true},
        {"/x/y", "", true},
        {"x\\y", "", false},
        {"/a:b", "", true},
        {"", "", false},
        {"///x", "", true},
        {"\\\\", "//", true},
        {"/\\", "//", true},
        {"\\\\\\", "", true},
        {"notes:v2.txt", "", false},
        {"ab:\\x", "", false},
        {"c:", "c:", false},
    };
    for (const Case& c : cases) {
        CFileSystem path(c.path);
        EXPECT_EQ(path.GetDrive(), c.drive) << c.path;
        EXPECT_EQ(path.IsAbsPath(), c.absolute) << c.path;
        EXPECT_EQ(IsUnreachablePath(c.path), !c.drive.empty()) << c.path;
    }
}

// A base that is relative, empty or a letter drive gives the path back as it came. A server base
// relates only paths on that server: "/a/b" comes back unchanged, while "//srv/y/z" becomes
// "../y/z".
TEST(GetRelativePath, Cases) {
    struct Case {
        std::string base, path, result;
    };
    const Case cases[] = {
        {"/web", "/web/a.txt", "a.txt"},
        {"/web/site", "/web/pages/a.txt", "../pages/a.txt"},
        {"\\web\\site", "/web/site/x/a.txt", "x/a.txt"},
        {"/web", "/web", "."},
        {"web", "/a", "/a"},
        {"", "/a", "/a"},
        {"C:\\web", "/a", "/a"},
        {"//srv/x", "/a/b", "/a/b"},
        {"//srv/x", "//srv/y/z", "../y/z"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetRelativePath(c.base, c.path), c.result) << c.path << " from " << c.base;
}

// Both messages put the path first and the base second, and an empty or drive-letter path counts
// as not absolute. The language is restored at the end so later tests run in the one they started
// with.
TEST(GetRelativePath, PathNotAbsoluteThrowsLocalizedText) {
    ELanguage saved = g_eLanguage;
    struct Case {
        ELanguage language;
        std::string path, message;
    };
    const Case cases[] = {
        {eEnglish, "a.txt", "Cannot generate the relative path from \"a.txt\" to \"/web\""},
        {eEnglish, "C:\\web\\a.txt", "Cannot generate the relative path from \"C:\\web\\a.txt\" to \"/web\""},
        {eGerman, "", "Der relative Pfad von \"\" zu \"/web\" kann nicht generiert werden"},
    };
    for (const Case& c : cases) {
        g_eLanguage = c.language;
        try {
            GetRelativePath("/web", c.path);
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const CWhatError& xe) {
            EXPECT_EQ(std::string(xe.what()), c.message);
        }
    }
    g_eLanguage = saved;
}

// A path with a drive or a server prefix comes back as given, backslashes and all. One starting
// with a single backslash is rooted and gets slashes. A relative path joins the base, with '..'
// resolved but '.' kept, and a colon inside a name is no drive.
TEST(GetAbsolutePath, Cases) {
    struct Case {
        std::string base, path, result;
    };
    const Case cases[] = {
        {"/web", "C:x", "C:x"},
        {"/web", "/x", "/x"},
        {"/web", "\\x", "/x"},
        {"/web", "\\x\\y.txt", "/x/y.txt"},
        {"/web", "\\\\srv\\x", "\\\\srv\\x"},
        {"\\web\\site\\", "", "/web/site"},
        {"/web/site", "../img/a.png", "/web/img/a.png"},
        {"/web/site", "..\\img\\a.png", "/web/img/a.png"},
        {"/web", ".", "/web/."},
        {"", "a/b", "a/b"},
        {"/web", "notes:v2.txt", "/web/notes:v2.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetAbsolutePath(c.base, c.path), c.result) << c.path << " against " << c.base;
}

// GetAbsolutePath loses the trailing slash of "/web/site/sub/", so the expected value has trailing
// slashes cut. "/other/x" checks the round trip for a path outside the base.
TEST(GetAbsolutePath, UndoesGetRelativePath) {
    const std::string base = "/web/site";
    for (std::string path : {"/web/site/a.txt", "/web/img/x.png", "/other/x", "/web/site/sub/"})
        EXPECT_EQ(GetAbsolutePath(base, GetRelativePath(base, path)),
                  path.substr(0, path.find_last_not_of('/') + 1));
}

/*
 * Checks Abs2Rel, Rel2Abs and PlainPath against tables of path, base and expected result, and
 * checks that a path 200 folders deep converts whole. The cases pin down the rules the code keeps.
 * Backslashes become slashes, and doubled and trailing slashes drop. Abs2Rel compares names by
 * case and resolves dot segments on both sides. Rel2Abs takes leading '..' off the base but
 * otherwise keeps dot segments. PlainPath removes them.
 */
#include "support/paths/components.h"

#include <gtest/gtest.h>

namespace {
struct PathCase {
    std::string path, base, result;
};
} // namespace

// Drive letters compare by case as well: C: and c: differ, so the result climbs two folders out of
// "c:/web" and then names the whole converted path. A '..' above the root stays at the root, so
// "/../a" from "/b" is "../a".
TEST(Abs2Rel, Cases) {
    const PathCase cases[] = {
        {"/web/pages/a.txt", "/web/site", "../pages/a.txt"},
        {"/web", "/web/site/x", "../.."},
        {"/p/s/f.txt", "/q/s", "../../p/s/f.txt"},
        {"\\web\\pages\\a.txt", "/web/site/", "../pages/a.txt"},
        {"/web/site/a.txt", "/web/site", "a.txt"},
        {"/web//site/", "/web/site", "."},
        {"/Web/a", "/web", "../Web/a"},
        {"C:\\web\\pages\\a.txt", "C:\\web\\site", "../pages/a.txt"},
        {"C:\\web\\a.txt", "c:\\web", "../../C:/web/a.txt"},
        {"/a/c", "/a/b/..", "c"},
        {"/a/b/c", "/a/./b", "c"},
        {"/h/site/a.txt", "/h/proj/../site/", "a.txt"},
        {"/a/b/../c", "/a/b", "../c"},
        {"/a/./b", "/a/b/.", "."},
        {"/../a", "/b", "../a"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(Abs2Rel(c.path, c.base), c.result) << c.path << " from " << c.base;
}

// Each leading '..' removes the base's last name, so "../img/a.png" against "/web/site" drops
// "site". Once the base runs out, '..' stays: against "C:\a" the three '..' remove "a", then "C:",
// leaving "../x". Against "/" they vanish. A path starting with "./", or a base ending in '..', is
// joined unchanged.
TEST(Rel2Abs, Cases) {
    const PathCase cases[] = {
        {"../img/a.png", "/web/site", "/web/img/a.png"},
        {"..\\img\\a.png", "C:\\web\\site", "C:/web/img/a.png"},
        {"..\\..\\..\\x", "C:\\a", "../x"},
        {".\\x", "C:\\a", "C:/a/./x"},
        {"../../x", "/a", "/x"},
        {"", "\\web\\site\\", "/web/site"},
        {"", "/", "/"},
        {"x", "//srv/share", "//srv/share/x"},
        {"x/y", "", "x/y"},
        {"a//b/", "/web", "/web/a/b"},
        {"../y", "/h/site/..", "/h/site/../../y"},
        {"./../x", "/a", "/a/./../x"},
        {"../../y", "../x", "../../y"},
        {"../../y", "/", "/y"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(Rel2Abs(c.path, c.base), c.result) << c.path << " against " << c.base;
}

// Dot segments go. A '..' removes the name before it and is dropped at the root, while a leading
// '..' of a relative path stays. A leading "//" survives, and "./" shrinks to ".".
TEST(PlainPath, Cases) {
    const std::pair<const char*, const char*> cases[] = {
        {"/web/./layout.html", "/web/layout.html"},
        {"/a/./../x", "/x"},
        {"/h/site/../../y", "/y"},
        {"/../a", "/a"},
        {"\\web\\.\\a.txt", "/web/a.txt"},
        {"//srv/share/./x", "//srv/share/x"},
        {"/web//site/", "/web/site"},
        {"../x/./y", "../x/y"},
        {"./", "."},
        {"/", "/"},
    };
    for (const auto& [path, plain] : cases)
        EXPECT_EQ(PlainPath(path), plain) << path;
}

// The base is 1890 characters long: 200 times "/folder" plus 490 digits. Both directions must
// handle it without cutting.
TEST(Rel2Abs, LongPathsAreWhole) {
    std::string deep;
    for (int i = 0; i < 200; ++i)
        deep += "/folder" + std::to_string(i);
    EXPECT_EQ(Rel2Abs("../x", deep), deep.substr(0, deep.rfind('/')) + "/x");
    EXPECT_EQ(Abs2Rel(deep + "/a.txt", deep), "a.txt");
}

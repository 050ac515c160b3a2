/*
 * Checks CheckLocalFolder, which decides whether a typed folder can be used with a given target
 * folder. When it cannot, it shows exactly one message through the dialogs object and returns
 * false.
 */
#include "workspace/builders/localfolder.h"

#include "tests/site/ProjectFolder.h"
#include "tests/site/fakedialogs.h"

#include <gtest/gtest.h>

namespace {

// A typed folder is taken when it exists, relative to the target folder or absolute; otherwise
// the one message says why.
TEST(CheckLocalFolder, TakesAFolderThereIsAndSaysWhyNotOtherwise) {
    TempFolder folder;
    folder.Write("site/index.html", "");
    folder.Write("assets/img/logo.png", "");
    folder.Write("Gr\xC3\xBCn/x", ""); // "Gr\xFCn" as the file system names it
    const std::string target = folder.Path("site");
    const std::string noSuch = "There is no folder of this name on the computer: ";
    const std::string unreachable = "This path cannot be reached on this system, as it names a drive or a "
                                    "server, or is relative in a website not yet saved: ";
    // Relative names resolve against the target, so the target must be absolute: an empty or
    // relative target, like a drive letter or a server path, gives the unreachable message. A
    // trailing slash and "." are accepted, and an existing file is not a folder. The typed name in
    // Windows-1252 bytes still finds the folder written in UTF-8.
    const struct {
        std::string Target, Typed;
        std::string Shown; ///< empty: taken
    } cases[] = {
        {target, "../assets/img", ""},
        {target, "../assets/img/", ""},
        {target, folder.Path("assets"), ""},
        {target, ".", ""},
        {target, "../Gr\xFCn", ""},
        {target, "", "Please type a folder on the computer, or choose one with \"...\"."},
        {target, " \t", "Please type a folder on the computer, or choose one with \"...\"."},
        {target, "../assets/missing", noSuch + folder.Path("assets/missing")},
        {target, "index.html", noSuch + folder.Path("site/index.html")},
        {target, "C:\\assets", unreachable + "C:\\assets"},
        {target, "\\\\server\\assets", unreachable + "\\\\server\\assets"},
        {"", "assets", unreachable + "assets"},
        {"site", "assets", unreachable + "assets"},
    };
    for (const auto& c : cases) {
        // A fresh dialogs object per case keeps the message count to that case alone, and the
        // ASSERT stops before the index when nothing was shown.
        CFakeDialogs dialogs;
        EXPECT_EQ(CheckLocalFolder(c.Target, c.Typed, dialogs), c.Shown.empty()) << c.Typed;
        ASSERT_EQ(dialogs.m_Shown.size(), c.Shown.empty() ? 0u : 1u) << c.Typed;
        if (!c.Shown.empty()) {
            EXPECT_EQ(dialogs.m_Shown[0].text, c.Shown);
            EXPECT_EQ(dialogs.m_Shown[0].caption, "Quillmark");
        }
    }
}

} // namespace

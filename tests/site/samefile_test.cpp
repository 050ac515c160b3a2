// Paths compared as the file system tells files apart: component by component, each in another case
// only where its folder ignores case, and a folder's rule asked only where two spellings meet.

#include "site/files/samefile.h"

#include "FolderCase.h"
#include "ProjectFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RSameCase {
    const char* added;  ///< a file added, in the folder (Windows-1252)
    const char* sought; ///< the file looked for (Windows-1252)
    bool ignoresCase;   ///< every folder ignores case
    bool found;
    std::vector<std::string> asked; ///< the folders whose rule is asked, in the folder (UTF-8)
};

// clang-format off
const RSameCase kSameCases[] = {
    {"site/Contact.html", "site/Contact.html",        true,  true,  {}},
    {"site/Contact.html", "site/./x/../Contact.html", true,  true,  {}},
    // the kernel goes no further than a folder that does not exist: its ".." leads nowhere
    {"site/Contact.html", "site/y/../Contact.html",   true,  false, {}},
    {"site/Contact.html", "site/contact.html",        false, false, {"site"}},
    {"site/Contact.html", "site/contact.html",        true,  true,  {"site"}},
    {"site/Contact.html", "Site/Contact.html",        false, false, {""}},
    {"site/Contact.html", "Site/Contact.html",        true,  true,  {""}},
    {"site/Contact.HTML", "SITE/contact.html",        true,  true,  {"", "SITE"}},
    {"site/Contact.html", "sites/Contact.html",       true,  false, {}},
    {"texts/\xC4pfel.txt", "TEXTS/\xE4pfel.txt", true,  true,  {"", "TEXTS"}}, // Äpfel, äpfel
    // "greek" links to a folder whose name Windows-1252 cannot hold (Omega): the names in it fold
    {"greek/\xC4pfel.txt", "greek/\xE4pfel.txt", true,  true,  {"\xCE\xA9"}},
};
// clang-format on

TEST(FileNames, APathInAnotherCaseIsOneFileWhereEachFolderThatDiffersIgnoresCase) {
    const TempFolder folder;
    boost::filesystem::create_directories(folder.Path("site/x"));
    boost::filesystem::create_directory(folder.Path("\xCE\xA9"));
    boost::filesystem::create_directory_symlink(folder.Path("\xCE\xA9"), folder.Path("greek"));
    for (const RSameCase& c : kSameCases) {
        SCOPED_TRACE(std::string(c.added) + " | " + c.sought);
        FakeFolderCase folderCase;
        folderCase.m_Ignores = c.ignoresCase;
        CHeldFolders held;
        CNormalPaths normal(folderCase, held);
        CFileNames names(normal);
        names.Add(normal(folder.Path(c.added)));
        EXPECT_EQ(names.Contains(normal(folder.Path(c.sought))), c.found);
        std::vector<std::string> asked;
        for (const std::string& name : c.asked)
            asked.push_back(name.empty() ? folder.Path() : folder.Path(name));
        EXPECT_EQ(folderCase.m_Asked, asked);
    }
}

} // namespace

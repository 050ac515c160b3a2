// The case rule of folders: the probe that asks a folder, the folding of names, and a whole run on
// a real folder that ignores case, where the machine can mount one.

#include "site/files/foldercase.h"
#include "site/generation/sitegenerator.h"

#include "ExfatFolder.h"
#include "GenerationHost.h"
#include "ProjectFolder.h"

#include <gtest/gtest.h>

#include <locale.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = boost::filesystem;

TEST(FoldedName, FoldsTheLettersWindows1252Holds) {
    const std::pair<const char*, const char*> cases[] = {
        {"News.HTML", "news.html"},
        {"\xC3\x84pfel-\xC3\x89T\xC3\x89", "\xC3\xA4pfel-\xC3\xA9t\xC3\xA9"},     // Äpfel-ÉTÉ
        {"\xC5\xA0\xC5\x92\xC5\xBD\xC5\xB8", "\xC5\xA1\xC5\x93\xC5\xBE\xC3\xBF"}, // ŠŒŽŸ
        {"Stra\xC3\x9F"
         "e \xC3\x97",
         "stra\xC3\x9F"
         "e \xC3\x97"}, // ß and × stay
    };
    for (const auto& [name, folded] : cases)
        EXPECT_EQ(FoldedName(name), folded) << name;
}

// A name Windows-1252 cannot hold is folded as a folder that ignores case compares it: every
// letter, through its upper case; in a name that is no UTF-8 only A-Z.
TEST(FoldedName, FoldsEveryLetterOfANameWindows1252CannotHold) {
    if (locale_t unicode = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{}))
        ::freelocale(unicode);
    else
        GTEST_SKIP() << "the system has no locale C.UTF-8, whose case mappings the folding uses";
    const std::pair<const char*, const char*> cases[] = {
        {"\xCE\xA9mega", "\xCF\x89mega"},                                 // Ωmega
        {"\xCF\x89MEGA", "\xCF\x89mega"},                                 // ωMEGA
        {"\xCE\x91X.txt", "\xCE\xB1x.txt"},                               // ΑX.txt
        {"\xC5\x81ODZ", "\xC5\x82odz"},                                   // ŁODZ
        {"\xD0\x96\xD0\xA3\xD0\x9A.txt", "\xD0\xB6\xD1\x83\xD0\xBA.txt"}, // ЖУК.txt
        {"\xCF\x83\xCE\xBF\xCF\x86\xCE\xBF\xCF\x82", "\xCF\x83\xCE\xBF\xCF\x86\xCE\xBF\xCF\x83"}, // σοφος
        {"\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x9F\xCE\xA3", "\xCF\x83\xCE\xBF\xCF\x86\xCE\xBF\xCF\x83"}, // ΣΟΦΟΣ
        {"\xF0\x90\x90\x80X\xE2\x82\xAC", "\xF0\x90\x90\xA8x\xE2\x82\xAC"},                       // 𐐀X€
        {"\xFFXY\xCE\xA9", "\xFFxy\xCE\xA9"},                                                     // no UTF-8
    };
    for (const auto& [name, folded] : cases)
        EXPECT_EQ(FoldedName(name), folded) << name;
}

TEST(ProbedFolderCase, AFolderOfThisSystemKeepsCaseAndTheProbeLeavesNothing) {
    TempFolder folder;
    EXPECT_FALSE(CProbedFolderCase().IgnoresCase(folder.Path()));
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(ProbedFolderCase, AFolderThatCannotBeProbedIsTakenToIgnoreCase) {
    TempFolder folder;
    EXPECT_TRUE(CProbedFolderCase().IgnoresCase(folder.Path("missing")));
}

/// A site kept on the stick, its layout elsewhere, with an HTML page per title and text file,
/// each text holding "<body>TITLE</body>".
void StickSite(CProjectState& xProject, const ExfatFolder& xStick, const TempFolder& xLayout,
               const std::string& xTarget, const std::vector<std::pair<std::string, std::string>>& xPages) {
    xLayout.Write("layout.tpl", "<title><!-- ### PAGE TITLE ### --></title><!-- ### CONTENT ### -->");
    xProject.m_AbsBaseDir = xStick.Path();
    auto site = std::make_unique<CWebSite>("Site");
    site->LayoutFile = xLayout.Path("layout.tpl");
    site->TargetDirectory = xTarget;
    CPageNode& root = xProject.m_Pages.SetSite(std::move(site));
    for (const auto& [title, text] : xPages) {
        AddPage(xProject, root, title, text, true);
        xStick.Write(text, "<body>" + title + "</body>");
    }
}

// A site kept on a USB stick: a hand-written page in the target folder whose output has its name
// in another case, and two pages whose outputs differ in case only.
TEST(CaseIgnoringFolder, TheRunRefusesWhatWouldBeOneFile) {
    const ExfatFolder stick;
    if (!stick.Reason().empty()) GTEST_SKIP() << "no folder that ignores case: " << stick.Reason();
    EXPECT_TRUE(CProbedFolderCase().IgnoresCase(stick.Path()));
    EXPECT_TRUE(fs::is_empty(stick.Path())) << "the probe is gone";

    const TempFolder layout;
    CProjectState project;
    StickSite(
        project, stick, layout, "site",
        {{"News", "texts/News.htm"}, {"Old news", "archive/news.htm"}, {"Contact", "site/Contact.HTML"}});
    FakeHost host;
    TStringWeaver weaver(host.m_Pump, host.m_Notifier);
    EXPECT_FALSE(CSiteGenerator(project, host.Host(), weaver).CreateWebSite());

    EXPECT_EQ(
        host.m_Dialogs.m_Shown,
        (std::vector<std::string>{
            "Quillmark: " + stick.Path("site/news.html") +
                " could not be created, as another page was already written to it!",
            "Quillmark: " + stick.Path("site/Contact.html") +
                " could not be created, as it's the source file!",
            "Quillmark: Not every page was written. Pages written: 1, failed: 2, not attempted because the "
            "run stopped: 0"}));
    EXPECT_EQ(stick.Read("site/Contact.HTML"), "<body>Contact</body>");
    EXPECT_EQ(stick.Read("site/NEWS.HTML"), "<title>News</title>News");
}

// FUSE numbers each spelling of a folder on the stick as a folder of its own: a target folder spelled
// otherwise than the folder of a page's text is still that folder.
TEST(CaseIgnoringFolder, TheRunRefusesASourceInTheTargetFolderSpelledOtherwise) {
    const ExfatFolder stick;
    if (!stick.Reason().empty()) GTEST_SKIP() << "no folder that ignores case: " << stick.Reason();
    const std::pair<std::string, std::string> cases[] = {{"Site", "site/Contact.HTML"},
                                                         {"TEXTS", "texts/contact.html"}};
    for (const auto& [target, text] : cases) {
        SCOPED_TRACE(target + " | " + text);
        const TempFolder layout;
        CProjectState project;
        StickSite(project, stick, layout, target, {{"Home", "home.htm"}, {"Contact", text}});
        FakeHost host;
        TStringWeaver weaver(host.m_Pump, host.m_Notifier);
        EXPECT_FALSE(CSiteGenerator(project, host.Host(), weaver).CreateWebSite());
        const std::string output = target + "/" + fs::path(text).stem().string() + ".html";
        EXPECT_EQ(host.m_Dialogs.m_Shown,
                  (std::vector<std::string>{
                      "Quillmark: " + stick.Path(output) + " could not be created, as it's the source file!",
                      "Quillmark: Not every page was written. Pages written: 1, failed: 1, not attempted "
                      "because the run stopped: 0"}));
        EXPECT_EQ(stick.Read(text), "<body>Contact</body>");
    }
}

// Folders named in letters Windows-1252 cannot hold reach a project through links only: here the
// folder of the texts and the target folder are one folder of the stick, spelled in Greek capital
// and small letters, which the stick takes for one as it takes any letter in another case.
TEST(CaseIgnoringFolder, TheRunRefusesASourceInAFolderNamedBeyondWindows1252) {
    const ExfatFolder stick;
    if (!stick.Reason().empty()) GTEST_SKIP() << "no folder that ignores case: " << stick.Reason();
    stick.Write("\xCE\xA9mega/home.htm", "<body>Home</body>"); // Ωmega
    stick.Write("\xCE\xA9mega/contact.html", "<body>Contact</body>");
    const TempFolder folder;
    fs::create_directory_symlink(stick.Path("\xCE\xA9mega"), folder.Path("texts"));
    fs::create_directory_symlink(stick.Path("\xCF\x89mega"), folder.Path("site")); // ωmega
    folder.Write("layout.tpl", "<title><!-- ### PAGE TITLE ### --></title><!-- ### CONTENT ### -->");
    CProjectState project;
    project.m_AbsBaseDir = folder.Path();
    auto site = std::make_unique<CWebSite>("Site");
    site->LayoutFile = "layout.tpl";
    site->TargetDirectory = "site";
    CPageNode& root = project.m_Pages.SetSite(std::move(site));
    AddPage(project, root, "Home", "texts/home.htm", true);
    AddPage(project, root, "Contact", "texts/contact.html", true);
    FakeHost host;
    TStringWeaver weaver(host.m_Pump, host.m_Notifier);
    EXPECT_FALSE(CSiteGenerator(project, host.Host(), weaver).CreateWebSite());
    EXPECT_EQ(host.m_Dialogs.m_Shown,
              (std::vector<std::string>{
                  "Quillmark: " + folder.Path("site/contact.html") +
                      " could not be created, as it's the source file!",
                  "Quillmark: Not every page was written. Pages written: 1, failed: 1, not attempted "
                  "because the run stopped: 0"}));
    EXPECT_EQ(stick.Read("\xCE\xA9mega/contact.html"), "<body>Contact</body>");
}

} // namespace

// The case rule of folders: the probe that asks a folder, the folding of names, and a whole run on
// a real folder that ignores case, where the machine can mount one.

#include "site/generation/foldercase.h"
#include "site/generation/sitegenerator.h"

#include "GenerationHost.h"
#include "ProjectFolder.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = boost::filesystem;

bool Succeeds(const std::string& xCommand) {
    return std::system(("{ " + xCommand + "; } >/dev/null 2>&1").c_str()) == 0;
}

/// The first line xCommand prints; empty when it fails.
std::string FirstLine(const std::string& xCommand) {
    FILE* pipe = ::popen((xCommand + " 2>/dev/null").c_str(), "r");
    if (!pipe) return "";
    char line[256] = "";
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    const bool ok = ::pclose(pipe) == 0 && read;
    std::string text = ok ? line : "";
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

/// An exFAT image of a few megabytes on a loop device, mounted through FUSE (exfat-fuse): a folder
/// that ignores case as a USB stick does. Where the machine cannot mount it, Reason() says why.
class ExfatFolder {
public:
    ExfatFolder() {
        const std::string image = m_Temp.Path("stick.img"), mount = m_Temp.Path("stick");
        if (::geteuid() != 0) {
            m_Reason = "mounting needs root";
        } else if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            m_Reason = "no /dev/fuse";
        } else if (!Succeeds("command -v mkfs.exfat && command -v mount.exfat-fuse && command -v losetup")) {
            m_Reason = "mkfs.exfat, mount.exfat-fuse or losetup is missing (packages exfatprogs, exfat-fuse)";
        } else if (!Succeeds("truncate -s 8M " + image) || !Succeeds("mkfs.exfat " + image)) {
            m_Reason = "mkfs.exfat failed";
        } else if ((m_Loop = FirstLine("losetup -f --show " + image)).empty()) {
            m_Reason = "no loop device";
        } else if (!fs::create_directory(mount) || !Succeeds("mount.exfat-fuse " + m_Loop + " " + mount)) {
            m_Reason = "mount.exfat-fuse failed";
        }
    }
    ~ExfatFolder() {
        if (m_Reason.empty()) Succeeds("umount " + Path());
        if (!m_Loop.empty()) Succeeds("losetup -d " + m_Loop);
    }
    ExfatFolder(const ExfatFolder&) = delete;
    ExfatFolder& operator=(const ExfatFolder&) = delete;

    /// Why the folder is not there; empty when it is.
    const std::string& Reason() const { return m_Reason; }
    std::string Path(const std::string& xName = "") const { return m_Temp.Path("stick/" + xName); }
    void Write(const std::string& xName, const std::string& xText) const {
        m_Temp.Write("stick/" + xName, xText);
    }
    std::string Read(const std::string& xName) const { return m_Temp.Read("stick/" + xName); }

private:
    TempFolder m_Temp; ///< the image and the mount point
    std::string m_Loop;
    std::string m_Reason;
};

TEST(FoldedName, FoldsTheLettersWindows1252Holds) {
    const std::pair<const char*, const char*> cases[] = {
        {"News.HTML", "news.html"},
        {"\xC3\x84pfel-\xC3\x89T\xC3\x89", "\xC3\xA4pfel-\xC3\xA9t\xC3\xA9"},     // Äpfel-ÉTÉ
        {"\xC5\xA0\xC5\x92\xC5\xBD\xC5\xB8", "\xC5\xA1\xC5\x93\xC5\xBE\xC3\xBF"}, // ŠŒŽŸ
        {"Stra\xC3\x9F"
         "e \xC3\x97",
         "stra\xC3\x9F"
         "e \xC3\x97"},                     // ß and × stay
        {"\xCE\x91X.txt", "\xCE\x91x.txt"}, // beyond Windows-1252: A-Z only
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

// A site kept on a USB stick: a hand-written page in the target folder whose output has its name
// in another case, and two pages whose outputs differ in case only.
TEST(CaseIgnoringFolder, TheRunRefusesWhatWouldBeOneFile) {
    const ExfatFolder stick;
    if (!stick.Reason().empty()) GTEST_SKIP() << "no folder that ignores case: " << stick.Reason();
    EXPECT_TRUE(CProbedFolderCase().IgnoresCase(stick.Path()));
    EXPECT_TRUE(fs::is_empty(stick.Path())) << "the probe is gone";

    TempFolder layout;
    layout.Write("layout.tpl", "<title><!-- ### PAGE TITLE ### --></title><!-- ### CONTENT ### -->");
    CProjectState project;
    project.m_AbsBaseDir = stick.Path();
    auto site = std::make_unique<CWebSite>("Site");
    site->LayoutFile = layout.Path("layout.tpl");
    site->TargetDirectory = "site";
    CPageNode& root = project.m_Pages.SetSite(std::move(site));
    for (const auto& [title, text] :
         std::vector<std::pair<std::string, std::string>>{{"News", "texts/News.htm"},
                                                          {"Old news", "archive/news.htm"},
                                                          {"Contact", "site/Contact.HTML"}}) {
        AddPage(project, root, title, text, true);
        stick.Write(text, "<body>" + title + "</body>");
    }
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

} // namespace

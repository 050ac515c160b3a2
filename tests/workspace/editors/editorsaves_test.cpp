// The save commands of the four editors: which file each writes, where its save-as chooser
// starts, and what each changes in the project afterwards.

#include "editorgroupfixture.h"
#include "site/program/programtexts.h"
#include "tests/common/heldlock.h"
#include "tests/common/otherowner.h"
#include "tests/common/sharedfolder.h"
#include "tests/site/ExfatFolder.h"
#include "workspace/project/projectcommands.h"
#include "workspace/project/pumpedwait.h"

#include <gtest/gtest.h>

namespace {

enum class ESave { Layout, LayoutAs, LayoutHtml, LayoutHtmlAs, Text, TextAs, Html, HtmlAs };

struct RSaveCase {
    const char* name;
    ESave command;
    const char* written;    ///< the file written, relative to the project folder
    bool asks;              ///< the save-as chooser is shown
    bool marksProject;      ///< the project is modified afterwards
    const char* layoutFile; ///< the site's layout file afterwards
    const char* textFile;   ///< page A's text file afterwards
};

void PrintTo(const RSaveCase& xCase, std::ostream* xOut) {
    *xOut << xCase.name;
}

const RSaveCase kSaveCases[] = {
    {"Layout", ESave::Layout, "layout.tpl", false, false, "layout.tpl", "A.txt"},
    {"LayoutAs", ESave::LayoutAs, "chosen.tpl", true, true, "chosen.tpl", "A.txt"},
    {"LayoutHtml", ESave::LayoutHtml, "out/layout.html", false, false, "layout.tpl", "A.txt"},
    {"LayoutHtmlAs", ESave::LayoutHtmlAs, "chosen.html", true, false, "layout.tpl", "A.txt"},
    {"Text", ESave::Text, "A.txt", false, false, "layout.tpl", "A.txt"},
    {"TextAs", ESave::TextAs, "chosen.txt", true, true, "layout.tpl", "chosen.txt"},
    {"Html", ESave::Html, "out/A.html", false, false, "layout.tpl", "A.txt"},
    {"HtmlAs", ESave::HtmlAs, "chosen.html", true, false, "layout.tpl", "A.txt"},
};

class EditorSaves : public EditorGroupTest {
protected:
    bool Run(ESave xCommand) {
        switch (xCommand) {
        case ESave::Layout:
            return m_Group.SaveLayout();
        case ESave::LayoutAs:
            return m_Group.SaveLayoutAs();
        case ESave::LayoutHtml:
            return m_Group.SaveLayoutHtml();
        case ESave::LayoutHtmlAs:
            return m_Group.SaveLayoutHtmlAs();
        case ESave::Text:
            return m_Group.SaveText();
        case ESave::TextAs:
            return m_Group.SaveTextAs();
        case ESave::Html:
            return m_Group.SaveHtml();
        case ESave::HtmlAs:
            return m_Group.SaveHtmlAs();
        }
        return false;
    }
};

class EditorSaveCommand : public EditorSaves, public testing::WithParamInterface<RSaveCase> {};

TEST_P(EditorSaveCommand, WritesItsEditorIntoItsFile) {
    const RSaveCase& c = GetParam();
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.LoadLayoutEditor());
    ASSERT_TRUE(m_Group.LoadTextEditor());
    for (CFakeBuffer* editor : {&m_Layout, &m_LayoutHtml, &m_Text, &m_Html})
        editor->Type("+saved");
    if (c.asks) m_Window.m_Chosen = {m_Folder.Path(c.written)};

    ASSERT_TRUE(Run(c.command));
    EXPECT_NE(m_Folder.Read(c.written).find("+saved"), std::string::npos);
    EXPECT_EQ(m_Window.m_Choices.size(), c.asks ? 1u : 0u);
    EXPECT_EQ(Modified(), c.marksProject);
    EXPECT_EQ(Site().LayoutFile, c.layoutFile);
    EXPECT_EQ(Page("A").TextFile, c.textFile);
    EXPECT_EQ(m_Group.LayoutEditorFile(), c.layoutFile);
    EXPECT_EQ(m_Group.TextEditorFile(), c.textFile);
    EXPECT_EQ(m_Window.m_FileNamesShown, c.marksProject ? 1 : 0);
    EXPECT_EQ(m_LayoutHtml.m_Text, c.command == ESave::LayoutAs ? "" : "+saved")
        << "a new layout makes the layout preview stale; saving the preview keeps it";
    EXPECT_EQ(m_Html.m_Text, c.command == ESave::TextAs ? "" : "+saved");
}

INSTANTIATE_TEST_SUITE_P(Commands, EditorSaveCommand, testing::ValuesIn(kSaveCases),
                         [](const auto& xInfo) { return std::string(xInfo.param.name); });

struct RSourceCase {
    const char* name;
    ESave command;
    const char* layoutFile; ///< the site's layout, in the project folder
    const char* textFile;   ///< page A's text, in the project folder
    const char* target;     ///< the file chosen, or the file the command writes into
    bool refused;
    bool ignoresCase = false; ///< the folder is taken to ignore case, as a USB stick does
};

void PrintTo(const RSourceCase& xCase, std::ostream* xOut) {
    *xOut << xCase.name;
}

// The site "Site" is made from site.wst, its layout and the pages' texts A.txt, A1.txt, A2.txt
// and B.txt; its pages go into the project folder itself.
const RSourceCase kSourceCases[] = {
    {"LayoutHtmlOverItsLayout", ESave::LayoutHtml, "layout.html", "A.txt", "./layout.html", true},
    {"HtmlOverItsText", ESave::Html, "layout.tpl", "A.html", "./A.html", true},
    {"LayoutHtmlAsTheProject", ESave::LayoutHtmlAs, "layout.tpl", "A.txt", "site.wst", true},
    {"LayoutHtmlAsAText", ESave::LayoutHtmlAs, "layout.tpl", "A.txt", "B.txt", true},
    {"HtmlAsTheLayout", ESave::HtmlAs, "layout.tpl", "A.txt", "layout.tpl", true},
    {"HtmlAsItsText", ESave::HtmlAs, "layout.tpl", "A.txt", "A.txt", true},
    {"LayoutAsAText", ESave::LayoutAs, "layout.tpl", "A.txt", "A1.txt", true},
    {"LayoutAsTheProject", ESave::LayoutAs, "layout.tpl", "A.txt", "site.wst", true},
    {"TextAsAnotherPagesText", ESave::TextAs, "layout.tpl", "A.txt", "B.txt", true},
    {"TextAsTheLayout", ESave::TextAs, "layout.tpl", "A.txt", "layout.tpl", true},
    {"TextAsTheProject", ESave::TextAs, "layout.tpl", "A.txt", "site.wst", true},
    {"LayoutAsItsOwnFile", ESave::LayoutAs, "layout.tpl", "A.txt", "layout.tpl", false},
    {"TextAsItsOwnFile", ESave::TextAs, "layout.tpl", "A.txt", "A.txt", false},
    {"TextAsANewFile", ESave::TextAs, "layout.tpl", "A.txt", "new.txt", false},
    {"HtmlOverItsTextInAnotherCase", ESave::Html, "layout.tpl", "A.HTML", "A.html", true, true},
    {"TextAsAnotherPagesTextInAnotherCase", ESave::TextAs, "layout.tpl", "A.txt", "b.TXT", true, true},
    {"LayoutHtmlAsTheProjectInAnotherCase", ESave::LayoutHtmlAs, "layout.tpl", "A.txt", "Site.WST", true,
     true},
    {"HtmlAsATextInAFolderInAnotherCase", ESave::HtmlAs, "layout.tpl", "texts/A.txt", "TEXTS/A.txt", true,
     true},
    {"LayoutAsATextInAnotherCaseThroughout", ESave::LayoutAs, "layout.tpl", "texts/A.txt", "Texts/a.TXT",
     true, true},
    {"TextAsItsOwnFileInAnotherCase", ESave::TextAs, "layout.tpl", "A.txt", "a.TXT", false, true},
    {"TextAsAnotherPagesTextWhereCaseCounts", ESave::TextAs, "layout.tpl", "A.txt", "b.TXT", false, false},
};

class EditorSaveOverSource : public EditorSaves, public testing::WithParamInterface<RSourceCase> {};

TEST_P(EditorSaveOverSource, NeverWritesOverAFileTheProjectIsMadeFromButItsOwn) {
    const RSourceCase& c = GetParam();
    m_FolderCase.m_Ignores = c.ignoresCase;
    m_Open.m_Project.m_ProjectFile = m_Folder.Path("site.wst");
    m_Folder.Write("site.wst", "the project");
    Site().TargetDirectory = ".";
    Site().LayoutFile = c.layoutFile;
    Page("A").TextFile = c.textFile;
    m_Folder.Write(c.layoutFile, kLayout);
    m_Folder.Write(c.textFile, "A text\r\n");
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.LoadLayoutEditor());
    ASSERT_TRUE(m_Group.LoadTextEditor());
    for (CFakeBuffer* editor : {&m_Layout, &m_LayoutHtml, &m_Text, &m_Html})
        editor->Type("+saved");
    m_Window.m_Chosen = {m_Folder.Path(c.target)};
    const std::string stored = m_Folder.Read(c.target);

    EXPECT_EQ(Run(c.command), !c.refused);
    if (c.refused) {
        const std::string plain =
            boost::filesystem::path(m_Folder.Path(c.target)).lexically_normal().string();
        EXPECT_EQ(Shown(), "message: " + plain + " could not be created, as it's the source file!");
        EXPECT_EQ(m_Dialogs.m_Shown.at(0).caption, "Quillmark");
        EXPECT_EQ(m_Folder.Read(c.target), stored);
        EXPECT_EQ(Site().LayoutFile, c.layoutFile);
        EXPECT_EQ(Page("A").TextFile, c.textFile);
    } else {
        EXPECT_EQ(Shown(), "");
        EXPECT_NE(m_Folder.Read(c.target).find("+saved"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, EditorSaveOverSource, testing::ValuesIn(kSourceCases),
                         [](const auto& xInfo) { return std::string(xInfo.param.name); });

// On a USB stick FUSE numbers each spelling of a folder as a folder of its own: a save into the target
// folder or the texts' folder spelled otherwise is still a save over a source, asked of the stick.
TEST_F(EditorSaves, OnAStickASaveIntoAFolderSpelledOtherwiseIsRefusedOverASource) {
    const ExfatFolder stick;
    if (!stick.Reason().empty()) GTEST_SKIP() << "no folder that ignores case: " << stick.Reason();
    CEditorGroup group{m_Open, {m_Layout, m_LayoutHtml, m_Text, m_Html}, m_Window, m_Dialogs};
    m_Open.m_Project.m_AbsBaseDir = stick.Path();
    Site().TargetDirectory = "Site";
    Page("A").TextFile = "site/A.HTML";
    Page("B").TextFile = "texts/B.txt";
    for (const char* name : {"layout.tpl", "site/A.HTML", "texts/B.txt"})
        stick.Write(name, "by hand");
    for (CFakeBuffer* editor : {&m_Layout, &m_Html})
        editor->Type("+saved");
    const std::string refused = " could not be created, as it's the source file!";

    m_Open.Select(&Node("A"));
    EXPECT_FALSE(group.SaveHtml());
    m_Window.m_Chosen = {stick.Path("Texts/b.TXT")};
    EXPECT_FALSE(group.SaveLayoutAs());
    EXPECT_EQ(Shown(), "message: " + stick.Path("Site/A.html") + refused +
                           " | message: " + stick.Path("Texts/b.TXT") + refused);
    EXPECT_EQ(stick.Read("site/A.HTML"), "by hand");
    EXPECT_EQ(stick.Read("texts/B.txt"), "by hand");
    m_Open.Select(&Node("B"));
    EXPECT_TRUE(group.SaveHtml()) << "a page's own output is no source";
    EXPECT_EQ(stick.Read("site/b.html"), "+saved");
}

// Pages bound for a target folder on a drive: the previews are not written into a file of that
// name in the current folder.
TEST_F(EditorSaves, PreviewsAreNotSavedThroughAPathWithADrive) {
    Site().TargetDirectory = "D:";
    m_Open.Select(&Node("A"));
    m_LayoutHtml.Type("layout preview");
    m_Html.Type("page preview");
    EXPECT_FALSE(Run(ESave::LayoutHtml));
    EXPECT_FALSE(Run(ESave::Html));
    const std::string refusal = "message: This path cannot be reached on this system, as it names a drive or "
                                "a server, or is relative in a website not yet saved: ";
    EXPECT_EQ(Shown(), refusal + "D:/layout.html | " + refusal + "D:/A.html");
    for (const char* name : {"D:\\layout.html", "D:\\A.html", "D:/layout.html", "D:/A.html"})
        EXPECT_FALSE(boost::filesystem::exists(name)) << name;
    EXPECT_TRUE(m_Html.IsModified());
}

// A new page's text does not exist yet, so the editor holds no file; saving it as that text
// makes it.
TEST_F(EditorSaves, ANewPagesTextIsSavedAsItsOwnFile) {
    Page("A").TextFile = "new.txt";
    m_Open.Select(&Node("A"));
    EXPECT_FALSE(m_Group.LoadTextEditor());
    m_Dialogs.m_Shown.clear();
    m_Text.Type("first words");
    m_Window.m_Chosen = {m_Folder.Path("new.txt")};
    EXPECT_TRUE(Run(ESave::Text));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(m_Folder.Read("new.txt"), "first words");
}

// A page's text owned by another user and with a second name (a hard link): the save keeps both,
// and the other name sees what was saved.
TEST_F(EditorSaves, SavingATextKeepsItsOwnerAndItsOtherName) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    const std::string text = m_Folder.Path(Page("A").TextFile);
    ASSERT_EQ(::chown(text.c_str(), kOtherOwner, kOtherGroup), 0);
    boost::filesystem::create_hard_link(text, m_Folder.Path("shared.txt"));
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.LoadTextEditor());
    m_Text.Type("+saved");
    ASSERT_TRUE(Run(ESave::Text));
    EXPECT_EQ(Shown(), "");
    EXPECT_NE(m_Folder.Read("shared.txt").find("+saved"), std::string::npos);
    const ROwnership saved = OwnershipOf(text);
    EXPECT_EQ(saved.owner, kOtherOwner);
    EXPECT_EQ(saved.group, kOtherGroup);
}

// The project saved under a new name in another folder, its paths re-based onto it: the editors hold
// their files under the new names, and neither asks about its text nor reads it again; each saves
// into the file it holds.
TEST_F(EditorSaves, AProjectSavedIntoAnotherFolderLeavesTheEditorsWithTheirFiles) {
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.LoadLayoutEditor());
    ASSERT_TRUE(m_Group.LoadTextEditor());
    m_Layout.Type("+layout");
    m_Text.Type("+text");
    boost::filesystem::create_directory(m_Folder.Path("moved"));
    const std::string folder = m_Open.m_Project.m_AbsBaseDir;
    m_Dialogs.m_Answers = {EAnswer::Yes}; // re-base the paths
    SaveWebSiteAs(m_Open.m_Project, m_Dialogs, m_Folder.Path("moved/site.wst"));
    ASSERT_EQ(Page("A").TextFile, "../A.txt");

    m_Group.RebaseFiles(folder);
    EXPECT_EQ(m_Group.LayoutEditorFile(), "../layout.tpl");
    EXPECT_EQ(m_Group.TextEditorFile(), "../A.txt");
    EXPECT_TRUE(m_Group.LoadLayoutEditor());
    EXPECT_TRUE(m_Group.LoadTextEditor());
    EXPECT_TRUE(Run(ESave::Layout));
    EXPECT_TRUE(Run(ESave::Text));
    EXPECT_EQ(m_Folder.Read("layout.tpl"), std::string(kLayout) + "+layout");
    EXPECT_EQ(m_Folder.Read("A.txt"), "A text\r\n+text");
    EXPECT_EQ(Shown(), "yes/no/cancel: Recalculate relative paths (recommended yes)?");
}

TEST_F(EditorGroupTest, SaveAsChoosersStartWhereTheyBelong) {
    m_Open.Select(&Node("A"));
    EXPECT_FALSE(m_Group.SaveLayoutAs());
    EXPECT_FALSE(m_Group.SaveLayoutHtmlAs());
    EXPECT_FALSE(m_Group.SaveTextAs());
    EXPECT_FALSE(m_Group.SaveHtmlAs());
    const std::vector<RSaveChoice> expected{
        // The data folder "/data" is missing: the project's folder.
        {m_Folder.Path(""), "", "tpl", "Template files (*.tpl)|*.tpl|all files (*.*)|*.*"},
        {m_Folder.Path(""), "", "html", "HTML files (*.html)|*.html|all files (*.*)|*.*"},
        {m_Folder.Path("") + "/", "", "txt", "Text files (*.txt)|*.txt|all files (*.*)|*.*"},
        {m_Folder.Path("out"), "A.html", "html", "HTML files (*.html)|*.html|all files (*.*)|*.*"},
    };
    EXPECT_EQ(m_Window.m_Choices, expected);
    EXPECT_FALSE(Modified()) << "a cancelled chooser changes nothing";
}

TEST_F(EditorGroupTest, WithoutFilesTheSaveCommandsAskForOne) {
    Site().LayoutFile.clear();
    Page("A").TextFile.clear();
    m_Open.Select(&Node("A"));
    EXPECT_FALSE(m_Group.SaveLayout());
    EXPECT_FALSE(m_Group.SaveLayoutHtml());
    EXPECT_FALSE(m_Group.SaveText());
    EXPECT_FALSE(m_Group.SaveHtml());
    ASSERT_EQ(m_Window.m_Choices.size(), 4u);
    EXPECT_EQ(m_Window.m_Choices[1].DefaultExt, "html");
    EXPECT_EQ(m_Window.m_Choices[3],
              (RSaveChoice{"", "", "html", "HTML files (*.html)|*.html|all files (*.*)|*.*"}));
    EXPECT_EQ(Site().LayoutFile, "") << "the layout file stays empty";
}

TEST_F(EditorGroupTest, PageCommandsDoNothingWithoutAPage) {
    EXPECT_FALSE(m_Group.SaveText());
    EXPECT_FALSE(m_Group.SaveTextAs());
    EXPECT_FALSE(m_Group.SaveHtml());
    EXPECT_FALSE(m_Group.SaveHtmlAs());
    EXPECT_TRUE(m_Window.m_Choices.empty());
}

// A save waits for its text, which another program keeps locked, and lets events run meanwhile: a
// second save, any other save command, a save-as chooser, the question before another page's text is
// loaded, the run and the previews (which run the generator, and may ask about colours and change the
// project) are all refused then; the first save writes once it has the file.
TEST_F(EditorSaves, WhileASaveWaitsForItsFileNoSaveLoadOrRunStarts) {
    CPumpedLockWait wait(m_Host.m_Pump);
    const CLockWaitScope scope(wait);
    std::vector<std::string> notices;
    m_Open.SetWaitingQuery([&] { return wait.IsWaiting(); },
                           [&](const std::string& xRefusal) { notices.push_back(xRefusal); });
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.LoadLayoutEditor() && m_Group.LoadTextEditor());
    m_Text.Type("+saved");
    m_Layout.Type("+layout");
    HeldLock holder(m_Folder.Path("A.txt"));
    std::vector<bool> done;
    m_Host.m_Pump.m_OnPump = [&] {
        if (!done.empty()) return;
        for (const ESave command : {ESave::Text, ESave::Layout, ESave::TextAs, ESave::Html})
            done.push_back(Run(command));
        m_Open.Select(&Node("B"));
        done.push_back(m_Group.LoadTextEditor());
        m_Open.Select(&Node("A"));
        done.push_back(m_Group.CreateWebSite(m_Generator));
        done.push_back(m_Group.UpdatePageHtml(m_Generator, false));
        done.push_back(m_Group.UpdateLayoutHtml(m_Generator, false));
        done.push_back(m_Group.ViewerHtml(m_Generator, false) != nullptr);
        holder.Release();
    };
    EXPECT_TRUE(m_Group.SaveText());
    EXPECT_EQ(done, std::vector<bool>(9, false));
    EXPECT_EQ(m_Html.m_SetCount + m_LayoutHtml.m_SetCount, 0) << "no preview is made";
    EXPECT_EQ(m_Folder.Read("A.txt"), "A text\r\n+saved");
    EXPECT_EQ(m_Folder.Read("layout.tpl"), kLayout);
    EXPECT_TRUE(m_Window.m_Choices.empty());
    EXPECT_EQ(m_Group.TextEditorFile(), "A.txt");
    EXPECT_FALSE(m_Folder.Exists("out/A.html"));
    EXPECT_EQ(notices, std::vector<std::string>(9, ProgramText(txtFileWaiting)));
    EXPECT_EQ(Shown(), "") << "a box would hold the wait for as long as it stays open";
}

} // namespace

// Page A's text reached through a link in a shared folder (sticky, writable by everyone) that
// kPlanter made: the editor neither shows the text nor saves through the link, and says why, naming
// it. In a folder that is not sticky the link is followed, and so is the user's own.
TEST_F(EditorSaves, ATextReachedThroughALinkAnotherUserPlantedInASharedFolderIsNeitherReadNorSavedThrough) {
    if (const std::string why = WhyNoOtherOwner(); !why.empty()) GTEST_SKIP() << why;
    for (const RLinkCase& c : kLinkCases) {
        // A fresh name each time, which the editor loads afresh.
        const std::string name = "shared" + std::to_string(&c - kLinkCases) + "/A.txt";
        const std::string link = m_Folder.Path(name);
        boost::filesystem::create_directory(boost::filesystem::path(link).parent_path());
        m_Folder.Write("A.txt", "A text\r\n");
        ShareFolder(boost::filesystem::path(link).parent_path().string(), 0, c.FolderMode);
        PlantLink("../A.txt", link, c.LinkOwner);
        Page("A").TextFile = name;
        m_Open.Select(&Node("A"));
        m_Text.Clear();
        EXPECT_EQ(m_Group.LoadTextEditor(), c.Followed) << c.FolderMode << " " << c.LinkOwner;
        if (!c.Followed) {
            EXPECT_EQ(Shown(),
                      "message: Could not open file: " + link + "\nThe link " + link +
                          " was not followed, so nothing was read through it: another user made it "
                          "in a shared folder that everyone may write to, where such a link could "
                          "lead to any file you may read, and what is read could be shown to others.");
            EXPECT_EQ(m_Text.Text(), "");
            continue;
        }
        m_Dialogs.m_Shown.clear();
        m_Text.Type("+saved");
        EXPECT_TRUE(Run(ESave::Text)) << c.FolderMode << " " << c.LinkOwner;
        EXPECT_EQ(m_Folder.Read("A.txt"), "A text\r\n+saved");
        EXPECT_EQ(Shown(), "");
        EXPECT_FALSE(m_Text.IsModified());
        EXPECT_TRUE(boost::filesystem::is_symlink(link));
    }
}

// Page A's text has a second name (a hard link) in a shared folder (sticky, writable by everyone),
// which another user may have given one of the user's files: the editor does not show it, and says
// why. A text loaded there that gains a second name later is not saved through that name either.
TEST_F(EditorSaves, ATextWithASecondNameInASharedFolderIsNeitherReadNorSaved) {
    boost::filesystem::create_directory(m_Folder.Path("shared"));
    ASSERT_EQ(::chmod(m_Folder.Path("shared").c_str(), 01777), 0);
    m_Folder.Write("private.txt", "private\r\n");
    const std::string planted = m_Folder.Path("shared/A.txt");
    boost::filesystem::create_hard_link(m_Folder.Path("private.txt"), planted);
    Page("A").TextFile = "shared/A.txt";
    m_Open.Select(&Node("A"));
    m_Text.Clear();
    EXPECT_FALSE(m_Group.LoadTextEditor());
    EXPECT_EQ(Shown(), "message: Could not open file: " + planted + "\n" + ProgramText(txtSecondNameNotRead));
    EXPECT_EQ(m_Text.Text(), "");

    boost::filesystem::remove(planted);
    m_Folder.Write("shared/B.txt", "B text\r\n");
    Page("A").TextFile = "shared/B.txt";
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.LoadTextEditor());
    boost::filesystem::create_hard_link(m_Folder.Path("shared/B.txt"), m_Folder.Path("B-elsewhere.txt"));
    m_Dialogs.m_Shown.clear();
    m_Text.Type("+saved");
    EXPECT_FALSE(Run(ESave::Text));
    EXPECT_EQ(Shown(), "message: Could not open file: " + m_Folder.Path("shared/B.txt") + "\n" +
                           ProgramText(txtSecondNameNotWritten));
    EXPECT_EQ(m_Folder.Read("B-elsewhere.txt"), "B text\r\n");
    EXPECT_TRUE(m_Text.IsModified());
}

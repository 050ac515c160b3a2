// While a generation run, or a save that waits for its file, lets events run, the window's commands
// must leave the project alone: the run walks its page tree between pages, and the save writes what
// is there once it has its file.

#include "openprojectfixture.h"
#include "site/generation/sitegenerator.h"
#include "site/program/programtexts.h"
#include "support/files/replace.h"
#include "tests/common/heldlock.h"
#include "tests/site/ProjectFolder.h"
#include "workspace/project/actionrules.h"
#include "workspace/project/dropmove.h"
#include "workspace/project/pageboxes.h"
#include "workspace/project/pagecommands.h"
#include "workspace/project/propertyfields.h"
#include "workspace/project/pumpedwait.h"
#include "workspace/project/savequestion.h"

#include <gtest/gtest.h>

namespace {

class BusyProject : public OpenProjectTest {
protected:
    BusyProject()
        : m_Weaver(m_Host.m_Pump, m_Host.m_Notifier), m_Generator(m_Open.m_Project, m_Host.Host(), m_Weaver) {
        m_Open.SetRunningQuery([this] { return m_Generator.IsRunning(); },
                               [this] { return m_Generator.IsCreating(); });
        m_Open.m_Project.m_AbsBaseDir = m_Folder.Path();
        Site().TargetDirectory = "out";
        m_Folder.Write("layout.tpl", "<html><!-- ### CONTENT ### --></html>\n");
        for (const char* name : {"A", "A1", "A2", "B"}) {
            Page(name).TextFile = std::string(name) + ".htm";
            Page(name).HTML = true;
            m_Folder.Write(Page(name).TextFile, "<body>text</body>");
        }
        boost::filesystem::create_directory(m_Folder.Path("out"));
    }

    TempFolder m_Folder;
    FakeHost m_Host;
    TStringWeaver m_Weaver;
    CSiteGenerator m_Generator;
};

TEST_F(BusyProject, CommandsDuringARunAreRefusedAndTheRunCompletes) {
    std::vector<bool> done;
    m_Host.m_Pump.m_OnPump = [&] {
        if (!done.empty()) return;
        m_Dialogs.m_Answers = {EAnswer::Yes, EAnswer::Yes};
        m_Open.Select(&Node("A1"));
        done.push_back(RemovePage(m_Open, m_Dialogs, m_Editors) != nullptr);
        done.push_back(AddPage(m_Open, m_Dialogs) != nullptr);
        done.push_back(MoveByDrop(m_Open, Node("B"), &Node("A"), EDropPosition::AboveItem, m_Dialogs));
        done.push_back(SetField(m_Open, EPropertyField::PageTitle, "x", m_Dialogs));
        ClickPageBox(m_Open, EPageBox::IsHtml, false, m_Dialogs);
        done.push_back(!Page("A1").HTML);
        done.push_back(QuerySaveWebSite(m_Open, m_Dialogs, m_Editors));
    };
    ASSERT_TRUE(m_Generator.CreateWebSite());
    EXPECT_EQ(done, std::vector<bool>(6, false));
    EXPECT_EQ(Shape(), "0Site 1A 2A1 2A2 1B ");
    EXPECT_EQ(m_Dialogs.m_Shown.size(), 6u);
    for (const CFakeDialogs::RShown& box : m_Dialogs.m_Shown)
        EXPECT_EQ(
            box.text,
            "The website is being created. Please wait until it is finished, or press Escape to stop it.");
    EXPECT_TRUE(m_Folder.Exists("out/A2.html"));
    EXPECT_TRUE(m_Folder.Exists("out/B.html"));

    m_Dialogs.m_Answers = {EAnswer::Yes};
    EXPECT_NE(RemovePage(m_Open, m_Dialogs, m_Editors), nullptr);
}

// A save that waits for a file another program keeps locked lets events run: the commands they
// bring are refused, closing the window among them, until the save has its file and is done.
TEST_F(BusyProject, CommandsWhileASaveWaitsForItsFileAreRefused) {
    CPumpedLockWait wait(m_Host.m_Pump);
    const CLockWaitScope scope(wait);
    std::vector<std::string> notices;
    m_Open.SetWaitingQuery([&] { return wait.IsWaiting(); },
                           [&](const std::string& xRefusal) { notices.push_back(xRefusal); });
    m_Folder.Write("A.htm", "before");
    HeldLock holder(m_Folder.Path("A.htm"));
    std::vector<bool> done;
    bool running = false;
    m_Host.m_Pump.m_OnPump = [&] {
        if (!done.empty()) return;
        running = ProjectActionState(m_Open).Running;
        m_Dialogs.m_Answers = {EAnswer::Yes, EAnswer::Yes};
        m_Open.Select(&Node("A1"));
        done.push_back(RemovePage(m_Open, m_Dialogs, m_Editors) != nullptr);
        done.push_back(SetField(m_Open, EPropertyField::PageTitle, "x", m_Dialogs));
        done.push_back(QuerySaveWebSite(m_Open, m_Dialogs, m_Editors));
        holder.Release();
    };
    CReplacementFile file(m_Folder.Path("A.htm"), FileStampOf(m_Folder.Path("A.htm")));
    EXPECT_TRUE(file.Write("after", 5) && file.Commit()) << file.FailureReason();
    EXPECT_TRUE(running);
    EXPECT_EQ(done, std::vector<bool>(3, false));
    EXPECT_EQ(notices, std::vector<std::string>(3, "Quillmark is waiting for a file that another program is "
                                                   "using. Please wait, or press Escape to stop waiting."));
    EXPECT_TRUE(m_Dialogs.m_Shown.empty()) << "a box would hold the wait for as long as it stays open";
    EXPECT_EQ(Shape(), "0Site 1A 2A1 2A2 1B ");
    EXPECT_EQ(m_Folder.Read("A.htm"), "after");
    EXPECT_FALSE(wait.IsWaiting());
    EXPECT_FALSE(ProjectActionState(m_Open).Running);
}

// A run that waits for a page's text, which another program keeps locked, refuses the commands the
// wait's events bring as a run does, and tells why through the wait's notice, never in a box.
TEST_F(BusyProject, CommandsWhileARunWaitsForATextAreToldWithoutABox) {
    CPumpedLockWait wait(m_Host.m_Pump);
    const CLockWaitScope scope(wait);
    std::vector<std::string> notices;
    m_Open.SetWaitingQuery([&] { return wait.IsWaiting(); },
                           [&](const std::string& xRefusal) { notices.push_back(xRefusal); });
    HeldLock holder(m_Folder.Path("A1.htm"));
    std::vector<bool> done;
    m_Host.m_Pump.m_OnPump = [&] {
        if (!done.empty() || !wait.IsWaiting()) return;
        m_Open.Select(&Node("B"));
        done.push_back(AddPage(m_Open, m_Dialogs) != nullptr);
        done.push_back(QuerySaveWebSite(m_Open, m_Dialogs, m_Editors));
        holder.Release();
    };
    ASSERT_TRUE(m_Generator.CreateWebSite());
    EXPECT_EQ(done, std::vector<bool>(2, false));
    EXPECT_EQ(notices, std::vector<std::string>(2, "The website is being created. Please wait until it is "
                                                   "finished, or press Escape to stop it."));
    EXPECT_TRUE(m_Dialogs.m_Shown.empty()) << "a box would hold the wait for as long as it stays open";
    EXPECT_EQ(Shape(), "0Site 1A 2A1 2A2 1B ");
    EXPECT_TRUE(m_Folder.Exists("out/A1.html"));
}

/// What waits for page A1's text, which another program keeps locked.
enum class EWaiter { Save, Preview, Run };

struct RWaitNoticeCase {
    const char* Name;
    EWaiter Waiter;
    int Notice; ///< an EProgramText: what the wait's notice says when a command is refused
};

void PrintTo(const RWaitNoticeCase& xCase, std::ostream* xOut) {
    *xOut << xCase.Name;
}

class TheWaitsNotice : public BusyProject, public testing::WithParamInterface<RWaitNoticeCase> {};

// Escape gives up a wait, and where a whole-site run waits, the whole run, as it stops a run anywhere
// else. The wait's notice says which: Escape stops the run where a run waits, and the waiting where a
// save or a preview waits, although a preview, too, runs the generator.
TEST_P(TheWaitsNotice, SaysWhatEscapeStops) {
    const RWaitNoticeCase& c = GetParam();
    CPumpedLockWait wait(m_Host.m_Pump);
    const CLockWaitScope scope(wait);
    std::vector<std::string> notices;
    m_Open.SetWaitingQuery([&] { return wait.IsWaiting(); },
                           [&](const std::string& xRefusal) { notices.push_back(xRefusal); });
    const std::string text = m_Folder.Path("A1.htm");
    HeldLock holder(text);
    m_Host.m_Pump.m_OnPump = [&] {
        if (!wait.IsWaiting() || !notices.empty()) return;
        EXPECT_TRUE(m_Open.RefuseWhileWaiting(m_Dialogs));
        holder.Release();
    };
    switch (c.Waiter) {
    case EWaiter::Save: {
        CReplacementFile file(text, FileStampOf(text));
        EXPECT_TRUE(file.Write("after", 5) && file.Commit()) << file.FailureReason();
        break;
    }
    case EWaiter::Preview:
        m_Generator.PreviewPage(&Node("A1"), false);
        break;
    case EWaiter::Run:
        EXPECT_TRUE(m_Generator.CreateWebSite());
        break;
    }
    EXPECT_EQ(notices, std::vector<std::string>{ProgramText(c.Notice)});
    EXPECT_TRUE(m_Dialogs.m_Shown.empty()) << m_Dialogs.m_Shown.front().text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Waits, TheWaitsNotice, testing::Values(
    RWaitNoticeCase{"a save", EWaiter::Save, txtFileWaiting},
    RWaitNoticeCase{"a preview", EWaiter::Preview, txtFileWaiting},
    RWaitNoticeCase{"a run", EWaiter::Run, txtRunFileWaiting}));
// clang-format on

} // namespace

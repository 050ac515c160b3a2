// The saves of the layout and text editors over a file that changed on disk since the editor read
// or wrote it: they ask first, whoever changed it (another program, or the other editor holding
// the same file), and the answer decides which change stays.

#include "editorgroupfixture.h"
#include "tests/common/bindmount.h"
#include "tests/common/failingcalls.h"
#include "tests/common/forgetinodes.h"
#include "tests/site/ExfatFolder.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <csignal>

#include <sys/resource.h>
#include <sys/syscall.h>

namespace {

/// What another program does to the editor's file.
enum class EChange {
    Rewritten, ///< written in place, with another size
    Replaced,  ///< a new file with the same bytes renamed over it, as many editors save
    Deleted
};

class EditorChange : public EditorGroupTest {
protected:
    EditorChange() {
        m_Open.Select(&Node("A"));
        EXPECT_TRUE(m_Group.LoadLayoutEditor());
        EXPECT_TRUE(m_Group.LoadTextEditor());
    }

    // The layout editor (xLayout) or the text editor, its file and its commands.
    CFakeBuffer& Buffer(bool xLayout) { return xLayout ? m_Layout : m_Text; }
    static std::string File(bool xLayout) { return xLayout ? "layout.tpl" : "A.txt"; }
    bool Save(bool xLayout) { return xLayout ? m_Group.SaveLayout() : m_Group.SaveText(); }
    bool SaveAs(bool xLayout) { return xLayout ? m_Group.SaveLayoutAs() : m_Group.SaveTextAs(); }
    bool QuerySave(bool xLayout) { return xLayout ? m_Group.QuerySaveLayout() : m_Group.QuerySaveText(); }

    void Change(const std::string& xName, EChange xChange) const {
        switch (xChange) {
        case EChange::Rewritten:
            m_Folder.Write(xName, "rewritten on disk");
            break;
        case EChange::Replaced:
            m_Folder.Write("replacement", m_Folder.Read(xName));
            boost::filesystem::rename(m_Folder.Path("replacement"), m_Folder.Path(xName));
            break;
        case EChange::Deleted:
            boost::filesystem::remove(m_Folder.Path(xName));
            break;
        }
    }
    /// The file's bytes; "(none)" when there is no file.
    std::string Content(const std::string& xName) const {
        return m_Folder.Exists(xName) ? m_Folder.Read(xName) : "(none)";
    }
    /// The question before a save over xName, whose Return keeps the change on disk.
    std::string Question(const std::string& xName) const {
        return "yes/no, no by default: The file \"" + m_Folder.Path(xName) +
               "\" has been changed or deleted on disk since it was loaded or last saved. If you save, "
               "those changes are lost. Save anyway?";
    }
};

struct RChangeCase {
    const char* name;
    bool layout; ///< the layout editor, else the text editor
    EChange change;
    bool overwrite; ///< the answer to the question
};

void PrintTo(const RChangeCase& xCase, std::ostream* xOut) {
    *xOut << xCase.name;
}

const RChangeCase kChangeCases[] = {
    {"TextRewrittenYes", false, EChange::Rewritten, true},
    {"TextRewrittenNo", false, EChange::Rewritten, false},
    {"LayoutRewrittenNo", true, EChange::Rewritten, false},
    {"LayoutReplacedYes", true, EChange::Replaced, true},
    {"TextReplacedNo", false, EChange::Replaced, false},
    {"TextDeletedYesMakesItAgain", false, EChange::Deleted, true},
    {"LayoutDeletedNoLeavesItGone", true, EChange::Deleted, false},
};

class EditorSaveOverChange : public EditorChange, public testing::WithParamInterface<RChangeCase> {};

TEST_P(EditorSaveOverChange, AsksAndTheAnswerDecidesWhichChangeStays) {
    const RChangeCase& c = GetParam();
    const std::string file = File(c.layout), loaded = m_Folder.Read(file);
    Buffer(c.layout).Type("+typed");
    Change(file, c.change);
    const std::string changed = Content(file);
    m_Dialogs.m_Answers = {c.overwrite ? EAnswer::Yes : EAnswer::No};

    EXPECT_EQ(Save(c.layout), c.overwrite);
    EXPECT_EQ(Shown(), Question(file));
    EXPECT_EQ(m_Dialogs.m_Shown.at(0).caption, "Warning");
    EXPECT_EQ(Content(file), c.overwrite ? loaded + "+typed" : changed);
    EXPECT_EQ(Buffer(c.layout).m_Text, loaded + "+typed");
    EXPECT_EQ(Buffer(c.layout).IsModified(), !c.overwrite);
}

INSTANTIATE_TEST_SUITE_P(Changes, EditorSaveOverChange, testing::ValuesIn(kChangeCases),
                         [](const auto& xInfo) { return std::string(xInfo.param.name); });

class EditorChangeOf : public EditorChange, public testing::WithParamInterface<bool> {};

// Neither a save by rename nor one written in place (the file has a second name) counts as a
// change on disk at the editor's next save.
TEST_P(EditorChangeOf, ItsOwnSavesAreNoChangesOnDisk) {
    const bool layout = GetParam();
    for (const char* typed : {"+first", "+second"}) {
        Buffer(layout).Type(typed);
        EXPECT_TRUE(Save(layout));
    }
    boost::filesystem::create_hard_link(m_Folder.Path(File(layout)), m_Folder.Path("second name"));
    for (const char* typed : {"+third", "+fourth"}) {
        Buffer(layout).Type(typed);
        EXPECT_TRUE(Save(layout));
    }
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(m_Folder.Read("second name"), Buffer(layout).m_Text);
}

// A save in place that failed midway (the disk was full) changed the file all the same, put back
// or, where that failed too, torn: that is the editor's own doing, which its next save, once there
// is room, writes over without asking.
TEST_P(EditorChangeOf, AFailedSaveInPlaceIsNoChangeOnDiskAtTheNextSave) {
    if (!RunWithFailingCalls({}, [] { return true; })) GTEST_SKIP() << kNoFailingCalls;
    const bool layout = GetParam();
    boost::filesystem::create_hard_link(m_Folder.Path(File(layout)), m_Folder.Path("second name"));
    for (const std::vector<TFailingCall>& fails : {std::vector<TFailingCall>{}, {{SYS_ftruncate, EIO}}}) {
        m_Group.ClearEditors();
        ASSERT_TRUE(m_Group.LoadLayoutEditor() && m_Group.LoadTextEditor());
        Buffer(layout).Type(std::string(20000, 'n'));
        const std::optional<bool> saved = RunWithFailingCalls(fails, [&] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            const rlimit full{4096, limit.rlim_max};
            const bool failed = ::setrlimit(RLIMIT_FSIZE, &full) == 0 && !Save(layout);
            const bool savedOnceFreed = ::setrlimit(RLIMIT_FSIZE, &limit) == 0 && Save(layout);
            return failed && savedOnceFreed && m_Dialogs.m_Shown.size() == 1 &&
                   m_Dialogs.m_Shown[0].kind == "message";
        });
        EXPECT_TRUE(saved.value_or(false)) << fails.size();
    }
}

// A No leaves the text unsaved, as a failed save does: the page switch or the run that asked
// is refused.
TEST_P(EditorChangeOf, ANoToOverwritingRefusesWhatAskedToSave) {
    const bool layout = GetParam();
    Buffer(layout).Type("+typed");
    Change(File(layout), EChange::Rewritten);
    m_Dialogs.m_Answers = {EAnswer::Yes, EAnswer::No};

    EXPECT_FALSE(QuerySave(layout));
    const std::string question = layout ? "Save layout \"layout.tpl\"?" : "Save actual text \"A.txt\"?";
    EXPECT_EQ(Shown(), "yes/no/cancel: " + question + " | " + Question(File(layout)));
    EXPECT_EQ(m_Folder.Read(File(layout)), "rewritten on disk");
    EXPECT_TRUE(Buffer(layout).IsModified());
    EXPECT_EQ(layout ? m_Group.LayoutEditorFile() : m_Group.TextEditorFile(), File(layout));
}

// A Yes writes over the file found when the question was asked: one changed again while it was
// open is asked about again.
TEST_P(EditorChangeOf, AChangeWhileAskedIsAskedAboutAgain) {
    const bool layout = GetParam();
    Buffer(layout).Type("+typed");
    Change(File(layout), EChange::Rewritten);
    m_Dialogs.m_WhileAsked = [this, layout, asked = 0]() mutable {
        if (++asked == 1) m_Folder.Write(File(layout), "rewritten again, meanwhile");
    };
    m_Dialogs.m_Answers = {EAnswer::Yes, EAnswer::No};

    EXPECT_FALSE(Save(layout));
    EXPECT_EQ(Shown(), Question(File(layout)) + " | " + Question(File(layout)));
    EXPECT_EQ(m_Folder.Read(File(layout)), "rewritten again, meanwhile");
}

// After a save as the editor holds the chosen file as it wrote it.
TEST_P(EditorChangeOf, AfterSaveAsTheChosenFileIsTheOneComparedWith) {
    const bool layout = GetParam();
    const std::string chosen = layout ? "chosen.tpl" : "chosen.txt";
    Buffer(layout).Type("+typed");
    m_Window.m_Chosen = {m_Folder.Path(chosen)};
    ASSERT_TRUE(SaveAs(layout));
    Buffer(layout).Type("+again");
    EXPECT_TRUE(Save(layout));
    EXPECT_EQ(Shown(), "");

    Change(chosen, EChange::Rewritten);
    Buffer(layout).Type("+third");
    m_Dialogs.m_Answers = {EAnswer::No};
    EXPECT_FALSE(Save(layout));
    EXPECT_EQ(Shown(), Question(chosen));
    EXPECT_EQ(m_Folder.Read(chosen), "rewritten on disk");
}

INSTANTIATE_TEST_SUITE_P(Editors, EditorChangeOf, testing::Bool(),
                         [](const auto& xInfo) { return std::string(xInfo.param ? "Layout" : "Text"); });

// A page whose text is the layout: each editor's save is a change on disk to the other, which
// holds changes of the file as it was before.
TEST_F(EditorChange, TheOtherEditorsSaveOfTheSameFileIsAChangeOnDisk) {
    Page("A").TextFile = "layout.tpl";
    ASSERT_TRUE(m_Group.LoadTextEditor());
    m_Layout.Type("+layout");
    m_Text.Type("+text");
    ASSERT_TRUE(m_Group.SaveText());
    EXPECT_EQ(Shown(), "");

    m_Dialogs.m_Answers = {EAnswer::No};
    EXPECT_FALSE(m_Group.SaveLayout());
    EXPECT_EQ(Shown(), Question("layout.tpl"));
    EXPECT_EQ(m_Folder.Read("layout.tpl"), std::string(kLayout) + "+text");

    m_Dialogs.m_Shown.clear();
    m_Dialogs.m_Answers = {EAnswer::Yes};
    EXPECT_TRUE(m_Group.SaveLayout());
    EXPECT_EQ(m_Folder.Read("layout.tpl"), std::string(kLayout) + "+layout");

    m_Dialogs.m_Shown.clear();
    m_Text.Type("+more");
    m_Dialogs.m_Answers = {EAnswer::No};
    EXPECT_FALSE(m_Group.SaveText());
    EXPECT_EQ(Shown(), Question("layout.tpl"));
}

// A preview's file is made again by every run of the whole site, which never asks; its save does
// as the run does, whatever was done to the file by hand.
TEST_F(EditorChange, PreviewsAreSavedOverTheirFilesAsTheRunWritesThem) {
    m_LayoutHtml.Type("layout preview");
    m_Html.Type("page preview");
    ASSERT_TRUE(m_Group.SaveLayoutHtml());
    ASSERT_TRUE(m_Group.SaveHtml());
    Change("out/layout.html", EChange::Rewritten);
    Change("out/A.html", EChange::Deleted);
    EXPECT_TRUE(m_Group.SaveLayoutHtml());
    EXPECT_TRUE(m_Group.SaveHtml());
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(m_Folder.Read("out/layout.html"), "layout preview");
    EXPECT_EQ(m_Folder.Read("out/A.html"), "page preview");
}

} // namespace

// On a USB stick through FUSE a file is numbered anew once the kernel forgot it, as memory pressure
// makes it: that is no change on disk, and a save of the texts loaded from the stick asks nothing.
TEST_F(EditorGroupTest, OnAStickAFileTheKernelForgotIsNoChangeOnDisk) {
    const ExfatFolder stick;
    if (!stick.Reason().empty()) GTEST_SKIP() << "no exFAT folder: " << stick.Reason();
    m_Open.m_Project.m_AbsBaseDir = stick.Path();
    stick.Write("layout.tpl", kLayout);
    stick.Write("A.txt", "A text\r\n");
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.LoadLayoutEditor() && m_Group.LoadTextEditor());
    for (const char* typed : {"+first", "+second"}) {
        const auto loaded = FileStampOf(stick.Path("A.txt"));
        if (const std::string why =
                ForgetInodesUntil([&] { return FileStampOf(stick.Path("A.txt"))->Number != loaded->Number; });
            !why.empty())
            GTEST_SKIP() << why;
        m_Text.Type(typed);
        m_Layout.Type(typed);
        EXPECT_TRUE(m_Group.SaveText()) << typed;
        EXPECT_TRUE(m_Group.SaveLayout()) << typed;
    }
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(stick.Read("A.txt"), "A text\r\n+first+second");
}

// A text mounted over its name from elsewhere, as a container's volume of one file is, is saved into
// the file mounted there, again and again, and nothing is asked.
TEST_F(EditorGroupTest, ATextMountedOverItsNameIsSaved) {
    m_Folder.Write("host/A.txt", "A text\r\n");
    const BindMount mount(m_Folder.Path("host/A.txt"), m_Folder.Path("A.txt"));
    if (!mount.Reason().empty()) GTEST_SKIP() << mount.Reason();
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.LoadTextEditor());
    for (const char* typed : {"+first", "+second"}) {
        m_Text.Type(typed);
        EXPECT_TRUE(m_Group.SaveText()) << typed;
    }
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(m_Folder.Read("host/A.txt"), "A text\r\n+first+second");
}

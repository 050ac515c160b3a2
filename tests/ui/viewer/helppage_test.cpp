/*
 * Checks OpenHelp and ShowHelp. The Help fixture builds a throwaway installation with a "bin"
 * folder and chosen pages; OpenHelp, given that folder, looks for Help/English/Start_en.html or
 * Help/German/Start_ge.html according to the language setting and reports Opened or NoPage, and
 * ShowHelp also names the page in a message when the desktop cannot show it. InstalledHelp then
 * checks the real pages beside the built program: ASCII only, every plain link leading to an
 * existing file, eight pages, and headings as they render in CViewer.
 */
#include "tests/ui/common/openeddocuments.h"
#include "tests/ui/common/screenshot.h"
#include "tests/ui/common/scripteddialogs.h"
#include "tests/ui/common/testsettings.h"
#include "tests/ui/viewer/webpagewait.h"
#include "ui/viewer/helppage.h"
#include "ui/viewer/previewscheme.h"
#include "ui/viewer/viewer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

// An installation: the program's folder "bin" beside "Help".
class Help : public testing::Test {
protected:
    // Writing English here gives each test the same starting language whatever an earlier test
    // stored.
    Help() {
        QDir(m_Root.path()).mkpath("bin");
        WriteProgramSetting("Language", "en");
    }

    QString Program() const { return m_Root.filePath("bin"); }

    QString AddPage(const QString& xRelative) {
        const QString path = m_Root.filePath(xRelative);
        // Parent folders are made first; the file is left empty because only its path is looked
        // up.
        QDir().mkpath(QFileInfo(path).path());
        QFile page(path);
        page.open(QIODevice::WriteOnly);
        return path;
    }

    QTemporaryDir m_Root;
    // Records the paths the desktop is asked to open, so nothing is launched.
    COpenedDocuments m_Openings;
};

TEST_F(Help, OpensTheEnglishPage) {
    const QString english = AddPage("Help/English/Start_en.html");
    AddPage("Help/German/Start_ge.html");
    EXPECT_EQ(OpenHelp(Program()), EHelpOpening::Opened);
    EXPECT_EQ(m_Openings.m_Paths, QStringList{english});
}

TEST_F(Help, ReadsTheLanguageAgainAndOpensTheGermanPage) {
    AddPage("Help/English/Start_en.html");
    const QString german = AddPage("Help/German/Start_ge.html");
    // Written after the fixture's English, and still obeyed: the language is read again on each
    // call.
    WriteProgramSetting("Language", "de");
    EXPECT_EQ(OpenHelp(Program()), EHelpOpening::Opened);
    EXPECT_EQ(m_Openings.m_Paths, QStringList{german});
}

TEST_F(Help, SaysNothingWhenThePageIsMissing) {
    AddPage("Help/German/Start_ge.html"); // not the language in use
    CScriptedDialogs dialogs;
    // With no page, ShowHelp neither opens anything nor shows a message.
    EXPECT_EQ(OpenHelp(Program()), EHelpOpening::NoPage);
    ShowHelp(Program(), dialogs);
    EXPECT_TRUE(m_Openings.m_Paths.isEmpty());
    EXPECT_TRUE(dialogs.Calls().empty());
}

// The parameter is the fake xdg-open's exit status; std::nullopt means there is no xdg-open.
class HelpOnADesktop : public Help, public testing::WithParamInterface<std::optional<int>> {};

// A desktop without xdg-open, or whose xdg-open finds no program for the page (status 3), is
// one without a browser.
TEST_P(HelpOnADesktop, APageTheDesktopCannotShowIsNamed) {
    const QString english = AddPage("Help/English/Start_en.html");
    const CXdgOpenOnPath xdgOpen(GetParam());
    CScriptedDialogs dialogs;
    ShowHelp(Program(), dialogs);
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].m_Kind, EDialogKind::Message);
    EXPECT_EQ(dialogs.Calls()[0].m_Text,
              "No program was found to show the help. Its start page is: " + english.toStdString());
    // Status 3 reaches xdg-open once and fails; with none, nothing is recorded.
    EXPECT_EQ(xdgOpen.Paths(), GetParam() ? QStringList{english} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(WithoutABrowser, HelpOnADesktop, testing::Values(std::nullopt, 3));

TEST_F(Help, APageTheDesktopShowsSaysNothing) {
    const QString english = AddPage("Help/English/Start_en.html");
    const CXdgOpenOnPath xdgOpen(0);
    CScriptedDialogs dialogs;
    EXPECT_EQ(OpenHelp(Program()), EHelpOpening::Opened);
    ShowHelp(Program(), dialogs);
    EXPECT_TRUE(dialogs.Calls().empty());
    // Two openings: one from OpenHelp and one from ShowHelp.
    EXPECT_EQ(xdgOpen.Paths(), QStringList({english, english}));
}

// The pages the build places beside the program, as Help finds them, and as a browser shows them.
class InstalledHelp : public testing::TestWithParam<const char*> {
protected:
    // The parameter is the stored language value; TearDown puts "en" back for the tests that
    // follow.
    void SetUp() override { WriteProgramSetting("Language", GetParam()); }
    void TearDown() override { WriteProgramSetting("Language", "en"); }
    COpenedDocuments m_Openings;
};

TEST_P(InstalledHelp, OpensTheStartPageWhoseLinksAllLeadToPages) {
    // QUILL_PROGRAM_DIR names the built program's folder, where the pages are expected beside it.
    ASSERT_EQ(OpenHelp(QUILL_PROGRAM_DIR), EHelpOpening::Opened);
    ASSERT_EQ(m_Openings.m_Paths.size(), 1);
    const QFileInfo start(m_Openings.m_Paths.first());
    EXPECT_EQ(start.fileName(), QString(GetParam()) == "de" ? "Start_ge.html" : "Start_en.html");
    const QDir folder = start.dir();
    int pages = 0;
    // Every HTML file in the start page's folder is checked, whether or not a link leads to it.
    for (const QFileInfo& page : folder.entryInfoList({"*.html"})) {
        QFile file(page.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // ASCII with entities: every browser and the viewer show it alike.
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char xByte) { return xByte > 0; }))
            << page.fileName().toStdString();
        // Links to pages and the style sheet alike.
        static const QRegularExpression link(R"re(<(?:a|link)\s[^>]*href="([^"#]+)")re");
        // A link with "#" anywhere in its target does not match, since the capture must end at the
        // closing quote, so only plain targets are checked.
        for (auto match = link.globalMatch(QString::fromLatin1(text)); match.hasNext();) {
            const QString target = match.next().captured(1);
            // exists resolves the target relative to the help folder.
            EXPECT_TRUE(folder.exists(target))
                << page.fileName().toStdString() << " links " << target.toStdString();
        }
        ++pages;
    }
    // Counts every HTML file in the folder, not only the linked ones.
    EXPECT_EQ(pages, 8);
}

TEST_P(InstalledHelp, ThePagesShowInTheViewer) {
    const bool german = QString(GetParam()) == "de";
    // The pages are read from the Help folder beside the program's folder, for example Help/German
    // in the German run.
    const QDir folder(QString(QUILL_PROGRAM_DIR) + (german ? "/../Help/German" : "/../Help/English"));
    const struct {
        const char* File;
        QString Heading;
    } pages[] = {{"Start", german ? "Quillmark-Hilfe" : "Quillmark Help"},
                 {"Menu", german ? QString::fromUtf8("Das Men\u00FC") : "The menu"},
                 {"Conventions",
                  german ? QString::fromUtf8("Seitentexte schreiben: die Konventionen f\u00FCr reinen Text")
                         : "Writing page texts: the plain-text conventions"}};
    for (const auto& page : pages) {
        // For example "Menu_ge.html" in the German run.
        const QString name = QString("%1_%2.html").arg(page.File, german ? "ge" : "en");
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // A fresh viewer for each page.
        CViewer viewer;
        // Show is given the page's text together with its folder.
        ASSERT_TRUE(LoadsWith(*viewer.View().page(), [&] {
            viewer.Show(file.readAll().toStdString(), folder.path().toStdString());
        }));
        EXPECT_EQ(RunScript(*viewer.View().page(), "document.querySelector('h1').textContent").toString(),
                  page.Heading);
        WaitUntilPainted(viewer.View());
        // chopped(5) drops ".html", giving names such as "help-menu_ge".
        SaveScreenshot(viewer, "help-" + name.chopped(5).toLower());
        viewer.close();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, InstalledHelp, testing::Values("en", "de"));

} // namespace

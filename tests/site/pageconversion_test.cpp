/*
 * Drives CPageConverter::ConvertBody for one page of a project kept in a temporary folder, with
 * fake dialogs, editors, notifier and message pump from FakeHost. Each test sets the page's text
 * file, the editor contents, the engine or the folder and replacement tables, then checks the body
 * text written and what was reported to the user. HTML pages are cut down to their body; pages
 * flagged OWN go through the TStringWeaver and its engine, and plain-text pages get the project's
 * replacements. The last test calls ExpandFolderVariables directly.
 */
#include "site/generation/pageconversion.h"

#include "GenerationHost.h"
#include "ProjectFolder.h"
#include "tests/common/quotedtext.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class PageConversion : public testing::Test {
protected:
    // Members are built in declaration order, so m_Host and m_Engine, declared before m_Weaver,
    // and m_Project and m_Weaver, declared before m_Converter, must keep that order for these
    // references to be valid.
    PageConversion()
        : m_Weaver(m_Host.m_Pump, m_Host.m_Notifier, m_Engine),
          m_Converter(m_Project, m_Host.m_Dialogs, m_Host.m_Editors, m_Weaver) {
        // Relative page files and project paths are resolved against the temporary folder from
        // here on.
        m_Project.m_AbsBaseDir = m_Folder.Path();
        auto site = std::make_unique<CWebSite>("Site");
        site->TargetDirectory = "out";
        CPageNode& root = m_Project.m_Pages.SetSite(std::move(site));
        m_Page = AddPage(m_Project, root, "Page", "page.htm", true)->WebPage();
    }

    // Returns whatever was written even when ConvertBody fails, so tests can check the partial
    // body as well as the result.
    std::string Body(bool xExpectedResult = true) {
        std::ostringstream body;
        EXPECT_EQ(m_Converter.ConvertBody(*m_Page, body, false), xExpectedResult);
        return body.str();
    }

    TempFolder m_Folder;
    CProjectState m_Project;
    FakeHost m_Host;
    TLoom_Dll m_Engine{STANDIN_ENGINE};
    TStringWeaver m_Weaver;
    CPageConverter m_Converter;
    CWebPage* m_Page;
};

struct RBodyCase {
    const char* html;
    const char* body;
};

void PrintTo(const RBodyCase& xCase, std::ostream* xOut) {
    PrintQuoted(xCase.html, xOut);
}

class HtmlBodyCases : public PageConversion, public testing::WithParamInterface<RBodyCase> {};

TEST_P(HtmlBodyCases, CutsBetweenTheBodyTags) {
    m_Folder.Write("page.htm", GetParam().html);
    EXPECT_EQ(Body(), GetParam().body);
}

// Matching of the body tags ignores case and attributes and allows spaces inside the tags; text
// with no body tag comes back whole; only the first body is taken; and "<bodyx>" still counts as
// an opening tag.
INSTANTIATE_TEST_SUITE_P(PageConversion, HtmlBodyCases,
                         testing::Values(RBodyCase{"<html><Body class=\"x\">\nin\n</BODY></html>", "\nin\n"},
                                         RBodyCase{"fragment only", "fragment only"},
                                         RBodyCase{"<head></head>< body>rest", "rest"},
                                         RBodyCase{"<body>a</body><body>b</body>", "a"},
                                         RBodyCase{"<body>a< / body >b", "a"},
                                         RBodyCase{"<bodyx>a</body>", "a"}));

// A missing file gives false and no body, with one dialog naming the full path and the system's
// error text.
TEST_F(PageConversion, UnreadableTextIsReportedAndGivesNoBody) {
    m_Page->TextFile = "missing.htm";
    EXPECT_EQ(Body(false), "");
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown,
              std::vector<std::string>{"Error: Could not open file: " + m_Folder.Path("missing.htm") +
                                       "\nNo such file or directory"});
}

// The editor's unsaved text replaces the file on disk, which is never written here; its CR LF line
// ends pass through for an HTML page.
TEST_F(PageConversion, TextEditorHoldingThePageIsTheSource) {
    m_Host.m_Editors.m_TextFile = "page.htm";
    m_Host.m_Editors.m_Text = "<body>unsaved\r\nedit</body>";
    EXPECT_EQ(Body(), "unsaved\r\nedit");
}

// The engine project path is resolved against the project folder, and the engine's body comes back
// without any CR.
TEST_F(PageConversion, EngineConvertsWithThePagesProject) {
    m_Folder.Write("page.htm", "some text\r\n");
    m_Page->OWN = true;
    m_Page->LoomProject = "conv/p.lwp";
    const std::string body = Body();
    EXPECT_EQ(m_Weaver.Project(), m_Folder.Path("conv/p.lwp"));
    EXPECT_FALSE(body.empty());
    EXPECT_EQ(body.find('\r'), std::string::npos);
    EXPECT_TRUE(m_Host.m_Dialogs.m_Shown.empty());
}

TEST_F(PageConversion, EngineFailureIsReported) {
    m_Folder.Write("page.htm", "!exception broken"); // the stand-in engine fails on this text
    m_Page->OWN = true;
    Body(false);
    ASSERT_EQ(m_Host.m_Dialogs.m_Shown.size(), 1u);
    const std::string report = "Error: Error on conversion to HTML for file:\n  page.htm\n";
    EXPECT_EQ(m_Host.m_Dialogs.m_Shown[0].substr(0, report.size()), report);
    EXPECT_GT(m_Host.m_Dialogs.m_Shown[0].size(), report.size()) << "the engine's error is named";
}

// The engine component tells the user itself, naming where it looked for the library.
TEST_F(PageConversion, MissingEngineLibraryIsReportedOnceWithItsPath) {
    // Built locally because the fixture's weaver is bound to the working engine.
    TLoom_Dll missing(m_Folder.Path("no_engine.dll"));
    TStringWeaver weaver(m_Host.m_Pump, m_Host.m_Notifier, missing);
    CPageConverter converter(m_Project, m_Host.m_Dialogs, m_Host.m_Editors, weaver);
    m_Folder.Write("page.htm", "text");
    m_Page->OWN = true;
    std::ostringstream body;
    EXPECT_FALSE(converter.ConvertBody(*m_Page, body, false));
    // Exactly one notice, and no dialog from the converter, so the failure is not reported twice.
    EXPECT_EQ(m_Host.m_Notifier.m_Notices,
              std::vector<std::string>{"could not load \"" + m_Folder.Path("no_engine.dll") + "\""});
    EXPECT_TRUE(m_Host.m_Dialogs.m_Shown.empty());
}

// While the page's title is "Page", the replacement for "Page" is not made in its text; other
// replacements are, and {img} in a replacement value becomes the folder's relative path.
TEST_F(PageConversion, PlainTextWithReplacementsBarTheTitleRow) {
    m_Project.m_Tables.m_Folders.AddFolder("img", "pictures", "images");
    m_Project.m_Tables.m_Replacements.AddReplacement("Quill", "<img src=\"{img}q.gif\">");
    m_Project.m_Tables.m_Replacements.AddReplacement("Page", "PAGE");
    m_Folder.Write("page.txt", "Use Quill on this Page daily.\r\n");
    m_Page->HTML = false;
    m_Page->TextFile = "page.txt";
    const std::string body = Body();
    EXPECT_NE(body.find("Use <img src=\"images/q.gif\"> on this Page daily."), std::string::npos) << body;
    // After renaming, "Page" in the text is replaced.
    m_Page->Title = "Other";
    EXPECT_NE(Body().find("on this PAGE daily."), std::string::npos);
}

// An error in a plain-text page still leaves the HTML made so far in the stream.
TEST_F(PageConversion, ParseErrorIsReportedAndSelectedInTheEditor) {
    m_Page->HTML = false;
    m_Page->TextFile = "page.txt";
    m_Host.m_Editors.m_TextFile = "page.txt";
    m_Host.m_Editors.m_Text = "Intro.\r\n\r\nFirst.\r\n%second\r\n";
    const std::string body = Body(false);
    EXPECT_EQ(body.substr(0, 9), "<p>\nIntro") << "the HTML before the error stays";
    EXPECT_EQ(
        m_Host.m_Dialogs.m_Shown,
        std::vector<std::string>{"Error: Error on conversion to HTML for file:\n  page.txt\nincomplete"});
    // The converter marks the line end after "First." (offset 14 of its text); the editor
    // counts each CR LF as two.
    EXPECT_EQ(m_Host.m_Editors.m_Selection, std::make_pair(16, 2));
}

// With false a known folder variable becomes its relative name; with true a relative source is
// placed under the project folder and the out target directory, while an absolute source is used
// as it is. Unknown and empty names stay as written.
TEST_F(PageConversion, FolderVariablesInReplacementValues) {
    CFolderTable& folders = m_Project.m_Tables.m_Folders;
    folders.AddFolder("img", "pictures", "images");
    folders.AddFolder("css", "/abs/css", "styles");
    const std::string value = "{img}logo.gif {css}a.css {none} {}";
    EXPECT_EQ(m_Converter.ExpandFolderVariables(value, false), "images/logo.gif styles/a.css {none} {}");
    EXPECT_EQ(m_Converter.ExpandFolderVariables(value, true),
              m_Folder.Path("out/pictures") + "/logo.gif /abs/css/a.css {none} {}");
}

} // namespace

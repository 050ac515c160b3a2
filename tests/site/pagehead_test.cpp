/*
 * Checks the page-head helpers: meta tags built from plain text, font CSS built from a font table,
 * and the mapping from a text file's path to the HTML file written for it. The name cases run
 * HtmlFileName alone. The output cases add a target folder through OutputFileName. The
 * written-path cases then pass that result to GetAbsolutePath against a fixed project folder, so
 * each suite checks one more step of the same chain. The PrintTo overloads make gtest name a
 * failing case by its quoted paths.
 */
#include "site/pages/pagehead.h"

#include "support/paths/drives.h"
#include "tests/common/quotedtext.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(PageHead, MetaTagsTakeTheirTextUnescaped) {
    EXPECT_EQ(GetKeywordsMeta("a, b, c"), "<meta name=\"keywords\" content=\"a, b, c\" />");
    // Inner quotes pass through as they are and are not turned into entities, as the test's name
    // says.
    EXPECT_EQ(GetDescriptionMeta("say \"hi\""), "<meta name=\"description\" content=\"say \"hi\"\" />");
}

TEST(PageHead, FontsCssHasOneRulePerRowWithStylesInOrder) {
    CFontTable fonts;
    // Row 0 becomes the h1 rule and row 9 the th rule, so the row index picks the element.
    ASSERT_TRUE(fonts.SetFontRow(0, "Arial", 24, true, false, false, "#080000"));
    ASSERT_TRUE(fonts.SetFontRow(9, "Times", 9, true, true, true, "red"));
    const std::string css = GetFontsCss(fonts);
    EXPECT_EQ(css.substr(0, css.find('\n') + 1),
              "h1 { font-family:'Arial';font-size:24pt; color:#080000;font-weight:bold;}\n");
    // Row 1 was never set, yet its rule is expected to show Arial and #080000 at 16pt without
    // bold.
    EXPECT_NE(css.find("h2 { font-family:'Arial';font-size:16pt; color:#080000;}\n"), std::string::npos);
    // The three trailing flags appear in a fixed order: bold, italic, underline.
    const std::string last = "th { font-family:'Times';font-size:9pt; color:red;font-weight:bold;"
                             "font-style:italic;text-decoration:underline;}\n";
    EXPECT_EQ(css.substr(css.size() - last.size()), last);
    // Ten newlines means ten rules, one per row, each ending with a newline.
    EXPECT_EQ(std::count(css.begin(), css.end(), '\n'), 10);
}

TEST(PageHead, ExternalFontsGiveOnlyTheComment) {
    CFontTable fonts;
    fonts.m_UseExternalCss = true;
    // With external CSS only the comment is written, with no trailing newline and no rules.
    EXPECT_EQ(GetFontsCss(fonts), "<!-- use external css for fonts -->");
}

struct RNameCase {
    const char* textFile;
    const char* htmlName;
};

// Only the text path is printed, which is enough to tell the name cases apart in gtest's output.
void PrintTo(const RNameCase& xCase, std::ostream* xOut) {
    PrintQuoted(xCase.textFile, xOut);
}

class HtmlFileNameCases : public testing::TestWithParam<RNameCase> {};

TEST_P(HtmlFileNameCases, KeepsTheLastComponentWithHtmlExtension) {
    EXPECT_EQ(HtmlFileName(GetParam().textFile), GetParam().htmlName);
}

// Both "\\" and "/" split components. Only the last dot starts the extension ("page.old.txt" gives
// "page.old.html"). A trailing dot leaves "end.html", and a "C:" prefix is dropped. A path ending
// in a separator has an empty name and yields ".html".
INSTANTIATE_TEST_SUITE_P(
    PageHead, HtmlFileNameCases,
    testing::Values(RNameCase{"texts\\index.txt", "index.html"}, RNameCase{"readme", "readme.html"},
                    RNameCase{"page.old.txt", "page.old.html"}, RNameCase{"end.", "end.html"},
                    RNameCase{"..\\texts\\index", "index.html"}, RNameCase{"C:index.txt", "index.html"},
                    // Paths that would lead out of the target folder keep only their name.
                    RNameCase{"../../etc/passwd", "passwd.html"}, RNameCase{"/tmp/x.d/evil", "evil.html"},
                    RNameCase{"a\\..\\..\\b.txt", "b.html"}, RNameCase{"texts/", ".html"}));

struct ROutputCase {
    const char* textFile;
    const char* targetDir;
    const char* output;
};

void PrintTo(const ROutputCase& xCase, std::ostream* xOut) {
    PrintQuoted(xCase.textFile, xOut);
    *xOut << " into ";
    PrintQuoted(xCase.targetDir, xOut);
}

class OutputFileNameCases : public testing::TestWithParam<ROutputCase> {};

TEST_P(OutputFileNameCases, JoinsTargetAndNameOrStaysBesideTheText) {
    EXPECT_EQ(OutputFileName(GetParam().textFile, GetParam().targetDir), GetParam().output);
}

// With an empty target the page stays beside its text and keeps the text's own separators. With a
// target, the text's folder part is dropped and the name is joined with "/", unless the target
// already ends in "/" or "\\".
INSTANTIATE_TEST_SUITE_P(PageHead, OutputFileNameCases,
                         testing::Values(ROutputCase{"texts\\index.txt", "..\\site", "..\\site/index.html"},
                                         ROutputCase{"texts\\index.txt", "", "texts\\index.html"},
                                         ROutputCase{"..\\texts\\index", "", "..\\texts\\index.html"},
                                         ROutputCase{"../up/page.txt", "site", "site/page.html"},
                                         ROutputCase{"x.d/readme", "", "x.d/readme.html"},
                                         ROutputCase{"texts\\index.txt", "/", "/index.html"},
                                         ROutputCase{"texts\\index.txt", "site\\", "site\\index.html"}));

// Where a page is written in the end: resolved against the project's folder, with no "\" left in
// it (which would make a file named "\index.html"), nor a "//" that names a server.
class WrittenPathCases : public testing::TestWithParam<ROutputCase> {};

// Against base "/home/me/project": a "\\" target is taken as the root, giving "/index.html".
// "..\\site" resolves to "/home/me/site". An absolute target stays as it is, and an empty one
// leads into the project's texts folder.
TEST_P(WrittenPathCases, IsJoinedWithSlashesTheRootFolderIncluded) {
    const std::string written =
        GetAbsolutePath("/home/me/project", OutputFileName(GetParam().textFile, GetParam().targetDir));
    EXPECT_EQ(written, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    PageHead, WrittenPathCases,
    testing::Values(ROutputCase{"texts\\index.txt", "/", "/index.html"},
                    ROutputCase{"texts\\index.txt", "\\", "/index.html"},
                    ROutputCase{"texts/index.txt", "/srv/site/", "/srv/site/index.html"},
                    ROutputCase{"texts/index.txt", "/srv/site", "/srv/site/index.html"},
                    ROutputCase{"texts\\index.txt", "..\\site", "/home/me/site/index.html"},
                    ROutputCase{"texts\\index.txt", "", "/home/me/project/texts/index.html"}));

} // namespace

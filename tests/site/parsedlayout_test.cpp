/*
 * Checks that CParsedLayout, which parses a layout once, writes each page just as a fresh
 * CHtmlLayoutParser run would for that page's texts, including the text of any parse error and the
 * output written before it. ParsedForThePage is the reference: it sets every text and constant on
 * a new parser and captures what its write plugin emits. Written runs the cached parse.
 * CPageLayout is checked to parse again when its constants change.
 */
#include "site/pages/parsedlayout.h"

#include "runtime/CLW_Message.h"
#include "site/pages/htmllayoutparser.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// "img" appears twice. Both paths receive the same list, so whichever value wins, it wins in both.
const TLayoutConstants kConstants = {{"img", "img/"}, {"text_color", "#FF0000"}, {"img", "pictures/"}};

struct RPage {
    std::string output;
    std::string error; // the message of a parse error; empty without one
};

// What the layout parser writes for one page when it is made for that page alone.
RPage ParsedForThePage(const std::string& xLayout, const RPageTexts& xTexts) {
    loom::CHtmlLayoutParser parser;
    parser.SetSiteTitle(std::string(xTexts.SiteTitle));
    parser.SetPageTitle(std::string(xTexts.PageTitle));
    parser.SetDescription(std::string(xTexts.Description));
    parser.SetKeywords(std::string(xTexts.Keywords));
    parser.SetFonts(std::string(xTexts.Fonts));
    parser.SetLeftMenu(std::string(xTexts.LeftMenu));
    parser.SetContent(std::string(xTexts.Content));
    // Constants are added in list order, the same order CParsedLayout receives them.
    for (const auto& [name, value] : kConstants)
        parser.AddConstant(name, value);
    std::ostringstream out;
    CLW_Plugin_WritePage plugin(&out);
    try {
        parser.ParseHtmlLayout(xLayout.data(), xLayout.data() + xLayout.size(), &plugin);
    } catch (const loom::CLW_Message& e) {
        // The output written before the error is kept, so partial output is compared as well as
        // the message.
        return {out.str(), e.GetText()};
    }
    return {out.str(), ""};
}

RPage Written(const CParsedLayout& xLayout, const RPageTexts& xTexts) {
    std::ostringstream out;
    try {
        xLayout.Write(out, xTexts);
    } catch (const loom::CLW_Message& e) {
        return {out.str(), e.GetText()};
    }
    return {out.str(), ""};
}

class ParsedLayoutCases : public testing::TestWithParam<const char*> {};

// One parse written for pages of different texts gives each page what a parse for that page
// alone gives, up to and with a parse error.
TEST_P(ParsedLayoutCases, WritesEveryPageAsItsOwnParseWould) {
    const std::string layout = GetParam();
    const CParsedLayout parsed(layout, kConstants);
    const RPageTexts pages[] = {
        {"ST", "PT", "DE", "KW", "FO", "LM", "CO"},
        {"Site", "", "<meta>", "", "p {}\n", "<ul>\n</ul>\n", "<p>\nlong body\n</p>\n"},
    };
    for (const RPageTexts& texts : pages) {
        const RPage expected = ParsedForThePage(layout, texts);
        const RPage written = Written(parsed, texts);
        EXPECT_EQ(written.output, expected.output);
        EXPECT_EQ(written.error, expected.error);
    }
}

// Besides the known placeholders, the cases include an unknown one ("a b"), an unclosed "{img", a
// repeated CONTENT, CR LF line ends and an empty layout.
INSTANTIATE_TEST_SUITE_P(
    ParsedLayout, ParsedLayoutCases,
    testing::Values(
        "<title><!-- ### SITE TITLE ### -->: <!-- ### PAGE TITLE ### --></title>",
        "a<!-- ### HEADER ### -->b<!-- ### DESCRIPTION ### --><!-- ### KEYWORDS ### -->c",
        "<style><!-- ### FONTS ### --></style><!-- ### LEFT MENU ### -->|<!-- ### CONTENT ### -->",
        "<!-- ### CONTENT ### --><!-- ### CONTENT ### -->\r\n",
        "<img src=\"{img}a.gif\"> <!-- ### text_color ### --> {other} <!-- ### bgcolor ### -->",
        "  <!-- ### CONTENT ### -->\n</body>\n", "plain text\n",
        "head <!-- ### PAGE TITLE ### --> <!-- ### a b ### --> <!-- ### CONTENT ### -->",
        "<!-- ### CONTENT ### --> {img", ""));

TEST(ParsedLayout, KeepsTheUndefinedColourNames) {
    const CParsedLayout parsed("<!-- ### bgcolor ### --><!-- ### text_color ### --><!-- ### a_color ### -->",
                               kConstants);
    // text_color is defined in kConstants, so only the two names absent from it are kept, in set
    // order.
    EXPECT_EQ(parsed.UndefinedColors(), (std::set<std::string>{"a_color", "bgcolor"}));
}

TEST(PageLayout, ParsesAgainWhenTheConstantsChange) {
    CPageLayout layout("<!-- ### bgcolor ### -->|{img}");
    const RPageTexts texts;
    // Without bgcolor its placeholder writes nothing. Adding bgcolor gives "white", and changing
    // img's value gives "b/" instead of "a/".
    EXPECT_EQ(Written(layout.ParsedWith({{"img", "a/"}}), texts).output, "|a/");
    EXPECT_EQ(Written(layout.ParsedWith({{"img", "a/"}, {"bgcolor", "white"}}), texts).output, "white|a/");
    EXPECT_EQ(Written(layout.ParsedWith({{"img", "b/"}, {"bgcolor", "white"}}), texts).output, "white|b/");
    EXPECT_EQ(layout.ParsedWith({}).Constants(), TLayoutConstants{});
}

} // namespace

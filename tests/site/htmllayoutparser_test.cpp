/*
 * Runs a loom::CHtmlLayoutParser over short page layouts and checks the text it writes through a
 * CLW_Plugin_WritePage into a string stream. Parse sets each page text to a two-letter marker and
 * adds two constants, so every expected output shows which value went where. Table-driven cases
 * cover the fixed placeholders, constants in braces and in placeholder comments, and the text
 * around them. Further tests check which undefined colour names the plugin records, which
 * CLW_Message each malformed layout throws, and that output written before an error stays in the
 * stream.
 */
#include "site/pages/htmllayoutparser.h"

#include "runtime/CLW_Message.h"
#include "tests/common/quotedtext.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Result of one parse: the written page and the plugin's m_UndefinedColors set after parsing.
struct RRun {
    std::string output;
    std::set<std::string> undefined;
};

// A parser as the page writer fills it: a folder constant img, a colour constant
// text_color, and eight different placeholder texts.
RRun Parse(const std::string& xLayout) {
    // A fresh parser per call, so no constant or page text carries over from one case to the next.
    loom::CHtmlLayoutParser parser;
    parser.SetSiteTitle("ST");
    parser.SetPageTitle("PT");
    parser.SetDescription("DE");
    parser.SetKeywords("KW");
    parser.SetFonts("FO");
    parser.SetLeftMenu("LM");
    parser.SetContent("CO");
    parser.AddConstant("img", "img/");
    parser.AddConstant("text_color", "#FF0000");
    std::ostringstream out;
    CLW_Plugin_WritePage plugin(&out);
    // The layout is given as a begin and end pointer pair, so the string needs no terminating
    // zero.
    parser.ParseHtmlLayout(xLayout.data(), xLayout.data() + xLayout.size(), &plugin);
    // The plugin is read only after ParseHtmlLayout returns; a throw from the parse leaves Parse
    // without a result.
    return {out.str(), plugin.m_UndefinedColors};
}

struct RLayoutCase {
    const char* layout;
    const char* output;
};

// Lets gtest name a failing case by its quoted layout instead of the struct's raw bytes.
void PrintTo(const RLayoutCase& xCase, std::ostream* xOut) {
    PrintQuoted(xCase.layout, xOut);
}

class LayoutCases : public testing::TestWithParam<RLayoutCase> {};

TEST_P(LayoutCases, WritesThePage) {
    EXPECT_EQ(Parse(GetParam().layout).output, GetParam().output);
}

// Read with the Parse settings: "<!-- ### HEADER ### -->" has no setter there and is expected to
// write nothing, "a{h}b" style braces with unknown names and an unclosed "a { b" are copied
// unchanged, a placeholder missing the space after "<!--" stays literal text, and an unknown
// upper-case name such as CONTENTS writes nothing. A CR LF right after a placeholder at the end is
// dropped, while "\n</body>\n" after it is kept, as are bytes above 0x7F.
INSTANTIATE_TEST_SUITE_P(
    HtmlLayoutParser, LayoutCases,
    testing::Values(
        // The fixed placeholders, anywhere and as often as they come.
        RLayoutCase{"<title><!-- ### SITE TITLE ### -->: <!-- ### PAGE TITLE ### --></title>",
                    "<title>ST: PT</title>"},
        RLayoutCase{"a<!-- ### HEADER ### -->b<!-- ### DESCRIPTION ### --><!-- ### KEYWORDS ### -->c",
                    "abDEKWc"},
        RLayoutCase{
            "<style><!-- ### FONTS ### --></style><!-- ### LEFT MENU ### -->|<!-- ### CONTENT ### -->",
            "<style>FO</style>LM|CO"},
        RLayoutCase{"<!-- ### CONTENT ### --><!-- ### CONTENT ### -->", "COCO"},
        // Constants in braces.
        RLayoutCase{"<img src=\"{img}logo.gif\">", "<img src=\"img/logo.gif\">"},
        RLayoutCase{"x{ img\t}y", "ximg/y"},
        RLayoutCase{"{imgs} {other} p { margin: 0 }", "{imgs} {other} p { margin: 0 }"},
        RLayoutCase{"{text_color}", "#FF0000"}, RLayoutCase{"a { b", "a { b"},
        // Constant placeholders.
        RLayoutCase{"<font color=\"<!-- ### text_color ### -->\">", "<font color=\"#FF0000\">"},
        RLayoutCase{"<!-- ###text_color### -->", "#FF0000"}, RLayoutCase{"<!-- ### img ### -->", "img/"},
        RLayoutCase{"<!--### text_color ### -->", "<!--### text_color ### -->"},
        RLayoutCase{"[<!-- ### CONTENTS ### -->]", "[]"}, RLayoutCase{"### --> }", "### --> }"},
        // Text around constructs.
        RLayoutCase{"  <!-- ### CONTENT ### -->", "  CO"}, RLayoutCase{"<!-- ### CONTENT ### -->\r\n", "CO"},
        RLayoutCase{"<!-- ### CONTENT ### -->\n</body>\n", "CO\n</body>\n"},
        RLayoutCase{"plain text\n", "plain text\n"},
        RLayoutCase{"caf\xE9 <!-- ### PAGE TITLE ### --> \xFC", "caf\xE9 PT \xFC"}));

// Placeholder names that are neither fixed nor constants write nothing. bgcolor comes twice but,
// being a set, lands once. TextColor also writes nothing yet is expected to be absent from the
// set.
TEST(HtmlLayoutParser, RecordsUndefinedColourNamesOnce) {
    const RRun run = Parse("<!-- ### bgcolor ### -->|<!-- ### TextColor ### -->|<!-- ### bgcolor ### -->"
                           "<!-- ### link_color ### -->");
    EXPECT_EQ(run.output, "||");
    EXPECT_EQ(run.undefined, (std::set<std::string>{"bgcolor", "link_color"}));
}

// One malformed layout with the end of the message text and the production name the thrown
// CLW_Message must carry.
struct RErrorCase {
    const char* layout;
    const char* text; // the message text ends with this
    const char* production;
};

void PrintTo(const RErrorCase& xCase, std::ostream* xOut) {
    PrintQuoted(xCase.layout, xOut);
}

class LayoutErrors : public testing::TestWithParam<RErrorCase> {};

// The try block must throw; reaching FAIL means the layout was accepted.
TEST_P(LayoutErrors, AreThrown) {
    try {
        Parse(GetParam().layout);
        FAIL() << "no error";
    } catch (const loom::CLW_Message& e) {
        const std::string text = e.GetText();
        const std::string end = GetParam().text;
        // Guards the substr below: with a shorter text, text.size() - end.size() would wrap around
        // and substr would throw instead of failing the check.
        ASSERT_GE(text.size(), end.size()) << text;
        EXPECT_EQ(text.substr(text.size() - end.size()), end);
        EXPECT_STREQ(e.GetProductionName(), GetParam().production);
    }
}

// An empty or whitespace-only layout is refused by HtmlLayout itself, while "a {img" without its
// closing brace fails inside ReplaceFolders once the end of input is reached.
INSTANTIATE_TEST_SUITE_P(
    HtmlLayoutParser, LayoutErrors,
    testing::Values(RErrorCase{"<!-- ### two words ### -->", "### --> expected", "ReplaceColors"},
                    RErrorCase{"<!-- ### bgcolor ## -->", "### --> expected", "ReplaceColors"},
                    RErrorCase{"a {img", "EOF found; } expected", "ReplaceFolders"},
                    RErrorCase{"<!-- ### -->", "unexpected token", "ReplaceColors"},
                    RErrorCase{"", "EOF found; unexpected token", "HtmlLayout"},
                    RErrorCase{" \r\n\t", "EOF found; unexpected token", "HtmlLayout"}));

// A constant added with an empty name does not match "{}": the braces are copied as text and the
// later img constant still replaces.
TEST(HtmlLayoutParser, ConstantWithoutNameDoesNotStopThePage) {
    loom::CHtmlLayoutParser parser;
    parser.AddConstant("", "lost");
    parser.AddConstant("img", "img/");
    std::ostringstream out;
    CLW_Plugin_WritePage plugin(&out);
    const std::string layout = "a{}b{img}";
    parser.ParseHtmlLayout(layout.data(), layout.data() + layout.size(), &plugin);
    EXPECT_EQ(out.str(), "a{}bimg/");
}

// The message comes from the second placeholder, whose name has two words.
TEST(HtmlLayoutParser, KeepsWhatWasWrittenBeforeAnError) {
    loom::CHtmlLayoutParser parser;
    parser.SetPageTitle("PT");
    std::ostringstream out;
    CLW_Plugin_WritePage plugin(&out);
    const std::string layout = "head <!-- ### PAGE TITLE ### --> <!-- ### a b ### -->";
    EXPECT_THROW(parser.ParseHtmlLayout(layout.data(), layout.data() + layout.size(), &plugin),
                 loom::CLW_Message);
    // Only the first eight characters are compared; they show that "head " and the page title
    // reached the stream before the throw.
    EXPECT_EQ(out.str().substr(0, 8), "head PT ");
}

} // namespace

// Repeated fragments for every construct that looks ahead: each converts without a crash and
// without an error escaping other than the parser's own message. Timing is left to bench/.

#include "tests/common/pathologicalinputs.h"
#include "text2html/CText2HtmlParser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace loom {
namespace {

struct Fragment {
    const char* name;
    std::string text;
    int repeat;
};

void PrintTo(const Fragment& xCase, std::ostream* xOut) {
    *xOut << xCase.name;
}

std::string Repeat(const std::string& xText, int xCount) {
    std::string result;
    result.reserve(xText.size() * xCount);
    for (int i = 0; i < xCount; ++i)
        result += xText;
    return result;
}

class Text2HtmlPathological : public testing::TestWithParam<Fragment> {};

TEST_P(Text2HtmlPathological, ConvertsWithoutCrash) {
    const std::string text = Repeat(GetParam().text, GetParam().repeat);
    CText2HtmlParser parser;
    parser.AddReplacement("Quill", "<b>Quill</b>");
    std::ostringstream html;
    CLW_ParseStatePlugin<char> plugin(&html);
    try {
        parser.ParseContent(text.data(), text.data() + text.size(), true, &plugin);
    } catch (const CLW_Message&) {
        // A syntax error is an acceptable end; anything else escaping is not.
    }
    EXPECT_FALSE(html.str().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fragments, Text2HtmlPathological,
    testing::Values(Fragment{"Underlines", "Heading\n=======\n\n", 5000},
                    Fragment{"ShortLines", "Word\n\n", 10000}, Fragment{"Enumerators", "1. item\n", 10000},
                    Fragment{"ContinuedItems", "- item\n  more\n", 5000},
                    Fragment{"TabTable", "aa\tbb\n", 10000}, Fragment{"BlankTable", "aa  bb  cc\n", 10000},
                    Fragment{"IndentedTable", "  aa\tbb\n", 10000},
                    Fragment{"LongRows", Repeat("w ", 20000) + "w\tx\n" + Repeat("w\t", 20000) + "x\n", 1},
                    Fragment{"PreMarkers", "x.\n  \n", 10000}, Fragment{"NotMarkers", "x.\n \n", 10000},
                    Fragment{"SpacedLetters", "a ", 10000}, Fragment{"Addresses", "a@b.cd ", 10000},
                    Fragment{"WebAddresses", "www.x.y/", 10000}, Fragment{"DottedWords", "a.", 5000},
                    Fragment{"Replacements", "Quill ", 20000}),
    [](const testing::TestParamInfo<Fragment>& xInfo) { return std::string(xInfo.param.name); });

// Runs that once made the library run out of stack or take quadratic time: each converts, or
// ends with the converter's own message, never with another exception.
std::string ConvertOrMessage(const std::string& xText) {
    CText2HtmlParser parser;
    std::ostringstream html;
    CLW_ParseStatePlugin<char> plugin(&html);
    try {
        parser.ParseContent(xText.data(), xText.data() + xText.size(), true, &plugin);
    } catch (const CLW_Message& message) {
        return message.GetText();
    }
    return html.str();
}

TEST(Text2HtmlLongRuns, ConvertOrEndWithOwnMessage) {
    for (const quill::pathological::RInput& input : quill::pathological::TextInputs(50000))
        EXPECT_NO_THROW(ConvertOrMessage(input.text)) << input.name;
}

TEST(Text2HtmlLongRuns, MillionRepetitionsInOneToken) {
    const std::string html = ConvertOrMessage("a\n" + std::string(1000000, '\n') + "b\n");
    EXPECT_EQ(html.find("<h6>a</h6>"), 0u);
    EXPECT_NE(html.find("b<br />"), std::string::npos);
}

// A line of dashes under a line of text is one token whose groups can split anywhere.
TEST(Text2HtmlLongRuns, DashLineUnderText) {
    const std::string dashes(200000, '-');
    const std::string html = ConvertOrMessage("a\n" + dashes + "\n");
    EXPECT_EQ(html.find("<p>\na<br />\n"), 0u) << html.substr(0, 100);
    EXPECT_NE(html.find(dashes), std::string::npos);
}

// A converter reused for a new text at the same place in memory forgets what it learned
// about the text before.
TEST(Text2HtmlLongRuns, ReusedConverterForgetsTheTextBefore) {
    std::string text = quill::pathological::Repeat("a.", 200) + "b.de\n";
    CText2HtmlParser reused;
    auto convert = [&](CText2HtmlParser& xParser) {
        std::ostringstream html;
        CLW_ParseStatePlugin<char> plugin(&html);
        xParser.ParseContent(text.data(), text.data() + text.size(), true, &plugin);
        return html.str();
    };
    convert(reused);
    text[399] = '@';
    CText2HtmlParser fresh;
    const std::string expected = convert(fresh);
    EXPECT_NE(expected.find("mailto:"), std::string::npos);
    EXPECT_EQ(convert(reused), expected);
}

} // namespace
} // namespace loom

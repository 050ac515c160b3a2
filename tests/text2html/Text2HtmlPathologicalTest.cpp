// Repeated fragments for every construct that looks ahead: each converts without a crash and
// without an error escaping other than the parser's own message. Timing is left to bench/.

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
                    Fragment{"ShortLines", "Word\n\n", 10000},
                    Fragment{"Enumerators", "1. item\n", 10000},
                    Fragment{"ContinuedItems", "- item\n  more\n", 5000},
                    Fragment{"TabTable", "aa\tbb\n", 10000},
                    Fragment{"BlankTable", "aa  bb  cc\n", 10000},
                    Fragment{"IndentedTable", "  aa\tbb\n", 10000},
                    Fragment{"LongRows", Repeat("w ", 20000) + "w\tx\n" + Repeat("w\t", 20000) + "x\n", 1},
                    Fragment{"PreMarkers", "x.\n  \n", 10000},
                    Fragment{"NotMarkers", "x.\n \n", 10000},
                    Fragment{"SpacedLetters", "a ", 10000},
                    Fragment{"Addresses", "a@b.cd ", 10000},
                    Fragment{"WebAddresses", "www.x.y/", 10000},
                    Fragment{"DottedWords", "a.", 5000},
                    Fragment{"Replacements", "Quill ", 20000}),
    [](const testing::TestParamInfo<Fragment>& xInfo) { return std::string(xInfo.param.name); });

} // namespace
} // namespace loom

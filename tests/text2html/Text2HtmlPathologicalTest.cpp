// Repeated fragments for every construct that looks ahead, and long runs that once made the
// library run out of stack or take quadratic time: each converts to exactly the HTML its
// repetitions make, built here from the number of repetitions, so that a run cut short, a
// repetition lost or a construct read another way fails. Timing is left to bench/ and to the
// test's time limit in CTest.

#include "tests/common/pathologicalinputs.h"
#include "tests/common/sanitizedsize.h"
#include "tests/text2html/ConvertedText.h"
#include "text2html/CText2HtmlParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace loom {
namespace {

using quill::pathological::Repeat;

/// Fails with where xGot first differs from xWant and what stands there, instead of both
/// texts whole (they are long).
void ExpectSameText(const std::string& xGot, const std::string& xWant, const std::string& xName) {
    if (xGot == xWant) return;
    const auto differs = std::mismatch(xGot.begin(), xGot.end(), xWant.begin(), xWant.end()).first;
    const std::size_t at = static_cast<std::size_t>(differs - xGot.begin());
    const std::size_t from = at < 40 ? 0 : at - 40;
    ADD_FAILURE() << xName << ": " << xGot.size() << " bytes, " << xWant.size()
                  << " expected; first difference at " << at << "\n  got:      \"" << xGot.substr(from, 80)
                  << "\"\n  expected: \"" << xWant.substr(from, 80) << "\"";
}

/// One row of a table with the cells xCells, each written as xBefore + cell + "&nbsp;".
std::string Row(const std::vector<std::string>& xCells, const std::string& xBefore = "") {
    std::string row = "  <tr>\n";
    for (const std::string& cell : xCells)
        row += "    <td>" + xBefore + cell + "&nbsp;</td>\n";
    return row + "  </tr>\n";
}

const std::string kTable = "<table ID=\"table\" BORDER=\"2\" CELLSPACING=\"0\" CELLPADDING=\"2\">\n";
const std::string kBlankTable = "<table ID=\"table\" BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\">\n";

/// The paragraph of a text xHtml makes that ends without a line end.
std::string Paragraph(const std::string& xHtml) {
    return "<p>\n" + xHtml + "\n</p>\n\n";
}

/// The paragraph of a text xHtml makes that ends with a line end.
std::string LineParagraph(const std::string& xHtml) {
    return "<p>\n" + xHtml + "<br />\n\n</p>\n\n";
}

struct RCase {
    const char* name;
    std::string text;
    std::string html;
};

void PrintTo(const RCase& xCase, std::ostream* xOut) {
    *xOut << xCase.name;
}

std::vector<RCase> Fragments() {
    const std::string mail = "<a href=\"mailto:a@b.cd\">a@b.cd</a>";
    const std::string web = "http://" + Repeat("www.x.y/", 10000);
    const std::string wordCell = "    <td>&nbsp;w&nbsp;</td>\n";
    return {
        {"Underlines", Repeat("Heading\n=======\n\n", 5000), Repeat("<h3>Heading</h3>\n\n", 5000)},
        {"ShortLines", Repeat("Word\n\n", 10000), Repeat("<h6>Word</h6>\n\n", 10000)},
        {"Enumerators", Repeat("1. item\n", 10000),
         "<table><tr><td>\n<ol type=\"1\">\n" + Repeat("  <li> item</li>\n", 10000) +
             "</ol>\n</td></tr></table>\n\n"},
        {"ContinuedItems", Repeat("- item\n  more\n", 5000),
         "<table><tr><td>\n<ul>\n" + Repeat("  <li> item more</li>\n", 5000) +
             "</ul>\n</td></tr></table>\n\n"},
        {"TabTable", Repeat("aa\tbb\n", 10000), kTable + Repeat(Row({"aa", "bb"}), 10000) + "</table>\n"},
        {"BlankTable", Repeat("aa  bb  cc\n", 10000),
         kTable + Repeat(Row({"aa", "bb", "cc"}), 10000) + "</table>\n"},
        {"IndentedTable", Repeat("  aa\tbb\n", 10000),
         "<blockquote>\n" + kTable + Repeat(Row({"aa", "bb"}), 10000) + "</table></blockquote>\n\n"},
        {"LongRows", Repeat("w ", 20000) + "w\tx\n" + Repeat("w\t", 20000) + "x\n",
         kBlankTable + "  <tr>\n" + Repeat(wordCell, 20000) +
             "    <td>&nbsp;w x&nbsp;</td>\n  </tr>\n  <tr>\n" + Repeat(wordCell, 20000) +
             "    <td>&nbsp;x&nbsp;</td>\n  </tr>\n</table>\n\n"},
        // The first "x." opens a paragraph; each later one follows a line of two blanks.
        {"PreMarkers", Repeat("x.\n  \n", 10000),
         "<p>\nx.\n</p>\n" + Repeat("<p>\n\n</p>\n<pre>\nx.\n</pre>\n", 9999) + "<pre>\n</pre>\n\n"},
        {"NotMarkers", Repeat("x.\n \n", 10000), Repeat("<p>\nx.\n</p>\n", 10000) + "\n"},
        {"SpacedLetters", Repeat("a ", 10000), Paragraph(" <b>" + Repeat("a", 10000) + "</b>")},
        {"Addresses", Repeat("a@b.cd ", 10000), Paragraph(Repeat(mail + " ", 9999) + mail)},
        {"WebAddresses", Repeat("www.x.y/", 10000),
         Paragraph("<a href=\"" + web + "\" target=\"_blank\">" + web + "</a>")},
        {"DottedWords", Repeat("a.", 5000), Paragraph(Repeat("a.", 5000))},
        {"Replacements", Repeat("Quill ", 20000), Paragraph(Repeat("<b>Quill</b> ", 19999) + "<b>Quill</b>")},
    };
}

class Text2HtmlPathological : public testing::TestWithParam<RCase> {};

TEST_P(Text2HtmlPathological, ConvertsEveryRepetition) {
    CText2HtmlParser parser;
    parser.AddReplacement("Quill", "<b>Quill</b>");
    ExpectSameText(ConvertContent(parser, GetParam().text), GetParam().html, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Fragments, Text2HtmlPathological, testing::ValuesIn(Fragments()),
                         [](const testing::TestParamInfo<RCase>& xInfo) {
                             return std::string(xInfo.param.name);
                         });

/// What the converter makes of each long run of pathologicalinputs.h, xCount long.
std::map<std::string, std::string> LongRunOutputs(std::size_t xCount) {
    const std::string b = LineParagraph("b");
    const std::string email = "a@" + Repeat("b.", xCount) + "de";
    const std::string url = "http://www." + Repeat("a.", xCount) + "com";
    const std::string runs = Repeat("b.", xCount / 50);
    const std::string umlauts = Repeat("&auml;", xCount / 10);
    return {
        {"dotted-line", LineParagraph(Repeat("a.", xCount))},
        {"dashes", LineParagraph(Repeat("-", xCount) + "\n")},
        {"dash-line", LineParagraph("a<br />\n" + Repeat("-", xCount) + "\n")},
        {"umlauts", LineParagraph(Repeat("&auml;", xCount))},
        {"empty-lines", "<h6>a</h6>\n" + Repeat("<br />", xCount - 1) + "\n\n" + b},
        {"blank-lines", "<h6>a</h6>\n" + Repeat("<br />", xCount) + "\n\n" + b},
        {"not-marker", "<p>\na.\n</p>\n" + Repeat("<br />", xCount) + "\n" + b},
        {"pre-marker",
         "<p>\na.\n</p>\n" + Repeat("<br />", xCount) + "\n<p>\n\n</p>\n<pre>\nb\n\n</pre>\n\n"},
        {"bold", LineParagraph(" <b>" + Repeat("a", xCount) + "</b>")},
        {"external-url", LineParagraph("<a href=\"" + url + "\" target=\"_blank\">" + url + "</a>")},
        {"internal-url", LineParagraph(Repeat("a\\", xCount) + "a.htm")},
        {"email", LineParagraph("<a href=\"mailto:" + email + "\">" + email + "</a>")},
        // "a" and a tab open a list item enumerated with letters.
        {"tab-cell", "<table><tr><td>\n<ol type=\"a\">\n  <li>" + Repeat("\t", xCount) +
                         "b</li>\n  <li>\td</li>\n</ol>\n</td></tr></table>\n\n"},
        {"spaces", LineParagraph("a" + Repeat(" ", xCount) + "b")},
        {"pipe-cell", kTable + Row({"a", "b"}) + Row({"c", "d"}) + "</table>\n"},
        {"digits", LineParagraph(Repeat("1", xCount) + ". x")},
        {"letters", LineParagraph(Repeat("x", xCount))},
        // No address: before the byte 1 the last part has one letter, after it no "@".
        {"address-runs", LineParagraph("a@" + runs + "\x01" + std::string(7, '\0') + runs +
                                       std::string(98, '\0') + umlauts + "a" + umlauts + runs + "de")},
    };
}

TEST(Text2HtmlLongRuns, ConvertEveryRepetition) {
    const std::size_t count = SanitizedSize(50000, 20000);
    const std::map<std::string, std::string> outputs = LongRunOutputs(count);
    const std::vector<quill::pathological::RInput> inputs = quill::pathological::TextInputs(count);
    ASSERT_EQ(outputs.size(), inputs.size());
    for (const quill::pathological::RInput& input : inputs) {
        CText2HtmlParser parser;
        ASSERT_EQ(outputs.count(input.name), 1u) << input.name;
        ExpectSameText(ConvertContent(parser, input.text), outputs.at(input.name), input.name);
    }
}

TEST(Text2HtmlLongRuns, MillionRepetitionsInOneToken) {
    CText2HtmlParser parser;
    ExpectSameText(ConvertContent(parser, "a\n" + std::string(1000000, '\n') + "b\n"),
                   "<h6>a</h6>\n" + Repeat("<br />", 999999) + "\n\n" + LineParagraph("b"), "empty lines");
}

// A line of dashes under a line of text is one token whose groups can split anywhere.
TEST(Text2HtmlLongRuns, DashLineUnderText) {
    const std::string dashes(200000, '-');
    CText2HtmlParser parser;
    ExpectSameText(ConvertContent(parser, "a\n" + dashes + "\n"), LineParagraph("a<br />\n" + dashes + "\n"),
                   "dashes");
}

// A converter reused for a new text at the same place in memory forgets what it learned
// about the text before.
TEST(Text2HtmlLongRuns, ReusedConverterForgetsTheTextBefore) {
    std::string text = quill::pathological::Repeat("a.", 200) + "b.de\n";
    CText2HtmlParser reused;
    ConvertContent(reused, text);
    text[399] = '@';
    CText2HtmlParser fresh;
    const std::string expected = ConvertContent(fresh, text);
    EXPECT_NE(expected.find("mailto:"), std::string::npos);
    EXPECT_EQ(ConvertContent(reused, text), expected);
}

} // namespace
} // namespace loom

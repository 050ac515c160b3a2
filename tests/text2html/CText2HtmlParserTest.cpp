/*
 * Tests CText2HtmlParser through its two entry points: ParseText2Html writes a whole HTML page,
 * and ParseContent writes only the converted body. Convert runs either entry point on a string,
 * with a CLW_ParseStatePlugin that writes into a string stream. ExpectedPage builds the page frame
 * that the results are compared against. The tests cover page output across repeated parses and
 * under plugin indentation, output to standard output when there is no plugin, collected errors,
 * and how replacements carry between parses. InspectedParser exposes the members that InitMembers
 * fills, so the entity table and the title limit can be read directly.
 */
#include "text2html/CText2HtmlParser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace loom {
namespace {

// Gives the tests the per-parse members that InitMembers fills.
class InspectedParser : public CText2HtmlParser {
public:
    using CText2HtmlParser::InitMembers;
    using CText2HtmlParser::m_Entities;
    using CText2HtmlParser::m_MaxTitleLength;
};

// Returns what the parser writes for xText: a full page when xPage is set, and body content
// otherwise. A plugin passed by the caller takes the place of the local one, and then the returned
// string stays empty, because the output goes to that plugin's stream.
std::string Convert(CText2HtmlParser& xParser, const std::string& xText, bool xPage = false,
                    CLW_ParseStatePlugin<char>* xPlugin = nullptr) {
    std::ostringstream html;
    CLW_ParseStatePlugin<char> plugin(&html);
    CLW_ParseStatePlugin<char>* used = xPlugin ? xPlugin : &plugin;
    if (xPage)
        xParser.ParseText2Html(xText.data(), xText.data() + xText.size(), used);
    else
        xParser.ParseContent(xText.data(), xText.data() + xText.size(), true, used);
    return html.str();
}

// Builds the page that ParseText2Html writes at zero plugin indentation around xBody: the doctype,
// a head of meta tags and a style block with each line indented two spaces, then the body element
// and the closing tags.
std::string ExpectedPage(const std::string& xBody) {
    std::string page = "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                       "\"http://www.w3.org/TR/html4/loose.dtd\">\n<html>\n<head>\n"
                       "  <meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\" />\n"
                       "  <meta name=\"GENERATOR\" content=\"Loomwright\" />\n";
    for (const char* line :
         {"<style type=\"text/css\">", "<!--", "h1 { font-family: Arial; font-size: 24pt; }",
          "h2 { font-family: Arial; font-size: 16pt; }", "h3 { font-family: Arial; font-size: 13pt; }",
          "h4 { font-family: Arial; font-size: 12pt; }", "h5 { font-family: Arial; font-size: 11pt; }",
          "h6 { font-family: Arial; font-size: 10pt; }", "p { font-family: Arial; font-size: 10pt; }",
          "li { font-family: Arial; font-size: 9pt; }", "td { font-family: Courier New; font-size: 9pt; }",
          "th { font-family: Courier New; font-size: 9pt; }",
          "pre { font-family: Courier New; font-size: 8pt; }", "-->", "</style>"})
        page += std::string("  ") + line + "\n";
    page += "  <meta name=\"keywords\" content=\n"
            "\"Text Konverter, text converter, text converters, Datei Konverter, file converter, "
            "file converters, Konverter, converters, Daten Konverter, data converter, data converters, "
            "Datei Format, data "
            "formats,convertisseurs, traducteurs, Konverter, &Uuml;bersetzer, Umwandler, traductores, "
            "transformati&oacute;n d' archivo, transformadores d'archivo\" />\n"
            "</head>\n<body bgcolor=\"white\">\n";
    return page + xBody + "</body>\n</html>\n";
}

TEST(ParseText2Html, WritesTheWholePageAroundTheIndentedBody) {
    CText2HtmlParser parser;
    // The body comes out indented two spaces, like the head lines.
    EXPECT_EQ(Convert(parser, "Hello.", true), ExpectedPage("  <p>\n  Hello.\n  </p>\n\n"));
}

TEST(ParseText2Html, EmptyTextGivesTheFrameOnly) {
    CText2HtmlParser parser;
    EXPECT_EQ(Convert(parser, "", true), ExpectedPage(""));
}

// The plugin's source name is set with false. Each of the two parses then writes its own doctype,
// so one is found past offset 0, and neither parse writes the closing html tag.
TEST(ParseText2Html, PageBeginOncePerParseAndNoEndBeforeTheLastFile) {
    CText2HtmlParser parser;
    std::ostringstream html;
    CLW_ParseStatePlugin<char> plugin(&html);
    plugin.SourceName("part.txt", false);
    const std::string text = "Hello.";
    parser.ParseText2Html(text.data(), text.data() + text.size(), &plugin);
    parser.ParseText2Html(text.data(), text.data() + text.size(), &plugin);
    const std::string out = html.str();
    EXPECT_EQ(out.find("<!DOCTYPE"), 0u);
    EXPECT_NE(out.find("<!DOCTYPE", 1), std::string::npos);
    EXPECT_EQ(out.find("</html>"), std::string::npos);
}

// A plugin indent of 4 adds to the parser's own. Head and body lines, which sit at two spaces in
// ExpectedPage, come out at six, while </head> comes out at four.
TEST(ParseText2Html, IndentsOnTopOfThePluginsIndentation) {
    CText2HtmlParser parser;
    std::ostringstream html;
    CLW_ParseStatePlugin<char> plugin(&html);
    plugin.PushIndent(4);
    const std::string text = "Hello.";
    parser.ParseText2Html(text.data(), text.data() + text.size(), &plugin);
    const std::string out = html.str();
    EXPECT_NE(out.find("\n<head>\n      <meta http-equiv"), std::string::npos);
    EXPECT_NE(out.find("\n    </head>\n<body"), std::string::npos);
    EXPECT_NE(out.find("\n      <p>\n      Hello.\n      </p>\n"), std::string::npos);
}

// With no plugin, ParseContent writes to standard output. The text is the same body as the page
// tests produce, but without indentation.
TEST(ParseContent, WithoutPluginWritesToStandardOutput) {
    CText2HtmlParser parser;
    const std::string text = "Hello.";
    testing::internal::CaptureStdout();
    parser.ParseContent(text.data(), text.data() + text.size(), true, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "<p>\nHello.\n</p>\n\n");
}

// With UseExcept(false), the unfinished text "@home" throws nothing. The plugin keeps an
// "incomplete" message, and a notice is written into the output.
TEST(ParseContent, IncompleteInputIsListedWhenThePluginCollectsErrors) {
    CText2HtmlParser parser;
    std::ostringstream html;
    CLW_ParseStatePlugin<char> plugin(&html);
    plugin.UseExcept(false);
    const std::string text = "@home";
    parser.ParseContent(text.data(), text.data() + text.size(), true, &plugin);
    ASSERT_TRUE(plugin.HasMessages());
    EXPECT_STREQ(plugin.MessagesBegin()->GetText(), "incomplete");
    EXPECT_NE(html.str().find("The transformation is incomplete!"), std::string::npos);
}

// A second AddReplacement for the same key replaces its value, and a key added after a parse is
// applied on the next parse.
TEST(AddReplacement, LaterValueWinsAndNewKeysCountFromTheNextParse) {
    CText2HtmlParser parser;
    parser.AddReplacement("Quill", "A");
    parser.AddReplacement("Quill", "B");
    EXPECT_EQ(Convert(parser, "Use Quill."), "<p>\nUse B.\n</p>\n\n");
    parser.AddReplacement("Use", "C");
    EXPECT_EQ(Convert(parser, "Use Quill."), "<p>\nC B.\n</p>\n\n");
}

// ClearReplacements drops the earlier keys, and a key added afterwards still applies.
TEST(AddReplacement, ClearedReplacementsStopFromTheNextParse) {
    CText2HtmlParser parser;
    parser.AddReplacement("Quill", "A");
    EXPECT_EQ(Convert(parser, "Use Quill."), "<p>\nUse A.\n</p>\n\n");
    parser.ClearReplacements();
    parser.AddReplacement("Use", "C");
    EXPECT_EQ(Convert(parser, "Use Quill."), "<p>\nC Quill.\n</p>\n\n");
}

// After two InitMembers calls the table holds exactly 100 entries, a plain letter such as "a" has
// no entry, and the title limit is 75.
TEST(InitMembers, FillsTheEntitiesAndKeepsThemOnEveryParse) {
    InspectedParser parser;
    CText2HtmlParser::State state("");
    parser.InitMembers(state);
    parser.InitMembers(state);
    EXPECT_EQ(parser.m_Entities.size(), 100u);
    EXPECT_EQ(parser.m_Entities.at("\xD7"), "&times;");
    EXPECT_EQ(parser.m_Entities.count("a"), 0u);
    EXPECT_EQ(parser.m_MaxTitleLength, 75);
}

} // namespace
} // namespace loom

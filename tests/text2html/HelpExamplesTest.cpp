// The help's examples of the plain-text conventions must stay true: each text shown in
// help/<language>/Conventions_*.html converts to the HTML shown beside it.

#include "tests/text2html/ConvertedText.h"
#include "text2html/CText2HtmlParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace loom {
namespace {

const std::filesystem::path s_HelpDir(QUILL_HELP);

/// The bytes of an ASCII page's text: the entities the pages use turned back into Windows-1252
/// bytes, a tab shown as an arrow into a tab, CR LF into LF.
std::string Unescape(const std::string& xText) {
    std::string text;
    for (std::size_t i = 0; i < xText.size(); ++i) {
        const std::size_t end = xText[i] == '&' ? xText.find(';', i) : std::string::npos;
        if (xText[i] == '\r') continue;
        if (end == std::string::npos) {
            text += xText[i];
            continue;
        }
        const std::string name = xText.substr(i + 1, end - i - 1);
        if (name == "lt")
            text += '<';
        else if (name == "gt")
            text += '>';
        else if (name == "amp")
            text += '&';
        else if (name == "quot")
            text += '"';
        else if (name == "rarr")
            text += '\t';
        else if (name.starts_with('#'))
            text += static_cast<char>(std::stoi(name.substr(1)));
        else
            ADD_FAILURE() << "entity " << name;
        i = end;
    }
    return text;
}

std::string Between(const std::string& xPage, const std::string& xStart, std::size_t& xFrom) {
    const std::size_t start = xPage.find(xStart, xFrom);
    if (start == std::string::npos) return xFrom = std::string::npos, "";
    const std::size_t end = xPage.find("</pre>", start);
    xFrom = end;
    return xPage.substr(start + xStart.size(), end - start - xStart.size());
}

/// The examples of a page: text and HTML, as shown.
std::vector<std::pair<std::string, std::string>> Examples(const std::filesystem::path& xPage) {
    const std::string page = ReadBytes(xPage);
    std::vector<std::pair<std::string, std::string>> examples;
    for (std::size_t from = 0;;) {
        std::string text = Unescape(Between(page, "<pre class=\"text\">", from));
        if (from == std::string::npos) break;
        std::string html = Unescape(Between(page, "<pre class=\"html\">", from));
        examples.emplace_back(std::move(text), std::move(html));
    }
    return examples;
}

std::string Trimmed(std::string xText) {
    std::erase(xText, '\r');
    xText.erase(0, xText.find_first_not_of('\n'));
    xText.erase(xText.find_last_not_of('\n') + 1);
    return xText;
}

class HelpExamples : public testing::TestWithParam<const char*> {};

TEST_P(HelpExamples, ConvertAsShown) {
    const auto examples = Examples(s_HelpDir / GetParam());
    EXPECT_GE(examples.size(), 12u);
    for (const auto& [text, expected] : examples) {
        std::string input;
        for (char byte : text)
            input += byte == '\n' ? std::string("\r\n") : std::string(1, byte); // as the editor saves it
        CText2HtmlParser parser;
        EXPECT_EQ(Trimmed(ConvertContent(parser, input)), Trimmed(expected)) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, HelpExamples,
                         testing::Values("English/Conventions_en.html", "German/Conventions_ge.html"));

} // namespace
} // namespace loom

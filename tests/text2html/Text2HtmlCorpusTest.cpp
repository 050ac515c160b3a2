// The golden corpus: each tests/data/text2html/NAME.txt converts to NAME.html through
// ParseContent. NAME.repl adds replacements (search text, tab, replacement per line);
// NAME.error holds the text of the error the conversion must end with.

#include "tests/text2html/ConvertedText.h"
#include "text2html/CText2HtmlParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace loom {
namespace {

const std::filesystem::path s_CorpusDir = std::filesystem::path(QUILL_TEST_DATA) / "text2html";

/// The cases of the corpus folder; none when it is missing, which the test below reports.
std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(s_CorpusDir, missing)) {
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void AddReplacements(CText2HtmlParser& xParser, const std::filesystem::path& xPath) {
    std::istringstream lines(ReadBytes(xPath));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tab = line.find('\t');
        xParser.AddReplacement(line.substr(0, tab), line.substr(tab + 1));
    }
}

class Text2HtmlCorpus : public testing::TestWithParam<std::string> {};

TEST_P(Text2HtmlCorpus, ConvertsAsExpected) {
    const std::filesystem::path base = s_CorpusDir / GetParam();
    const std::string input = ReadBytes(base.string() + ".txt");
    CText2HtmlParser parser;
    if (std::filesystem::exists(base.string() + ".repl")) AddReplacements(parser, base.string() + ".repl");
    std::ostringstream html;
    CLW_ParseStatePlugin<char> plugin(&html);
    std::string error;
    try {
        parser.ParseContent(input.data(), input.data() + input.size(), true, &plugin);
    } catch (const CLW_Message& message) {
        error = message.GetText();
    }
    const std::filesystem::path errorFile = base.string() + ".error";
    EXPECT_EQ(error, std::filesystem::exists(errorFile) ? ReadBytes(errorFile) : std::string());
    EXPECT_EQ(html.str(), ReadBytes(base.string() + ".html"));
    EXPECT_FALSE(plugin.HasMessages());
}

INSTANTIATE_TEST_SUITE_P(Corpus, Text2HtmlCorpus, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& xInfo) { return xInfo.param; });

// A moved or emptied corpus folder gives the suite above no case to run, which would pass.
TEST(Text2HtmlCorpusFolder, HoldsCases) {
    EXPECT_FALSE(CaseNames().empty()) << "no .txt case in " << s_CorpusDir;
}

} // namespace
} // namespace loom

// Every expression scanner of the project-file and layout grammars answers as Boost.Regex
// does, on the stored files and on random texts made of the pieces the grammars look for.

#include "site/pages/htmllayoutparser.h"
#include "site/projectfile/websiteparser.h"
#include "tests/common/sanitizedsize.h"
#include "tests/common/scannerdifferential.h"

namespace loom {
namespace {

using namespace quill::differential;

// The macro QUILL_TEST_DATA names the folder of stored test files; the example site is reached two
// levels above it.
const std::filesystem::path s_Data(QUILL_TEST_DATA);
const std::filesystem::path s_Example = s_Data / ".." / ".." / "examples" / "website";

TEST(ScannerDifferential, ProjectFiles) {
    CWebSiteParser parser;
    std::vector<std::string> texts = FilesOf(s_Data / "project", ".wst");
    const std::vector<std::string> example = FilesOf(s_Example, ".wst");
    texts.insert(texts.end(), example.begin(), example.end());
    // Requiring at least this many files keeps the test from passing with nothing checked when a
    // folder is missing or empty.
    ASSERT_GE(texts.size(), 3u);
    for (const std::string& text : texts)
        CheckAllScanners(parser, text);
    // Whole keys and section heads sit next to broken pieces such as a five-digit colour, a lone
    // slash and a bare CR, so random texts land on both sides of each rule.
    const std::vector<std::string> alphabet = {
        "Quillmark", "VERSION", " = ",     "//",     "/",   "\n",         "\r\n", "\r",   "\t",  " ", "#",
        "a1",        "_",       "#FFAA00", "#ffaa0", "123", "[WEB_SITE]", "NAME", "\xE4", "x y", "-", "\\"};
    for (const std::string& text : RandomSubjects(alphabet, SanitizedSize(300, 100), 40, 1214u))
        CheckAllScanners(parser, text);
}

TEST(ScannerDifferential, Layouts) {
    CHtmlLayoutParser parser;
    std::vector<std::string> texts = FilesOf(s_Example, ".tpl");
    const std::vector<std::string> pages = FilesOf(s_Data / "site" / "example", ".html");
    texts.insert(texts.end(), pages.begin(), pages.end());
    // The example templates and the stored example pages are checked together.
    ASSERT_GE(texts.size(), 2u);
    for (const std::string& text : texts)
        CheckAllScanners(parser, text);
    // Whole markers are mixed with their halves and with a bare "<!--" and "###", so the scanners
    // meet markers that are cut short or run into text.
    const std::vector<std::string> alphabet = {"<!-- ### CONTENT ### -->",
                                               "<!-- ### PAGE TITLE ### -->",
                                               "<!-- ### LEFT MENU ### -->",
                                               "<!-- ###",
                                               " ### -->",
                                               "<!--",
                                               "###",
                                               "{",
                                               "}",
                                               "TITLE",
                                               "<p>",
                                               "text",
                                               " ",
                                               "\n",
                                               "\xE4",
                                               "_x1"};
    for (const std::string& text : RandomSubjects(alphabet, SanitizedSize(300, 100), 30, 1215u))
        CheckAllScanners(parser, text);
}

} // namespace
} // namespace loom

// Every expression scanner of the converter answers as Boost.Regex does, on the golden
// corpus and on random texts made of the pieces its expressions look for.

#include "tests/common/sanitizedsize.h"
#include "tests/common/scannerdifferential.h"
#include "text2html/CText2HtmlParser.h"

namespace loom {
namespace {

using namespace quill::differential;

// Hands the whole text of each .txt file in the text2html test data folder to CheckAllScanners.
TEST(Text2HtmlScannerDifferential, GoldenCorpus) {
    CText2HtmlParser parser;
    // The same converter serves every file, so its scanners are built once for the whole corpus.
    for (const std::string& text : FilesOf(std::filesystem::path(QUILL_TEST_DATA) / "text2html", ".txt"))
        CheckAllScanners(parser, text);
}

TEST(Text2HtmlScannerDifferential, RandomTexts) {
    // Single chars, high bytes, each kind of blank and line break, and fragments of addresses,
    // e-mails, page names, enumerators and empty lines, so that joined pieces land on the edges of
    // the tokens' expressions.
    const std::vector<std::string> alphabet = {
        "a",        "Z",      "w",         "x1",     "\xE4",      "\xC9",   "\xDF",
        "\x8C",     "\xFF",   "7",         "42",     ".",         ":",      ",",
        ";",        "!",      "?",         "@",      "-",         "---",    "=",
        "***",      "_",      " ",         "  ",     "   ",       "\t",     "\n",
        "\r\n",     "\r",     "\f",        "|",      "/",         "\\",     "{",
        "}",        "(",      "[",         "]",      "\"",        "&",      "<",
        ">",        "#",      "\xA0",      "\xD7",   "\xB5",      "\x81",   "www.",
        "http://",  "ftp://", "file://",   ".htm",   ".html",     ".txt",   ".de",
        "a@b.",     ":8080",  "Quillmark", "a ",     "b, ",       "1. ",    "iv",
        "\x9C",     "\n\n",   "\n \n",     "\n  \n", "\n\n   \n", "a b c ", "www.a.com/x?y",
        "x@y.com ", "A-Z ",   "\xE4 \xF6 "};
    CText2HtmlParser parser;
    // Each random subject is checked like a corpus file, with the one converter built above.
    for (const std::string& text : RandomSubjects(alphabet, SanitizedSize(400, 100), 60, 20261214u))
        CheckAllScanners(parser, text);
}

} // namespace
} // namespace loom

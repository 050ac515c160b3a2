/*
 * Produces text for the converter benchmarks that comes out the same on every run of the same
 * build. A Sampler draws from a Mersenne Twister with a fixed seed; Block chooses among block
 * shapes such as underlined lines, lists, tab- and space-separated rows, indented lines and
 * paragraphs, and Paragraph and Inline fill them with words and inline items. LicenseText repeats
 * license files read from the system and uses SampleText in their place when those files are
 * missing.
 */
#include "Text2HtmlSampleText.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace quill::bench {
namespace {

const std::vector<std::string> s_Words = {"garden", "river",  "stone", "window", "letter",  "summer",
                                          "bridge", "market", "paper", "silver", "harbour", "candle"};

class Sampler {
public:
    explicit Sampler(unsigned xSeed) : m_Random(xSeed) {}

    std::string Word() { return s_Words[Pick(s_Words.size())]; }

    std::string Words(int xCount) {
        std::string text = Word();
        for (int i = 1; i < xCount; ++i)
            text += " " + Word();
        return text;
    }

    std::string Block() {
        // Pick(10) gives 0 to 9: cases 0 to 7 each come up one time in ten, and the default, a
        // paragraph, two times in ten (for 8 and 9).
        switch (Pick(10)) {
        case 0:
            return Words(3) + "\n\n";
        case 1:
            // Indexing the three-character string picks one of its characters for a 12-character
            // line under two words.
            return Words(2) + "\n" + std::string(12, "*=-"[Pick(3)]) + "\n\n";
        case 2:
            return "=====\n" + Words(3) + "\n-----\n\n";
        case 3:
            return "- " + Words(3) + "\n  " + Words(2) + "\n- " + Words(4) + "\n1. " + Words(2) + "\n\n";
        case 4:
            return Word() + "\t" + Word() + "\n---\n" + Word() + "\t" + Word() + "\n" + Word() + "\t" +
                   Word() + "\n\n";
        case 5:
            return "  " + Word() + "  " + Word() + "  " + Word() + "\n  " + Word() + "\t" + Word() + "\n\n";
        case 6:
            return Words(3) + ".\n  \n  x = " + Word() + " < 4 & 5\n  y = 2\n\n";
        case 7:
            return Words(3) + ".\n \n" + Words(5) + ".\n\n";
        default:
            return Paragraph();
        }
    }

private:
    std::string Paragraph() {
        std::string text;
        // 1 + Pick(4) gives one to four lines.
        const int lines = 1 + static_cast<int>(Pick(4));
        for (int i = 0; i < lines; ++i) {
            text += Words(4) + " " + Inline() + " " + Words(3) + ".\n";
        }
        return text + "\n";
    }

    std::string Inline() {
        // Pick(7) gives 0 to 6, so the default, two plain words, comes up only for 6, one time in
        // seven.
        switch (Pick(7)) {
        case 0:
            // The literal is split because a hex escape takes every hex digit that follows it, and
            // "e" is one; without the split the escape would run on into it.
            return "Tom & Jerry <b> \"quoted\" Stra\xDF"
                   "e";
        case 1:
            return "see W i c h t i g: now";
        case 2:
            return "www." + Word() + ".com and page.html";
        case 3:
            return "mail " + Word() + "@example.org";
        case 4:
            return kSampleReplacement;
        case 5:
            return "caf\xE9 na\xEFve \xA9 2024";
        default:
            return Words(2);
        }
    }

    // The distribution's bounds are inclusive, hence xCount - 1; xCount must be at least 1, since
    // 0 - 1 wraps to the largest size_t.
    std::size_t Pick(std::size_t xCount) {
        return std::uniform_int_distribution<std::size_t>(0, xCount - 1)(m_Random);
    }

    std::mt19937 m_Random;
};

} // namespace

std::string SampleText(std::size_t xBytes) {
    // Each call starts the same sequence, so SampleText(n) is a prefix of SampleText(m) for n < m;
    // whole blocks are appended and never trimmed, so the result can run past xBytes by part of
    // one block.
    Sampler sampler(20240601u);
    std::string text;
    text.reserve(xBytes + 256);
    while (text.size() < xBytes)
        text += sampler.Block();
    return text;
}

std::string LicenseText(std::size_t xBytes) {
    const char* const names[] = {"GPL-3",    "Apache-2.0", "GPL-2",   "LGPL-3", "MPL-2.0",
                                 "GFDL-1.3", "Artistic",   "CC0-1.0", "BSD"};
    std::string licenses;
    for (const char* name : names) {
        // A file that cannot be opened appends nothing, and only the newline after it is added.
        std::ifstream file(std::filesystem::path("/usr/share/common-licenses") / name, std::ios::binary);
        licenses.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        licenses += "\n";
    }
    // With none of the nine files found, licenses holds just nine newlines, well under the
    // 1000-byte threshold, so generated text is used instead.
    if (licenses.size() < 1000) return SampleText(xBytes);
    std::string text;
    text.reserve(xBytes + licenses.size());
    // Whole copies of the license set are appended until xBytes is reached, and the text is then
    // cut to exactly xBytes.
    while (text.size() < xBytes)
        text += licenses;
    text.resize(xBytes);
    return text;
}

} // namespace quill::bench

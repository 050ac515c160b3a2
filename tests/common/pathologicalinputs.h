#pragma once
/// Inputs that drove the old backtracking scanners into quadratic time or out of stack space:
/// shared by the tests (each must convert or fail with the grammar's own error) and the
/// benchmarks (each at n and 4n, to show how the time grows).

#include <cstddef>
#include <string>
#include <vector>

namespace quill::pathological {

/// One named input.
struct RInput {
    std::string name;
    std::string text;
};

/// xText xCount times.
inline std::string Repeat(const std::string& xText, std::size_t xCount) {
    std::string result;
    result.reserve(xText.size() * xCount);
    for (std::size_t i = 0; i < xCount; ++i)
        result += xText;
    return result;
}

/// The converter's inputs: runs of xCount characters, and xCount repetitions inside each
/// repeating token ("a.a.a..." is 2 * xCount bytes long).
inline std::vector<RInput> TextInputs(std::size_t xCount) {
    return {
        {"dotted-line", Repeat("a.", xCount) + "\n"},
        {"dashes", Repeat("-", xCount) + "\n"},
        {"dash-line", "a\n" + Repeat("-", xCount) + "\n"},
        {"umlauts", Repeat("\xE4", xCount) + "\n"},
        {"empty-lines", "a\n" + Repeat("\n", xCount) + "b\n"},
        {"blank-lines", "a\n\n" + Repeat("   \n", xCount) + "b\n"},
        {"not-marker", "a.\n" + Repeat("\n", xCount) + " \nb\n"},
        {"pre-marker", "a.\n" + Repeat("\n", xCount) + "  \nb\n"},
        {"bold", Repeat("a ", xCount) + "\n"},
        {"external-url", "www." + Repeat("a.", xCount) + "com\n"},
        {"internal-url", Repeat("a\\", xCount) + "a.htm\n"},
        {"email", "a@" + Repeat("b.", xCount) + "de\n"},
        {"tab-cell", "a" + Repeat("\t", xCount) + "b\nc\td\n"},
        {"spaces", "a" + Repeat(" ", xCount) + "b\n"},
        {"pipe-cell", "a\tb\nc" + Repeat("|", xCount) + "d\n"},
        {"digits", Repeat("1", xCount) + ". x\n"},
        {"letters", Repeat("x", xCount) + "\n"},
        // Found by the fuzz run: runs whose automaton states differ by where a match began.
        {"address-runs", "a@" + Repeat("b.", xCount / 50) + "\x01" + std::string(7, '\0') +
                             Repeat("b.", xCount / 50) + std::string(98, '\0') + Repeat("\xE4", xCount / 10) +
                             "a" + Repeat("\xE4", xCount / 10) + Repeat("b.", xCount / 50) + "de\n"},
    };
}

/// The project file xProject behind a line comment of xSlashes slashes.
inline std::string SlashCommentProject(std::size_t xSlashes, const std::string& xProject) {
    return Repeat("/", xSlashes) + "\n" + xProject;
}

} // namespace quill::pathological

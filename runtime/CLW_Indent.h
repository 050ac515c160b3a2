#pragma once
/// Indentation of generated text: a fill character and a stack of widths, written to any
/// stream as the fill character repeated for the current width.

#include <deque>
#include <ostream>

namespace loom {

template <class charT> class CLW_Indent;

/// A fill character and a stack of indentation widths; the top is the current width.
template <> class CLW_Indent<char> {
public:
    /// An empty stack with the given fill character.
    explicit CLW_Indent(char xFill = ' ') : m_Fill(xFill) {}

    char m_Fill;              ///< written once per column of indentation
    std::deque<int> m_Widths; ///< widths, the current one at the back; empty: no indentation

    /// The current width; 0 when the stack is empty.
    int Width() const { return m_Widths.empty() ? 0 : m_Widths.back(); }
};

/// Writes the fill character once per column of the current width, each as formatted output;
/// nothing for an empty stack or a width of 0 or less.
std::ostream& operator<<(std::ostream& xStream, const CLW_Indent<char>& xIndent);

} // namespace loom

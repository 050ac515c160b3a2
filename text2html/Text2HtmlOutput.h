#pragma once
/// Writing text of the input to the converter's output stream without copying it first.

#include <ostream>

namespace loom::text2html {

/// Writes xBegin..xEnd as ostream::write does, straight into the stream's buffer; nothing for
/// an empty or reversed range.
inline void WriteRange(std::ostream& xOut, const char* xBegin, const char* xEnd) {
    if (!xBegin || !xEnd || xBegin >= xEnd) return;
    if (xOut.tie()) xOut.tie()->flush();
    const std::streamsize count = xEnd - xBegin;
    if (!xOut.good())
        xOut.setstate(std::ios::failbit);
    else if (xOut.rdbuf()->sputn(xBegin, count) != count)
        xOut.setstate(std::ios::badbit);
}

/// Pieces of the input copied as they stand, gathered while each follows on the last and
/// written as one: text between markup is many short tokens in a row.
class CopiedRun {
public:
    explicit CopiedRun(std::ostream& xOut) : m_Out(xOut) {}
    CopiedRun(const CopiedRun&) = delete;
    CopiedRun& operator=(const CopiedRun&) = delete;

    /// Adds xBegin..xEnd; a piece that does not follow on the gathered ones writes them first.
    void Add(const char* xBegin, const char* xEnd) {
        if (!xBegin || !xEnd || xBegin >= xEnd) return;
        if (xBegin != m_End) Write();
        if (!m_Begin) m_Begin = xBegin;
        m_End = xEnd;
    }
    /// Writes what was gathered; to be called before anything else is written.
    void Write() {
        WriteRange(m_Out, m_Begin, m_End);
        m_Begin = m_End = nullptr;
    }

private:
    std::ostream& m_Out;
    const char* m_Begin = nullptr;
    const char* m_End = nullptr;
};

} // namespace loom::text2html

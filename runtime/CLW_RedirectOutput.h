#pragma once
/// Switching an output stream to another stream buffer for a while, and back.

#include <ostream>

namespace loom {

template <class charT> class CLW_RedirectOutput;

/// Remembers the stream buffer of an output stream while output goes elsewhere.
/// References to the stream taken earlier keep working: only its buffer is exchanged.
template <> class CLW_RedirectOutput<char> {
public:
    /// Works on xStream; nothing is redirected yet.
    explicit CLW_RedirectOutput(std::ostream& xStream) : m_Stream(xStream) {}
    /// Puts the stream's own buffer back when a redirection is active.
    ~CLW_RedirectOutput() { Restore(); }
    CLW_RedirectOutput(const CLW_RedirectOutput&) = delete;
    CLW_RedirectOutput& operator=(const CLW_RedirectOutput&) = delete;

    /// The stream that output goes to, redirected or not.
    std::ostream& Stream() { return m_Stream; }
    /// Whether the stream's own buffer is saved away.
    bool IsRedirected() const { return m_SavedBuffer != nullptr; }
    /// Sends the stream's output to xBuffer. The stream's own buffer is saved the first time;
    /// a buffer put in by an earlier redirection is flushed and replaced.
    void Redirect(std::streambuf* xBuffer);
    /// Flushes the stream when it is good and puts its own buffer back; nothing when not redirected.
    void Restore();

private:
    /// Flushes the stream when it is good; a failed flush sets its bad bit.
    void FlushIfGood();

    std::streambuf* m_SavedBuffer = nullptr; ///< the stream's own buffer while redirected
    std::ostream& m_Stream;                  ///< the stream given to the plug-in
};

} // namespace loom

/*
 * Swaps an output stream's buffer and back, saving the stream's own buffer only on the first
 * redirection.
 */
#include "runtime/CLW_RedirectOutput.h"

namespace loom {

void CLW_RedirectOutput<char>::Redirect(std::streambuf* xBuffer) {
    // A repeated redirection flushes the buffer put in before and keeps the first saved buffer.
    if (m_SavedBuffer)
        FlushIfGood();
    else
        m_SavedBuffer = m_Stream.rdbuf();
    m_Stream.rdbuf(xBuffer);
}

void CLW_RedirectOutput<char>::Restore() {
    if (!m_SavedBuffer) return;
    FlushIfGood();
    m_Stream.rdbuf(m_SavedBuffer);
    m_SavedBuffer = nullptr;
}

void CLW_RedirectOutput<char>::FlushIfGood() {
    if (m_Stream.good()) m_Stream.flush();
}

} // namespace loom

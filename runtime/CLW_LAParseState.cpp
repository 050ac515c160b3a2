/*
 * Implements the derived parse states that read a parent's text without moving the parent. Their
 * constructors copy the parent's position, switch the shared plug-in's exceptions off, and count
 * lines and columns on from the parent. Their destructors put the parent's exception flag back. A
 * look-ahead's destructor also drops its run-time token level and hands its marks and tokens back
 * to the parent.
 */
#include "runtime/CLW_LAParseState.h"

namespace loom {

// Explicit instantiation, so the members of the standard parse state are compiled once, in this
// unit.
template class CLW_ParseState<char, CLW_ParseStatePlugin<char>>;

CLW_DerivedParseState::CLW_DerivedParseState(CLW_StandardParseState& xParent, const char* xBegin,
                                             const char* xCursor, const char* xEnd, CLW_InputId xInput)
    : CLW_StandardParseState(xBegin), m_pParent(&xParent), m_SavedUseExcept(xParent.UseExcept()) {
    InheritFrom(xParent, xBegin, xCursor, xEnd);
    m_InputId = xInput;
    // The saved flag was read from the parent in the initializer list, before exceptions are
    // switched off here.
    if (m_pPlugin) m_pPlugin->UseExcept(false);
}

CLW_DerivedParseState::~CLW_DerivedParseState() {
    if (m_pPlugin) m_pPlugin->UseExcept(m_SavedUseExcept);
}

int CLW_DerivedParseState::GetLine() {
    const int own = CLW_StandardParseState::GetLine();
    return m_BufferMode == 1 ? own : m_pParent->GetLine() + own - 1;
}

int CLW_DerivedParseState::GetColumn() {
    const int own = CLW_StandardParseState::GetColumn();
    // Only the first own line starts inside the parent's line, e.g. parent column 5 and own column
    // 3 give 7.
    if (m_BufferMode == 1 || CLW_StandardParseState::GetLine() > 1) return own;
    return m_pParent->GetColumn() + own - 1;
}

CLW_LAParseState::CLW_LAParseState(CLW_StandardParseState& xParent)
    : CLW_DerivedParseState(xParent, xParent.GetInputBegin(), xParent.GetTokenEnd(), xParent.GetInputEnd(),
                            xParent.InputId()),
      m_Depth(xParent.GetLookaheadDepth() + 1) {
    BorrowTokens(xParent);
}

CLW_LAParseState::~CLW_LAParseState() {
    try {
        if (m_pPlugin) {
            // Drops the run-time token level of this look-ahead's depth.
            if (CLW_DynamicScanner<char>* dynamic = m_pPlugin->GetDynamicScanner())
                dynamic->TruncateData(m_Depth);
        }
        // The mark comes before the tokens go back, so the parent learns how far the look-ahead
        // read.
        m_pParent->SetMark(GetTokenEnd());
        ReturnTokens(*m_pParent);
    } catch (...) {
        // A destructor must not throw; the parent's marks are all that can be lost here.
    }
}

} // namespace loom

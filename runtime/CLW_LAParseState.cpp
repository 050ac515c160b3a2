#include "runtime/CLW_LAParseState.h"

namespace loom {

template class CLW_ParseState<char, CLW_ParseStatePlugin<char>>;

CLW_LAParseState::CLW_LAParseState(CLW_StandardParseState& xParent)
    : CLW_StandardParseState(xParent.GetInputBegin()), m_pParent(&xParent),
      m_SavedUseExcept(xParent.UseExcept()), m_Depth(xParent.GetLookaheadDepth() + 1) {
    InheritFrom(xParent, xParent.GetInputBegin(), xParent.GetTokenEnd(), xParent.GetInputEnd());
    if (m_pPlugin) m_pPlugin->UseExcept(false);
    BorrowTokens(xParent);
}

CLW_LAParseState::~CLW_LAParseState() {
    try {
        if (m_pPlugin) {
            m_pPlugin->UseExcept(m_SavedUseExcept);
            if (CLW_DynamicScanner<char>* dynamic = m_pPlugin->GetDynamicScanner())
                dynamic->TruncateData(m_Depth);
        }
        m_pParent->SetMark(GetTokenEnd());
        ReturnTokens(*m_pParent);
    } catch (...) {
        // A destructor must not throw; the parent's marks are all that can be lost here.
    }
}

CLW_SubParseState::CLW_SubParseState(CLW_StandardParseState& xParent, const char* xBegin, const char* xEnd)
    : CLW_StandardParseState(xBegin), m_SavedUseExcept(xParent.UseExcept()) {
    InheritFrom(xParent, xBegin, xBegin, xEnd);
    if (m_pPlugin) m_pPlugin->UseExcept(false);
}

CLW_SubParseState::~CLW_SubParseState() {
    if (m_pPlugin) m_pPlugin->UseExcept(m_SavedUseExcept);
}

} // namespace loom

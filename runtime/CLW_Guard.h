#pragma once
/// The guard of one production run: it leaves the production's rule on every way out of the
/// production, also when a message object is thrown through it.

#include <utility>

#include "runtime/CLW_ParseState.h"

namespace loom {

template <class C, class Plugin> class CLW_Parser;

template <class C, class Plugin> class CLW_Guard;

/// Guard of one production. Its end calls LeaveRule on the state and then the exit hook of the
/// parser that opened it (family 1 before family 2). It never throws from its destructor: a
/// fault there would end the program while an error is already on its way out.
template <class Plugin> class CLW_Guard<char, Plugin> {
public:
    using State = CLW_ParseState<char, Plugin>;
    using Parser = CLW_Parser<char, Plugin>;

    /// A guard of xState whose end calls OnExitProduction of xParser1 or else OnExitProduction2
    /// of xParser2; both may be null.
    CLW_Guard(State* xState, Parser* xParser1, Parser* xParser2)
        : m_pState(xState), m_pParser1(xParser1), m_pParser2(xParser2) {}
    /// Takes over the guard of xOther, which then ends nothing.
    CLW_Guard(CLW_Guard&& xOther) noexcept
        : m_pState(std::exchange(xOther.m_pState, nullptr)), m_pParser1(xOther.m_pParser1),
          m_pParser2(xOther.m_pParser2) {}
    CLW_Guard(const CLW_Guard&) = delete;
    CLW_Guard& operator=(const CLW_Guard&) = delete;
    CLW_Guard& operator=(CLW_Guard&&) = delete;
    ~CLW_Guard();

private:
    State* m_pState;    ///< the state whose rule the guard entered; null once moved from
    Parser* m_pParser1; ///< parser whose OnExitProduction runs at the end, or null
    Parser* m_pParser2; ///< parser whose OnExitProduction2 runs at the end, or null
};

template <class Plugin> CLW_Guard<char, Plugin>::~CLW_Guard() {
    if (!m_pState) return;
    try {
        m_pState->LeaveRule();
    } catch (...) {
        // The rule log is already inconsistent; ending the program would lose more than this.
    }
    try {
        if (m_pParser1)
            m_pParser1->OnExitProduction(*m_pState);
        else if (m_pParser2)
            m_pParser2->OnExitProduction2(*m_pState);
    } catch (...) {
        // An exit hook cannot report through a destructor.
    }
}

} // namespace loom

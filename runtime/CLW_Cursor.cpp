/*
 * Maintains one container's list of attached cursors, which cursors join and leave themselves and
 * which the owner resets together.
 */
#include "runtime/CLW_Cursor.h"

#include <algorithm>

namespace loom {

void CLW_CursorRegistry::RegisterCursor(CLW_CursorAbs* xCursor) {
    m_Cursors.push_back(xCursor);
}

void CLW_CursorRegistry::UnregisterCursor(CLW_CursorAbs* xCursor) {
    auto it = std::find(m_Cursors.begin(), m_Cursors.end(), xCursor);
    // Only the first occurrence is erased, so a cursor registered twice stays listed once.
    if (it != m_Cursors.end()) m_Cursors.erase(it);
}

void CLW_CursorRegistry::ResetCursors(bool xDetach) {
    for (CLW_CursorAbs* cursor : m_Cursors)
        cursor->Reset(xDetach);
    if (xDetach) m_Cursors.clear();
}

} // namespace loom

/*
 * Rewrites a line edit's text as one undo step, with signals blocked.
 */
#include "ui/platform/keptfieldtext.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

void ShowKeptText(QLineEdit& xEdit, const QString& xKept) {
    if (xEdit.text() == xKept) return;
    const qsizetype fromEnd = xEdit.text().size() - xEdit.cursorPosition();
    const bool edited = xEdit.isModified();
    const QSignalBlocker blocker(&xEdit);
    // setText would clear the undo history.
    xEdit.selectAll();
    xEdit.insert(xKept);
    // Keeps the cursor's distance from the end: a cursor at 3 in "abcde" is 2 from the end, so it
    // lands at 2 in "abde". It never goes below 0.
    xEdit.setCursorPosition(static_cast<int>(std::max<qsizetype>(0, xKept.size() - fromEnd)));
    xEdit.setModified(edited);
}

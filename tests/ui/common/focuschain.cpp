/*
 * Records a window's Tab order by pressing the real key: the window is shown and activated, the
 * first control gets the focus, and Tab is clicked on the focused widget while each newly focused
 * control is appended. Focused reports a combo box in place of an inner widget that sits in it and
 * has a focus proxy.
 */
#include "tests/ui/common/focuschain.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace {

QWidget* Focused() {
    QWidget* focus = QApplication::focusWidget();
    // Only a widget whose parent is a combo box and which has a focus proxy is replaced by that
    // combo box.
    if (focus && qobject_cast<QComboBox*>(focus->parentWidget()) && focus->focusProxy())
        return focus->parentWidget();
    return focus;
}

} // namespace

std::vector<QWidget*> TabChain(QWidget& xWindow, QWidget* xFirst) {
    xWindow.show();
    QApplication::setActiveWindow(&xWindow);
    // If the window never becomes active the key presses would go nowhere, so an empty chain is
    // returned.
    if (!QTest::qWaitForWindowActive(&xWindow)) return {};
    xFirst->setFocus(Qt::OtherFocusReason);
    std::vector<QWidget*> chain{Focused()};
    // The count of child widgets bounds the loop, so a Tab order that never returns to the first
    // control still ends with at most count plus one entries.
    const auto limit = xWindow.findChildren<QWidget*>().size();
    while (chain.size() <= static_cast<std::size_t>(limit)) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The walk ends when the focus is back on the first control, which is not added a second
        // time.
        if (Focused() == chain.front()) break;
        chain.push_back(Focused());
    }
    return chain;
}

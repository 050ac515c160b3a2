#pragma once
/// The controls a window's Tab key walks through, as the user meets them.

#include <QWidget>
#include <vector>

/// Shows xWindow, gives xFirst the focus and presses Tab until the focus comes back to it (or has
/// gone round more often than the window has controls): the controls that had the focus, in
/// order, xFirst first. An editable combo box counts as itself, not as its line edit.
std::vector<QWidget*> TabChain(QWidget& xWindow, QWidget* xFirst);

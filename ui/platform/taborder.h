#pragma once
/// The order in which Tab walks a window's controls. Qt walks them in the order they were made,
/// which is seldom the order the window shows them in.

#include <initializer_list>

class QWidget;

/// Makes Tab walk xWidgets in the order given, which is the order the window reads in: its fields
/// top to bottom, then its options, then its buttons. A button box stands for its buttons in the
/// order it shows them.
void SetTabOrder(std::initializer_list<QWidget*> xWidgets);

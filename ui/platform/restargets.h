#pragma once
/// Qt controls as targets of the text binding (CResComponents): each adapter names the kind of control
/// it stands for, so the binding gives it the texts that kind receives. Captions and hints arrive as
/// Windows-1252 bytes. The bound font ("MS Sans Serif") does not exist here: controls keep the
/// application font. An adapter outliving its control does nothing.

#include "support/res/target.h"

#include <memory>

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QObject;
class QTabWidget;
class QWidget;

/// "TLabel": caption as text, hint as tool tip.
std::unique_ptr<CResTarget> LabelTarget(QLabel* xpLabel);
/// "TButton": caption as text, hint as tool tip.
std::unique_ptr<CResTarget> ButtonTarget(QAbstractButton* xpButton);
/// "TCheckbox": caption as text.
std::unique_ptr<CResTarget> CheckBoxTarget(QAbstractButton* xpCheckBox);
/// "TRadioButton": caption as text.
std::unique_ptr<CResTarget> RadioButtonTarget(QAbstractButton* xpRadioButton);
/// "TAction": caption as text, hint as tool tip and status tip.
std::unique_ptr<CResTarget> ActionTarget(QAction* xpAction);
/// "TMenuitem": caption as text (a menu's title through its menuAction()).
std::unique_ptr<CResTarget> MenuItemTarget(QAction* xpMenuItem);
/// "TToolButton": hint as tool tip (a tool button widget or the action of a tool bar).
std::unique_ptr<CResTarget> ToolButtonTarget(QObject* xpToolButton);
/// "TPanel": hint as tool tip.
std::unique_ptr<CResTarget> PanelTarget(QWidget* xpPanel);
/// "TComboBox": hint as tool tip.
std::unique_ptr<CResTarget> ComboBoxTarget(QWidget* xpComboBox);
/// "TEdit": hint as tool tip.
std::unique_ptr<CResTarget> EditTarget(QWidget* xpEdit);
/// "TGroupBox": caption as title.
std::unique_ptr<CResTarget> GroupBoxTarget(QGroupBox* xpGroupBox);
/// "TRadioGroup": caption as title (its items are set on their own).
std::unique_ptr<CResTarget> RadioGroupTarget(QGroupBox* xpRadioGroup);
/// "TTabSheet": caption as the tab text of xpPage in xpTabs.
std::unique_ptr<CResTarget> TabSheetTarget(QTabWidget* xpTabs, QWidget* xpPage);

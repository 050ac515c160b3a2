#pragma once
/// The menu dialog: every setting of the navigation menu with its control, and "Test", which
/// shows a sample menu in the chosen layout. Edits take effect at once and mark the settings
/// changed; there is no cancel.

#include "site/model/menusettings.h"
#include "ui/platform/captions.h"
#include "ui/platform/windowdialogs.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class CQuickLookView;
class CTextBindings;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

/// Edits xMenu in place; every edit calls its MarkChanged, so that the main window takes the
/// flags over when the dialog closes.
class CMenuDialog : public QDialog {
public:
    CMenuDialog(CMenuSettings& xMenu, CWindowDialogsAbs& xDialogs, QWidget* xParent = nullptr);
    ~CMenuDialog() override;

    /// Shows the sample of the current layout in the dialog's browser.
    void ShowSample();
    /// The browser that shows the samples; null where the browser engine cannot start, and a
    /// text says why in its place.
    CQuickLookView* Browser() { return m_Browser; }

protected:
    /// Fills the controls from the settings, which a project load may have changed.
    void showEvent(QShowEvent* xEvent) override;

private:
    QWidget* MakeToolBar();
    /// The browser, or the text that says why there is none.
    QWidget* MakeSampleArea();
    QToolButton* MakeLayoutButton(const char* xName, const char* xCaption, ECaption xHint,
                                  EMenuLayout xLayout);
    QGroupBox* MakeMenuGroup();
    QGroupBox* MakeItemGroup(int xKind);
    /// A label named xName showing text xText, for xField, in column xColumn of xGrid.
    void AddLabelled(QGridLayout* xGrid, int xColumn, const QString& xName, ECaption xText, QWidget* xField);
    QPushButton* MakeColorButton(const QString& xName, TColor& xColor);
    QPushButton* MakeFontButton(const QString& xName, CFont& xFont);
    QLineEdit* MakeNumberField(const QString& xName, CMenuNumber& xNumber);
    QLineEdit* MakeStyleField(const QString& xName, std::string& xStyle);
    void ReportNotANumber();

    CMenuSettings& m_Menu;
    CWindowDialogsAbs& m_Dialogs;
    std::unique_ptr<CTextBindings> m_Texts;
    CQuickLookView* m_Browser = nullptr;
    std::vector<std::function<void()>> m_Fillers; ///< each sets one control from its setting
};

/*
 * Adapts Qt objects to the text binding's target interface. Most kinds share one adapter that
 * holds the control in a QPointer and writes captions and hints as named Qt properties; a null
 * property name turns that text off for the kind. Tab pages need their own adapter, because a
 * page's caption is the tab widget's text at that page's index. Every adapter ignores fonts.
 */
#include "ui/platform/restargets.h"

#include "ui/platform/encoding.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>

namespace {

/// A control whose caption and hint are Qt properties.
class CPropertyTarget : public CResTarget {
public:
    /// xCaption and xStatusTip name the properties that take the caption and (besides the tool tip)
    /// the hint; null when the control has none.
    CPropertyTarget(QObject* xpControl, std::string xClassName, const char* xCaption,
                    const char* xStatusTip = nullptr)
        : m_pControl(xpControl), m_ClassName(std::move(xClassName)), m_Caption(xCaption),
          m_StatusTip(xStatusTip) {}

    std::string ClassName() const override { return m_ClassName; }
    // A null m_Caption makes this do nothing, as for tool buttons, panels, combo boxes and edits.
    void SetCaption(const std::string& xsCaption) override { Set(m_Caption, xsCaption); }
    void SetHint(const std::string& xsHint) override {
        // Every property target gets the hint as its tool tip, even kinds whose caption is turned
        // off; only actions also get a status tip.
        Set("toolTip", xsHint);
        Set(m_StatusTip, xsHint);
    }
    void SetFont(const std::string&, int) override {}

private:
    void Set(const char* xProperty, const std::string& xText) {
        // Setting a property by name reaches any QObject that has it. The QPointer turns null once
        // the control is destroyed, so a late call does nothing.
        if (m_pControl && xProperty) m_pControl->setProperty(xProperty, FromCp1252(xText));
    }

    QPointer<QObject> m_pControl;
    std::string m_ClassName;
    // The property names are kept as raw pointers, so they must outlive the adapter; every caller
    // here passes string literals.
    const char* m_Caption;
    const char* m_StatusTip;
};

/// A page of a tab widget: the caption is its tab's text.
class CTabSheetTarget : public CResTarget {
public:
    CTabSheetTarget(QTabWidget* xpTabs, QWidget* xpPage) : m_pTabs(xpTabs), m_pPage(xpPage) {}

    std::string ClassName() const override { return "TTabSheet"; }
    void SetCaption(const std::string& xsCaption) override {
        // indexOf looks up the page's current position, so a tab that has moved since binding
        // still gets its caption.
        if (m_pTabs && m_pPage) m_pTabs->setTabText(m_pTabs->indexOf(m_pPage), FromCp1252(xsCaption));
    }
    void SetHint(const std::string&) override {}
    void SetFont(const std::string&, int) override {}

private:
    QPointer<QTabWidget> m_pTabs;
    QPointer<QWidget> m_pPage;
};

std::unique_ptr<CResTarget> Target(QObject* xpControl, const char* xClassName, const char* xCaption,
                                   const char* xStatusTip = nullptr) {
    return std::make_unique<CPropertyTarget>(xpControl, xClassName, xCaption, xStatusTip);
}

} // namespace

std::unique_ptr<CResTarget> LabelTarget(QLabel* xpLabel) {
    return Target(xpLabel, "TLabel", "text");
}
std::unique_ptr<CResTarget> ButtonTarget(QAbstractButton* xpButton) {
    return Target(xpButton, "TButton", "text");
}
std::unique_ptr<CResTarget> CheckBoxTarget(QAbstractButton* xpCheckBox) {
    return Target(xpCheckBox, "TCheckbox", "text");
}
std::unique_ptr<CResTarget> RadioButtonTarget(QAbstractButton* xpRadioButton) {
    return Target(xpRadioButton, "TRadioButton", "text");
}
std::unique_ptr<CResTarget> ActionTarget(QAction* xpAction) {
    return Target(xpAction, "TAction", "text", "statusTip");
}
std::unique_ptr<CResTarget> MenuItemTarget(QAction* xpMenuItem) {
    return Target(xpMenuItem, "TMenuitem", "text");
}
std::unique_ptr<CResTarget> ToolButtonTarget(QObject* xpToolButton) {
    // Tool buttons, panels, combo boxes and edits take only hints, so they pass no caption
    // property.
    return Target(xpToolButton, "TToolButton", nullptr);
}
std::unique_ptr<CResTarget> PanelTarget(QWidget* xpPanel) {
    return Target(xpPanel, "TPanel", nullptr);
}
std::unique_ptr<CResTarget> ComboBoxTarget(QWidget* xpComboBox) {
    return Target(xpComboBox, "TComboBox", nullptr);
}
std::unique_ptr<CResTarget> EditTarget(QWidget* xpEdit) {
    return Target(xpEdit, "TEdit", nullptr);
}
std::unique_ptr<CResTarget> GroupBoxTarget(QGroupBox* xpGroupBox) {
    // Group boxes show their caption through the "title" property rather than "text".
    return Target(xpGroupBox, "TGroupBox", "title");
}
std::unique_ptr<CResTarget> RadioGroupTarget(QGroupBox* xpRadioGroup) {
    return Target(xpRadioGroup, "TRadioGroup", "title");
}
std::unique_ptr<CResTarget> TabSheetTarget(QTabWidget* xpTabs, QWidget* xpPage) {
    return std::make_unique<CTabSheetTarget>(xpTabs, xpPage);
}

#pragma once
/// A form's texts: the binding of its controls to caption and hint numbers of one text set, owning
/// the control adapters, and the way to fetch any other text of the set for a widget. The numbers
/// are named: ECaption (captions.h) and EProgramText for the program's set, ESearchText for the
/// search dialogs' set.
///
///     CTextBindings texts(GetResTexts<ROrovidivi>());
///     texts.Insert(LabelTarget(l_TargetDir), capTargetDirectory);
///     texts.Insert(ActionTarget(ac_SaveWebSite), capSaveWebSite, capSaveWebSiteHint);
///     texts.ApplyLanguage();

#include "support/res/components.h"

#include <QString>
#include <memory>
#include <vector>

/// The text binding of one form.
class CTextBindings {
public:
    /// An empty binding over xpTexts (not owned; null: no texts).
    explicit CTextBindings(CResTexts* xpTexts);
    /// Registers a control with its caption number and hint number (-1: none).
    void Insert(std::unique_ptr<CResTarget> xpTarget, int xCaption, int xHint = -1);
    /// Writes the texts of the current language into every registered control.
    void ApplyLanguage();
    /// Text xID in the current language, as core bytes (empty when the set lacks it).
    std::string String(int xID) const { return m_Components.GetString(xID); }
    /// Text xID in the current language, as a widget shows it.
    QString Text(int xID) const;

private:
    std::vector<std::unique_ptr<CResTarget>> m_Targets;
    CResComponents m_Components;
};

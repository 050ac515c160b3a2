#pragma once

#include "target.h"
#include "texts.h"

#include <map>
#include <string>
#include <utility>

/// Binds a window's controls to caption and hint text numbers of a text set and writes the texts of the
/// current language into them. Also the window's way to fetch any other text by number.
class CResComponents {
public:
    /// Font that every control but actions, menu items and tool buttons receives.
    static constexpr const char* FontName = "MS Sans Serif";
    /// Character set of that font (the default one).
    static constexpr int FontCharset = 1;

    /// An empty binding over `xpTexts`, which is not owned and may be null (then there are no texts).
    explicit CResComponents(CResTexts* xpTexts);
    virtual ~CResComponents();

    /// Registers a control with its caption number and hint number (-1: none); a second call replaces them.
    void Insert(CResTarget* xpComponent, int xCaption, int xHint);
    /// Caption text of a registered control in the current language, or null.
    const char* GetCaptionText(CResTarget* xpComponent) const;
    /// Hint text of a registered control in the current language, or null (also for hint number -1).
    const char* GetHintText(CResTarget* xpComponent) const;
    /// Text `xID` in the current language, or null.
    const char* GetText(int xID) const;
    /// Text `xID` in the current language, or the empty string.
    std::string GetString(int xID) const;
    /// Makes `xe` the current language of every text set (nothing without a text set).
    void SetLanguage(const ELanguage& xe);
    /// Writes the texts of the current language into every registered control.
    void ApplyLanguage();
    /// Makes `xeLang` the current language, then writes the texts.
    void ApplyLanguage(const ELanguage& xeLang);
    /// Writes caption and hint into every registered control that has a caption text, in address order.
    void SetAll();
    /// Writes `xsCaption` and the hint into the control as far as its kind takes them.
    void SetText(CResTarget* xpComponent, const std::string& xsCaption, const std::string& xsHint);
    /// `xsHint` when it is not empty, else the caption without its first "&".
    std::string GetHint(const std::string& xsCaption, const std::string& xsHint);

private:
    /// The numbers of a registered control, or null.
    const std::pair<int, int>* Numbers(CResTarget* xpComponent) const;

    std::map<CResTarget*, std::pair<int, int>> m_Components; ///< control -> (caption number, hint number)
    CResTexts* m_pTexts;                                     ///< not owned
};

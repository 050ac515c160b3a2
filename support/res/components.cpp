/*
 * Writes translated texts into a window's controls. Insert records two text numbers for each
 * control pointer. SetAll, reached through ApplyLanguage, fetches the caption and hint of the
 * current language from the text set, which is not owned, and passes them to SetText. SetText
 * looks the control's class name up in a static table to decide which of caption, hint and font
 * that kind of control receives. A control registered after ApplyLanguage shows nothing until
 * SetAll runs again.
 */
#include "components.h"

#include "support/text/text.h"
#include "support/trace/guard.h"

#include <algorithm>

namespace {

/// How a kind of control takes its hint.
enum class EHint { None, IfNotEmpty, OrCaption };

/// Which texts a kind of control receives.
struct CBinding {
    const char* m_ClassName;
    bool m_Caption;
    EHint m_Hint;
    bool m_Font;
};

// Class names are matched without regard to case, and a class missing from this table receives
// nothing at all. For example, a TToolButton gets no caption and no font, only a hint, which falls
// back to its caption.
const CBinding s_Bindings[] = {
    {"TLabel", true, EHint::IfNotEmpty, true},       {"TButton", true, EHint::IfNotEmpty, true},
    {"TAction", true, EHint::OrCaption, false},      {"TMenuitem", true, EHint::None, false},
    {"TToolButton", false, EHint::OrCaption, false}, {"TPanel", false, EHint::OrCaption, true},
    {"TComboBox", false, EHint::OrCaption, true},    {"TEdit", false, EHint::OrCaption, true},
    {"TRadioGroup", true, EHint::None, true},        {"TRadioButton", true, EHint::None, true},
    {"TGroupBox", true, EHint::None, true},          {"TTabSheet", true, EHint::None, true},
    {"TCheckbox", true, EHint::None, true},
};

// A linear search that returns the first matching entry, or null for an unknown class.
const CBinding* FindBinding(const std::string& xClassName) {
    auto found = std::find_if(std::begin(s_Bindings), std::end(s_Bindings),
                              [&](const CBinding& b) { return SameIgnoringCase(b.m_ClassName, xClassName); });
    return found == std::end(s_Bindings) ? nullptr : found;
}

} // namespace

CResComponents::CResComponents(CResTexts* xpTexts) : m_pTexts(xpTexts) {
    TraceEntry("CResComponents::CResComponents");
}

CResComponents::~CResComponents() {
    TraceEntry("CResComponents::~CResComponents");
}

// Entries are keyed by address. SetAll calls through every stored pointer, so a control has to
// outlive its registration.
void CResComponents::Insert(CResTarget* xpComponent, int xCaption, int xHint) {
    m_Components[xpComponent] = {xCaption, xHint};
}

const std::pair<int, int>* CResComponents::Numbers(CResTarget* xpComponent) const {
    auto found = m_Components.find(xpComponent);
    return found == m_Components.end() ? nullptr : &found->second;
}

const char* CResComponents::GetCaptionText(CResTarget* xpComponent) const {
    const std::pair<int, int>* numbers = Numbers(xpComponent);
    return numbers ? GetText(numbers->first) : nullptr;
}

const char* CResComponents::GetHintText(CResTarget* xpComponent) const {
    const std::pair<int, int>* numbers = Numbers(xpComponent);
    // A hint number of -1 means the control has no hint text.
    return numbers && numbers->second != -1 ? GetText(numbers->second) : nullptr;
}

const char* CResComponents::GetText(int xID) const {
    return m_pTexts ? m_pTexts->GetString(xID) : nullptr;
}

std::string CResComponents::GetString(int xID) const {
    return TraceGuard("CResComponents::GetString", [&] {
        const char* text = GetText(xID);
        return std::string(text ? text : "");
    });
}

// CResTexts::SetLanguage sets a process-wide language, so this changes the texts of every text
// set, not only this one.
void CResComponents::SetLanguage(const ELanguage& xe) {
    TraceGuard("CResComponents::SetLanguage( const ELanguage& e )", [&] {
        if (m_pTexts) m_pTexts->SetLanguage(xe);
    });
}

void CResComponents::ApplyLanguage() {
    TraceGuard("CResComponents::ApplyLanguage()", [&] { SetAll(); });
}

void CResComponents::ApplyLanguage(const ELanguage& xeLang) {
    TraceGuard("CResComponents::ApplyLanguage( const ELanguage& xeLang )", [&] {
        SetLanguage(xeLang);
        SetAll();
    });
}

// A control whose caption text is missing is skipped entirely, including its hint and font. A
// missing hint is passed on as "", which lets OrCaption kinds build their hint from the caption.
void CResComponents::SetAll() {
    TraceGuard("CResComponents::SetAll", [&] {
        for (const auto& entry : m_Components) {
            const char* caption = GetCaptionText(entry.first);
            const char* hint = GetHintText(entry.first);
            // Without a hint text the hint is derived from the caption (see GetHint).
            if (caption) SetText(entry.first, caption, hint ? hint : "");
        }
    });
}

void CResComponents::SetText(CResTarget* xpComponent, const std::string& xsCaption,
                             const std::string& xsHint) {
    TraceGuard("CResComponents::SetText(TComponent* xpComponent, const string& xsText)", [&] {
        const CBinding* binding = FindBinding(xpComponent->ClassName());
        if (!binding) return;
        if (binding->m_Caption) xpComponent->SetCaption(xsCaption);
        if (binding->m_Hint == EHint::OrCaption)
            xpComponent->SetHint(GetHint(xsCaption, xsHint));
        else if (binding->m_Hint == EHint::IfNotEmpty && !xsHint.empty())
            xpComponent->SetHint(xsHint);
        if (binding->m_Font) xpComponent->SetFont(FontName, FontCharset);
    });
}

// Example: caption "&Help" with an empty hint gives "Help", a tool tip without the accelerator
// mark.
std::string CResComponents::GetHint(const std::string& xsCaption, const std::string& xsHint) {
    return TraceGuard("CResComponents::GetHint", [&] {
        if (!xsHint.empty()) return xsHint;
        std::string hint = xsCaption;
        ReplaceFirst(hint, "&", "");
        return hint;
    });
}

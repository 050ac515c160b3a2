/*
 * Stores one text table per language and answers lookups in the process-wide current language
 * g_eLanguage. Setting the language changes that global, so it applies to every text set at once.
 */
#include "texts.h"

#include "support/trace/guard.h"

ELanguage g_eLanguage = eEnglish;

const char* CResTextsArray::GetString(int xID) const {
    // A negative number or one past the end gives null.
    return xID >= 0 && static_cast<std::size_t>(xID) < m_Texts.size() ? m_Texts[xID] : nullptr;
}

CResTexts::CResTexts() {
    TraceEntry("CResTexts::CResTexts");
}

CResTexts::~CResTexts() {
    TraceEntry("CResTexts::~CResTexts");
}

const char* CResTexts::GetString(int xID) {
    return TraceGuard("CResTexts::GetString( int xID )", [&]() -> const char* {
        // When the current language has no table the result is null, with no fallback to English.
        auto table = m_Tables.find(g_eLanguage);
        return table == m_Tables.end() ? nullptr : table->second->GetString(xID);
    });
}

void CResTexts::SetLanguage(ELanguage xe) {
    TraceEntry("CResTexts::SetLanguage");
    g_eLanguage = xe;
}

// The name must match exactly, case included: "german", or any language this set lacks, selects
// English.
void CResTexts::SetLanguage(const std::string& xsLang) {
    TraceGuard("CResTexts::SetLanguage( const std::string& xsLang )", [&] {
        if (xsLang == "German" && HasLanguage(eGerman))
            SetLanguage(eGerman);
        else if (xsLang == "French" && HasLanguage(eFrench))
            SetLanguage(eFrench);
        else if (xsLang == "Latvian" && HasLanguage(eLatvian))
            SetLanguage(eLatvian);
        else
            SetLanguage(eEnglish);
    });
}

void CResTexts::Insert(ELanguage xe, std::unique_ptr<CResTextsAbs> xpResStrings) {
    TraceGuard("CResTexts::Insert( ELanguage xe, CResStringAbs* xpResStrings )",
               [&] { m_Tables[xe] = std::move(xpResStrings); });
}

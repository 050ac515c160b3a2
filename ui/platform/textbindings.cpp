/*
 * Keeps each form's control adapters alive in m_Targets, while m_Components is handed only raw
 * pointers to them and writes their texts.
 */
#include "ui/platform/textbindings.h"

#include "ui/platform/encoding.h"

CTextBindings::CTextBindings(CResTexts* xpTexts) : m_Components(xpTexts) {}

void CTextBindings::Insert(std::unique_ptr<CResTarget> xpTarget, int xCaption, int xHint) {
    m_Components.Insert(xpTarget.get(), xCaption, xHint);
    m_Targets.push_back(std::move(xpTarget));
}

void CTextBindings::ApplyLanguage() {
    m_Components.ApplyLanguage();
}

QString CTextBindings::Text(int xID) const {
    return FromCp1252(String(xID));
}

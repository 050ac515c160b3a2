#pragma once

#include "stringfactory.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

/// Languages of the texts; only English and German have tables.
enum ELanguage : std::uint8_t { eGerman = 1, eFrench = 2, eLatvian = 3, eEnglish = 4 };

/// The current language of every text set; eEnglish until the user interface sets it at start.
extern ELanguage g_eLanguage;

/// One language's table of one text set.
class CResTextsAbs {
public:
    virtual ~CResTextsAbs() = default;
    /// Text of number `xID`, or null when the table has none.
    virtual const char* GetString(int xID) const = 0;
};

/// A table answering from a static array of texts.
class CResTextsArray : public CResTextsAbs {
public:
    /// Answers from `xTexts`, which must live as long as the table.
    explicit CResTextsArray(std::span<const char* const> xTexts) : m_Texts(xTexts) {}
    const char* GetString(int xID) const override;

private:
    std::span<const char* const> m_Texts;
};

/// One module's text set: a table per language, looked up in the current language.
class CResTexts : public resstring::CResStringFactoryAbs {
public:
    CResTexts();
    ~CResTexts() override;
    CResTexts(const CResTexts&) = delete;
    CResTexts& operator=(const CResTexts&) = delete;

    /// Text `xID` in the current language; null when there is no table for it (no fall-back) or no such text.
    const char* GetString(int xID) override;
    /// The set itself.
    CResTexts* GetResTexts() override { return this; }
    /// Makes `xe` the current language of every set, whether or not this set has a table for it.
    virtual void SetLanguage(ELanguage xe);
    /// Selects "German", "French" or "Latvian" (exact names) when this set has that table, else English.
    void SetLanguage(const std::string& xsLang);
    /// Enters the table of a language, replacing one already there.
    void Insert(ELanguage xe, std::unique_ptr<CResTextsAbs> xpResStrings);

private:
    bool HasLanguage(ELanguage xe) const { return m_Tables.contains(xe); }

    std::map<ELanguage, std::unique_ptr<CResTextsAbs>> m_Tables;
};

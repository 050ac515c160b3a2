#pragma once

#include "texts.h"

/// Texts of the text editors' find, replace and go-to-line dialogs.
class CReseasysearch : public CResTexts {
public:
    /// Number of texts in each language (numbers 0 to Count - 1).
    static constexpr int Count = 25;

    /// Enters the English and then the German table.
    CReseasysearch();
    ~CReseasysearch() override;
};

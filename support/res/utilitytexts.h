#pragma once

#include "texts.h"

/// Texts of the utility library's own errors.
class CUtlres : public CResTexts {
public:
    /// Number of texts in each language (numbers 0 to Count - 1).
    static constexpr int Count = 23;

    /// Enters the English and then the German table.
    CUtlres();
    ~CUtlres() override;
};

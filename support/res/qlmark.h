#pragma once

#include "texts.h"

/// The program's own texts: windows, dialogs and messages.
class ROrovidivi : public CResTexts {
public:
    /// Number of texts in each language (numbers 0 to Count - 1).
    static constexpr int Count = 214;

    /// Enters the English and then the German table.
    ROrovidivi();
    ~ROrovidivi() override;
};

#pragma once
/// A way to tell the user something that needs no answer. The user interface implements it
/// with a simple message box; tests fake it.

#include <string>

/// Shows short notices to the user.
class CNotifierAbs {
public:
    virtual ~CNotifierAbs() = default;
    /// Shows the text and returns when the user has taken note of it.
    virtual void ShowNotice(const std::string& xText) = 0;
};

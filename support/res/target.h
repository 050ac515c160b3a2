#pragma once

#include <string>

/// A control as the binding of texts sees it. The user interface implements it for its widgets and
/// names each by the kind of control it stands for ("TLabel", "TAction", "TToolButton", ...).
class CResTarget {
public:
    virtual ~CResTarget() = default;
    /// Name of the kind of control; it decides which texts the control receives.
    virtual std::string ClassName() const = 0;
    /// Sets the text the control shows ("&" marks its accelerator letter).
    virtual void SetCaption(const std::string& xsCaption) = 0;
    /// Sets the control's tool tip.
    virtual void SetHint(const std::string& xsHint) = 0;
    /// Sets the control's font name and character set.
    virtual void SetFont(const std::string& xsName, int xCharset) = 0;
};

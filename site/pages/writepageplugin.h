#pragma once
/// The plug-in of the layout parser: the standard plug-in writing the page into the stream it
/// is given, and the colour names the layout uses without defining them.

#include "runtime/CLW_ParseStatePlugin.h"

#include <ostream>
#include <set>
#include <string>

/// A standard plug-in (errors thrown, not collected) with the set of undefined colour names.
class CLW_Plugin_WritePage : public loom::CLW_ParseStatePlugin<char> {
public:
    /// Output goes to *xStream, or to the standard plug-in's default stream when null. The
    /// stream stays the caller's: it is neither flushed nor closed here.
    explicit CLW_Plugin_WritePage(std::ostream* xStream = nullptr);
    ~CLW_Plugin_WritePage() override;

    /// Words of constant placeholders that contain "color" and are no constant, each once,
    /// in ascending byte order.
    std::set<std::string> m_UndefinedColors;
};

#pragma once
/// What a site run shows of its progress in the main window, and the desktop's "open". The
/// main window implements it; tests fake it.

#include "site/model/pagetree.h"

#include <string>

/// The page tree and property tabs of the main window, and the shell.
class CGenerationViewAbs {
public:
    virtual ~CGenerationViewAbs() = default;

    /// Turns the tabs to the site's and the page's properties.
    virtual void ShowProperties() = 0;
    /// Selects xNode in the page tree; the property tabs then show its record.
    virtual void SelectNode(const CPageNode* xNode) = 0;
    /// Opens the file with the desktop's program for it (the browser, for a page); false when the
    /// desktop has no program that takes it.
    virtual bool OpenDocument(const std::string& xPath) = 0;
};

/*
 * Hands the output stream to the standard plug-in base; the destructor is the default one.
 */
#include "site/pages/writepageplugin.h"

CLW_Plugin_WritePage::CLW_Plugin_WritePage(std::ostream* xStream)
    : loom::CLW_ParseStatePlugin<char>(xStream) {}

CLW_Plugin_WritePage::~CLW_Plugin_WritePage() = default;

/*
 * Reads a project file into a parse tree. The constructor builds the look-ahead scanners once.
 * Each ParseWebSite call then sets up a fresh parse state over the text, binds one plug-in to both
 * parser and state, and resets per-parse members before running WebSite from the first token.
 */
#include "site/projectfile/websiteparser.h"

#include "runtime/CLW_Message.h"
#include "site/projectfile/websitesymbols.h"

#include <exception>
#include <memory>

namespace loom {

// A CLW_Message passes through unchanged, a standard exception keeps its what() text, and anything
// else gets a fixed text, all with code 0.
CWebSiteParser::CWebSiteParser() {
    try {
        AllocateScanners(kLookAheadStates);
        CreateScanners();
    } catch (const CLW_Message&) {
        throw;
    } catch (const std::exception& e) {
        throw CLW_Message(e.what(), 0);
    } catch (...) {
        throw CLW_Message("parser creation failed", 0);
    }
}

CWebSiteParser::~CWebSiteParser() = default;

void CWebSiteParser::ParseWebSite(const char* xBegin, const char* xEnd, CLW_Plugin_WebSite* xPlugin) {
    // With a null plug-in, m_Root keeps the node from an earlier call, and that node must still be
    // labelled root or the call throws.
    if (xPlugin) m_Root = xPlugin->GetRoot();
    if (m_Root.GetLabel() != "root") throw CLW_Message("wrong plugin", 0);

    std::unique_ptr<CLW_Plugin_WebSite> ownPlugin;
    if (!xPlugin) {
        ownPlugin = std::make_unique<CLW_Plugin_WebSite>();
        xPlugin = ownPlugin.get();
    }
    State state(xBegin);
    state.InitBuffer(0, xBegin, xBegin, xEnd, 0, 0);
    InstallNameTables(state);
    SetPlugin(xPlugin);
    state.SetPlugin(xPlugin);
    InitMembers();
    // The parser must not keep a plug-in that this call deletes.
    struct RForget {
        CWebSiteParser& parser;
        bool own;
        ~RForget() {
            if (own) parser.SetPlugin(nullptr);
        }
    } forget{*this, ownPlugin != nullptr};

    ScanFirst(state, 0, -1, 0, "WebSite", "");
    WebSite(state, -1, -1, false);
    if (!AtEnd(state, 0)) ErrorIncomplete(state, "WebSite", "");
}

void CWebSiteParser::SetPlugin(CLW_Plugin_WebSite* xPlugin) {
    m_pPlugin = xPlugin;
}

void CWebSiteParser::InstallNameTables(State& xState) {
    xState.SetSymbolLookup(&GetWebSiteSymbol);
    xState.SetProductionNames(&GetWebSiteProductionName);
    xState.SetElementNames(&GetWebSiteElementName);
}

void CWebSiteParser::InitMembers() {
    m_VersionFlag = 0;
}

} // namespace loom

/*
 * Builds the layout parser and runs one parse. Constants collected by AddConstant become run-time
 * tokens of the plug-in through SetPlugin. Name tables are installed into a fresh state,
 * HtmlLayout copies the buffer, and the end test then requires the whole input to be used.
 */
#include "site/pages/htmllayoutparser.h"

#include "runtime/CLW_Message.h"
#include "site/pages/htmllayoutsymbols.h"

#include <exception>
#include <memory>

namespace loom {

CHtmlLayoutParser::CHtmlLayoutParser() {
    // Every failure while the scanners are built leaves as a CLW_Message: a CLW_Message passes
    // through as it is, others are wrapped with their text or a fixed text.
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

CHtmlLayoutParser::~CHtmlLayoutParser() = default;

void CHtmlLayoutParser::AddConstant(const std::string& xName, const std::string& xValue) {
    const bool isNew = m_Constants.find(xName) == m_Constants.end();
    m_Constants[xName] = xValue;
    // The cursors are reset only when a name is new; replacing a value leaves them as they are.
    if (isNew) m_Constants.ResetCursors(false);
}

void CHtmlLayoutParser::ParseHtmlLayout(const char* xBegin, const char* xEnd, CLW_Plugin_WritePage* xPlugin) {
    std::unique_ptr<CLW_Plugin_WritePage> ownPlugin;
    // Without a plug-in, one is made that lives only for this call.
    if (!xPlugin) {
        ownPlugin = std::make_unique<CLW_Plugin_WritePage>();
        xPlugin = ownPlugin.get();
    }
    // The parser must not keep a plug-in that this call deletes.
    struct RForget {
        CHtmlLayoutParser& parser;
        bool own;
        ~RForget() {
            if (own) parser.m_pPlugin = nullptr;
        }
    } forget{*this, ownPlugin != nullptr};

    State state(xBegin);
    state.InitBuffer(0, xBegin, xBegin, xEnd, 0, 0);
    InstallNameTables(state);
    // Comes before the parse, so every constant added so far is a token the scanner knows.
    SetPlugin(xPlugin);
    state.SetPlugin(xPlugin);
    InitMembers(state);
    ScanFirst(state, 0, 0, 1, "HtmlLayout", "");
    HtmlLayout(state, -1, -1, false);
    // HtmlLayout stops at the first token that starts no piece; input left over after that is an
    // error.
    if (!AtEnd(state, 0)) ErrorIncomplete(state, "HtmlLayout", "");
}

void CHtmlLayoutParser::SetPlugin(CLW_Plugin_WritePage* xPlugin) {
    m_pPlugin = xPlugin;
    // A null plug-in is stored, and no tokens are declared.
    if (!xPlugin) return;
    xPlugin->GetDynamicScanner()->DeclareToken(GetHtmlLayoutSymbol(hlConstant));
    AddDynamicTokens(xPlugin);
}

void CHtmlLayoutParser::AddDynamicTokens(CLW_Plugin_WritePage* xPlugin) {
    for (const auto& constant : m_Constants)
        xPlugin->AddToken(constant.first, "CONSTANT", 0);
}

void CHtmlLayoutParser::InstallNameTables(State& xState) {
    xState.SetSymbolLookup(&GetHtmlLayoutSymbol);
    xState.SetProductionNames(&GetHtmlLayoutProductionName);
    xState.SetElementNames(&GetHtmlLayoutElementName);
}

void CHtmlLayoutParser::InitMembers(State&) {}

} // namespace loom

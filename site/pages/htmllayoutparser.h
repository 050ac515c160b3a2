#pragma once
/// The layout parser: copies a layout template to the plug-in's output stream and fills in
/// its placeholders (the eight fixed ones, constant placeholders and constants in braces).

#include "runtime/CLW_Map.h"
#include "runtime/CLW_ParseState.h"
#include "runtime/CLW_Parser.h"
#include "site/pages/writepageplugin.h"

#include <string>

namespace loom {

/// A recursive-descent parser of layout templates on the runtime's parser base. One parser
/// writes one page: set the texts and constants, then ParseHtmlLayout.
class CHtmlLayoutParser : public CLW_Parser<char, CLW_Plugin_WritePage> {
public:
    /// The parse state of one run of this parser.
    using State = CLW_ParseState<char, CLW_Plugin_WritePage>;

    /// Number of look-ahead states of the grammar.
    static constexpr int kLookAheadStates = 6;

    /// Builds the scanners. Failure is a CLW_Message.
    CHtmlLayoutParser();
    ~CHtmlLayoutParser() override;

    // The texts of the fixed placeholders; a text not set stays empty. The header has no
    // setter: its placeholder is always removed.
    void SetSiteTitle(const std::string& xText) { m_SiteTitle = xText; }
    void SetPageTitle(const std::string& xText) { m_PageTitle = xText; }
    void SetDescription(const std::string& xText) { m_Description = xText; }
    void SetKeywords(const std::string& xText) { m_Keywords = xText; }
    void SetFonts(const std::string& xText) { m_Fonts = xText; }
    void SetLeftMenu(const std::string& xText) { m_LeftMenu = xText; }
    void SetContent(const std::string& xText) { m_Content = xText; }

    /// Sets constant xName (a folder or colour variable) to xValue, replacing an earlier
    /// value. Only constants added before ParseHtmlLayout are recognized.
    void AddConstant(const std::string& xName, const std::string& xValue);

    /// Parses the layout [xBegin, xEnd) and writes the page to xPlugin's output stream
    /// (null: a plug-in of its own on the default stream). Every error leaves as a thrown
    /// CLW_Message; what was written before it stays written.
    virtual void ParseHtmlLayout(const char* xBegin, const char* xEnd, CLW_Plugin_WritePage* xPlugin);

    /// Adds every constant's name as a run-time token "CONSTANT" of the plug-in.
    void AddDynamicTokens(CLW_Plugin_WritePage* xPlugin) override;

    // The productions, each entered with the look-ahead state that follows it, the skip
    // scanner and its may-end flag.
    virtual void HtmlLayout(State& xState, int xFollow, int xSkip, bool xMayEnd);
    virtual void ReplaceColors(State& xState, int xFollow, int xSkip, bool xMayEnd);
    virtual void ReplaceFolders(State& xState, int xFollow, int xSkip, bool xMayEnd);
    /// Writes the value of the constant just accepted.
    virtual void WriteConstant(State& xState);
    /// Writes the text of fixed placeholder xId (hlSiteTitle to hlContent), set before the parse.
    virtual void WriteFixedText(State& xState, int xId);

    /// Stores the plug-in, declares the run-time token "CONSTANT" and adds the constants.
    virtual void SetPlugin(CLW_Plugin_WritePage* xPlugin);
    /// Installs the token table and the two name tables into a parse state.
    virtual void InstallNameTables(State& xState);
    /// Called at the start of every parse; there is nothing to reset.
    virtual void InitMembers(State& xState);
    /// Installs the symbol function and builds every scanner and look-ahead state.
    virtual void CreateScanners();

private:
    /// Writes the text skipped before the placeholder just accepted, then its text.
    void WriteFixed(State& xState, int xId);

    CLW_Map<std::string, std::string> m_Constants; ///< folder and colour variables by name
    std::string m_Content;
    std::string m_Description;
    std::string m_Fonts;
    std::string m_Header;
    std::string m_Keywords;
    std::string m_LeftMenu;
    std::string m_PageTitle;
    std::string m_SiteTitle;
};

} // namespace loom

#pragma once
/// The reader of the project file: an LL(1) recursive-descent parser on the runtime's parser
/// base. It builds the project's parse tree under the root node of its plug-in.

#include "runtime/CLW_Node.h"
#include "runtime/CLW_ParseState.h"
#include "runtime/CLW_Parser.h"
#include "site/projectfile/websiteplugin.h"

#include <string>

namespace loom {

class CWebSiteParser : public CLW_Parser<char, CLW_Plugin_WebSite> {
public:
    /// A node of the tree being built; productions add to the one they are given.
    using Node = CLW_Node<char>;

    /// Number of look-ahead states of the grammar.
    static constexpr int kLookAheadStates = 65;

    /// Builds the scanners of the look-ahead states. Failure is a CLW_Message.
    CWebSiteParser();
    ~CWebSiteParser() override;

    /// Parses [xBegin, xEnd) into the tree under xPlugin's root. Every error leaves as a
    /// thrown CLW_Message, "incomplete" when text is left after the last section.
    virtual void ParseWebSite(const char* xBegin, const char* xEnd, CLW_Plugin_WebSite* xPlugin);

    // The productions. Each is entered with the look-ahead state that follows it, the skip
    // scanner (always none) and its may-end flag.
    virtual void Color(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void ColorValue(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void Colors(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void Description(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void Folder(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void Folders(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void Font(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void Fonts(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void IsHtml(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void Keywords(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void LayoutFile(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void LineEnd(State& xState, int xFollow, int xSkip, bool xMayEnd);
    virtual void Menu(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void MenuItem(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode,
                          const char* xLabel);
    virtual void NumberValue(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode,
                             const char* xKey);
    virtual void Page(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void PageTitle(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void Pages(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void Replacement(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void Replacements(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void ShowInMenu(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void ShowMenu(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void SubPage(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void SubPages(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void LWWebSiteVersion(State& xState, int xFollow, int xSkip, bool xMayEnd);
    virtual void TargetDirectory(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void TextFile(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void Loomwright(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void Value(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode, const char* xKey);
    virtual void WebSite(State& xState, int xFollow, int xSkip, bool xMayEnd);
    virtual void WebSiteProperties(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);
    virtual void WebSiteTitle(State& xState, int xFollow, int xSkip, bool xMayEnd, Node xNode);

    /// Stores the plug-in as the parser's plug-in.
    virtual void SetPlugin(CLW_Plugin_WebSite* xPlugin);
    /// Installs the token table and the two name tables into a parse state.
    virtual void InstallNameTables(State& xState);
    /// Clears the version flag; called at the start of every parse.
    virtual void InitMembers();
    /// Installs the symbol function and builds every scanner and look-ahead state.
    virtual void CreateScanners();

private:
    /// The id of the look-ahead token, scanning nothing new.
    int LookAhead(State& xState, const char* xProduction);
    /// True when the look-ahead token is a comment or a line end.
    bool AtLineEnd(State& xState, const char* xProduction);
    /// ( LineEnd[xFollow] )+ : one line end, then as many more as follow.
    void LineEnds(State& xState, int xFollow, bool xMayEnd, const char* xProduction);
    /// ( LineEnd[xFollow] )* : as many line ends as follow, none included.
    void OptionalLineEnds(State& xState, int xFollow, bool xMayEnd, const char* xProduction);
    /// Accepts token xId and scans the next one in look-ahead state xNext.
    void Accept(State& xState, int xId, int xNext, bool xMayEnd, const char* xProduction,
                const char* xPosition);
    /// A key line "KEY = value" on xNode: the keyword, then Value or NumberValue.
    void KeyValue(State& xState, int xFollow, bool xMayEnd, Node xNode, int xKeyId, const char* xKey,
                  int xProduction, const char* xPosition, bool xNumber);
    /// False, after a parse error at the current token with the text xTooLarge, when the token
    /// is a number (digits after an optional sign) beyond the range of int; true otherwise.
    bool CheckNumber(State& xState, int xTooLarge);
    /// The current NUMBER token's value; a parse error at the token when it is beyond the int range.
    int VersionNumber(State& xState);
    /// The keys shared by main pages and sub-pages, PAGE_TITLE to KEYWORDS.
    void PageKeys(State& xState, int xKeywordsFollow, Node xNode);
    /// SHOW_IN_MENU and SHOW_MENU, when the block has them and the version takes them.
    void MenuFlags(State& xState, int xShowMenuFollow, bool xMayEnd, Node xNode, const char* xProduction);

    int m_VersionFlag = 0; ///< 1 when the header's version takes [FOLDERS] and the menu flags
    Node m_Root;           ///< the node under which WebSite builds
};

} // namespace loom

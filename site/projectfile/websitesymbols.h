#pragma once
/// The token table and the two name tables of the project-file reader: what every token,
/// production and grammar element is called in parse errors.

#include "runtime/symbol.h"

/// Token ids of the project grammar; a row's index in the token table equals its id.
enum EWebSiteToken : int {
    wstColorsSection = 7,
    wstFoldersSection = 8,
    wstFontsSection = 9,
    wstUseExternalFontsCss = 10,
    wstLC = 11, ///< a line comment, "//" up to the line end
    wstEOL = 12,
    wstMenuSection = 13,
    wstUseExternalMenuCss = 14,
    wstMenuStyle = 15,
    wstColorKey = 16, ///< the key "COLOR"; the colour value itself is wstColor
    wstLeft = 17,
    wstTop = 18,
    wstWidth = 19,
    wstAdditional = 20,
    wstMainMenu = 21,
    wstSelMainMenu = 22,
    wstSubMenu = 23,
    wstSelSubMenu = 24,
    wstPagesSection = 25,
    wstReplacementsSection = 26,
    wstQuillmark = 27,
    wstVersion = 28,
    wstEqual = 29,
    wstNumber = 30,
    wstPoint = 31,
    wstWebSiteSection = 32,
    wstConstant = 33,
    wstIdent = 34,
    wstComment = 35,
    wstColor = 36,
    wstDescription = 37,
    wstName = 38,
    wstLocalFolder = 39,
    wstWebFolder = 40,
    wstTag = 41,
    wstSize = 42,
    wstBold = 43,
    wstItalic = 44,
    wstUnderline = 45,
    wstKeywords = 46,
    wstLayoutFile = 47,
    wstFont = 48,
    wstMainPage = 49,
    wstSearchFor = 50,
    wstReplaceBy = 51,
    wstTargetDirectory = 52,
    wstROL = 53, ///< the rest of a line: a text value
    wstWebSiteTitle = 54,
    wstIsHtml = 55,
    wstPageTitle = 56,
    wstShowInMenu = 57,
    wstShowMenu = 58,
    wstTextFile = 59,
    wstLoomwright = 60,
    wstProject = 61,
    wstSubPage = 62,
    wstWebSiteTokenCount = 64 ///< rows in the table, the closing empty row included
};

/// The token table row of xId; the "unrecognized" row for an id the table lacks.
const loom::symbol<char>* GetWebSiteSymbol(int xId);

/// The name of production xIndex (0 is the start production "WebSite"); "" beyond the table.
const char* GetWebSiteProductionName(int xIndex);

/// The name of grammar element xIndex; "" beyond the table.
const char* GetWebSiteElementName(int xIndex);

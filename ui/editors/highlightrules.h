#pragma once
/// The highlighting rules of the editors, as plain functions from text to one style number per byte
/// (the editor's UTF-8 bytes), so that they can be checked without an editor.

#include <QByteArray>
#include <QByteArrayView>

/// Styles of the text rules (layout and page text).
enum ETextStyle : char {
    tnone = 0,  ///< plain text, black
    tnot = 1,   ///< a line of exactly one blank or tab: green background
    tpre = 2,   ///< a line of exactly two: lime background
    twrong = 3, ///< a line of three or more: red background
    turl = 4,   ///< a web address: blue, underlined
};

/// Styles of the HTML rules (the two HTML editors).
enum EHtmlStyle : char {
    hnone = 0,    ///< text between tags
    htag = 1,     ///< a tag from "<" to ">": bold
    hstring = 2,  ///< a quoted string inside a tag: maroon
    hcomment = 3, ///< "<!--" to "-->": navy italics
    hentity = 4,  ///< "&lt", "&gt", "&amp", "&quot", "&nbsp" (with their ";"): teal bold italics
    hnumber = 5,  ///< a number inside a tag
    hurl = 6,     ///< a web address: blue, underlined
};

/// The text-rule style of each byte of xText, which starts at the beginning of a line.
QByteArray TextRuleStyles(QByteArrayView xText);
/// The HTML-rule style of each byte of xText, a whole document. A line end styled hnone lies
/// outside every tag, string and comment: the rest of a document after it gets the styles it has
/// within the whole.
QByteArray HtmlRuleStyles(QByteArrayView xText);

// The start rule of a whole page:
//   Text2Html := Content
// with the document type, the head and the body's start before it and the body's end after it.

#include "text2html/CText2HtmlParser.h"

namespace loom {
using namespace text2html;

// Writes the page head only on the first call, while m_bPageStart is set, and the page end only
// when the state reports the last file. Content from several input files therefore lands in one
// html body.
void CText2HtmlParser::Text2Html(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::Text2Html, "Text2Html");
    // With the flag cleared, a later call on this parser writes no second doctype, head or body
    // tag.
    if (m_bPageStart) {
        WritePageBegin(xState);
        m_bPageStart = false;
    }
    // Content is written two columns deeper than the page tags. IncrIndent and PopIndent must stay
    // paired so the closing tags return to the outer level.
    xState.IncrIndent(2);
    Content(xState, Expect::None, Skip::None, Mode::MayEnd, true);
    xState.PopIndent();
    // The end tags close what WritePageBegin opened, so they are written once, after the last
    // file's content.
    if (xState.IsLastFile()) WritePageEnd(xState);
}

// The doctype, html and body tags go through out() with no indent, so they start at column zero.
// The head is written between the html and body tags.
void CText2HtmlParser::WritePageBegin(State& xState) {
    xState.out() << "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                    "\"http://www.w3.org/TR/html4/loose.dtd\">\n"
                 << "<html>\n";
    WriteHead(xState);
    xState.out() << "<body bgcolor=\"white\">\n";
}

// Only the head's children and its closing tag use Indented. The children are two columns deeper,
// and the closing tag comes after PopIndent, at the level the head had before.
void CText2HtmlParser::WriteHead(State& xState) {
    xState.out() << "<head>\n";
    xState.IncrIndent(2);
    Indented(xState) << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\" />\n";
    Indented(xState) << "<meta name=\"GENERATOR\" content=\"Loomwright\" />\n";
    WriteStyleSheet(xState);
    WriteKeywordsMeta(xState);
    xState.PopIndent();
    Indented(xState) << "</head>\n";
}

// Each rule is written on its own line at the current indent, which is the head's raised level
// when WriteHead calls it. The HTML comment markers around the rules belong to the style element's
// text.
void CText2HtmlParser::WriteStyleSheet(State& xState) {
    static const char* const s_Lines[] = {
        "<style type=\"text/css\">",
        "<!--",
        "h1 { font-family: Arial; font-size: 24pt; }",
        "h2 { font-family: Arial; font-size: 16pt; }",
        "h3 { font-family: Arial; font-size: 13pt; }",
        "h4 { font-family: Arial; font-size: 12pt; }",
        "h5 { font-family: Arial; font-size: 11pt; }",
        "h6 { font-family: Arial; font-size: 10pt; }",
        "p { font-family: Arial; font-size: 10pt; }",
        "li { font-family: Arial; font-size: 9pt; }",
        "td { font-family: Courier New; font-size: 9pt; }",
        "th { font-family: Courier New; font-size: 9pt; }",
        "pre { font-family: Courier New; font-size: 8pt; }",
        "-->",
        "</style>",
    };
    for (const char* line : s_Lines)
        Indented(xState) << line << "\n";
}

// The tag's opening is indented. Its long attribute value is written with out() and so starts the
// next line at column zero.
void CText2HtmlParser::WriteKeywordsMeta(State& xState) {
    Indented(xState) << "<meta name=\"keywords\" content=\n";
    xState.out()
        << "\"Text Konverter, text converter, text converters, Datei Konverter, file converter, file "
           "converters, Konverter, converters, Daten Konverter, data converter, data converters, Datei "
           "Format, data formats,convertisseurs, traducteurs, Konverter, &Uuml;bersetzer, Umwandler, "
           "traductores, transformati&oacute;n d' archivo, transformadores d'archivo"
        << "\" />\n";
}

void CText2HtmlParser::WritePageEnd(State& xState) {
    xState.out() << "</body>\n</html>\n";
}

} // namespace loom

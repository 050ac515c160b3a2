/*
 * Adapts the plain rule functions to QScintilla's custom-lexer interface. Each style number
 * indexes a CStyleLook that gives its name, colours and font flags; numbers outside the table fall
 * back to black on white in the plain font. styleText asks RestartPosition where to begin, runs
 * the rule function over the bytes from there to the end of the requested range, and passes the
 * resulting styles to the editor in runs of equal style. The two factories pair each rule function
 * with its looks, listed in the order of that rule's style enum.
 */
#include "ui/editors/rulelexer.h"

#include "ui/editors/highlightrules.h"

#include <Qsci/qsciscintilla.h>

namespace {

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);

} // namespace

CRuleLexer::CRuleLexer(std::vector<CStyleLook> xLooks, QByteArray (*xRules)(QByteArrayView), bool xWholeText,
                       QObject* xpParent)
    : QsciLexerCustom(xpParent), m_Looks(std::move(xLooks)), m_Rules(xRules), m_WholeText(xWholeText) {}

const CStyleLook* CRuleLexer::Look(int xStyle) const {
    // Out-of-range numbers, negative ones included, give null, and every caller then uses its
    // default.
    return xStyle >= 0 && xStyle < static_cast<int>(m_Looks.size()) ? &m_Looks[xStyle] : nullptr;
}

QString CRuleLexer::description(int xStyle) const {
    const CStyleLook* look = Look(xStyle);
    return look ? QString(look->m_Name) : QString();
}

QColor CRuleLexer::defaultColor(int xStyle) const {
    const CStyleLook* look = Look(xStyle);
    return look ? look->m_Color : kBlack;
}

QColor CRuleLexer::defaultPaper(int xStyle) const {
    const CStyleLook* look = Look(xStyle);
    // An invalid paper colour, as given by {} in the factories, means a white background.
    return look && look->m_Paper.isValid() ? look->m_Paper : QColor(Qt::white);
}

QFont CRuleLexer::defaultFont(int xStyle) const {
    QFont font("Courier New");
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(10); // 13 pixels on a screen of 96 dots per inch
    if (const CStyleLook* look = Look(xStyle)) {
        font.setBold(look->m_Bold);
        font.setItalic(look->m_Italic);
        font.setUnderline(look->m_Underline);
    }
    return font;
}

int CRuleLexer::RestartPosition(int xStart) const {
    const QsciScintilla* sci = editor();
    // The start of the line holding xStart; for the text rules each line is styled on its own, so
    // this is enough.
    auto line = static_cast<int>(sci->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, xStart));
    auto from = static_cast<int>(sci->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line));
    if (!m_WholeText) return from;
    // The HTML rules carry tags, strings and comments over lines, but a line end styled as plain
    // text lies outside all of them: they start afresh after it as after the text's start.
    // Everything before xStart is styled already.
    while (from > 0 && sci->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, from - 1) != 0)
        from = static_cast<int>(sci->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, --line));
    return from;
}

void CRuleLexer::styleText(int xStart, int xEnd) {
    QsciScintilla* sci = editor();
    if (!sci || xEnd <= xStart) return;
    const int from = RestartPosition(xStart);
    // left() keeps exactly xEnd - from bytes, so the styles cover the range and nothing beyond it.
    const QByteArray text = sci->bytes(from, xEnd).left(xEnd - from);
    const QByteArray styles = m_Rules(text);
    startStyling(from);
    qsizetype run = 0;
    // When i reaches styles.size(), the last run is flushed. For example, styles 0,0,1 give
    // setStyling(2, 0) at i = 2 and setStyling(1, 1) at i = 3. Empty styles style nothing.
    for (qsizetype i = 1; i <= styles.size(); ++i) {
        if (i < styles.size() && styles[i] == styles[run]) continue;
        setStyling(static_cast<int>(i - run), styles[run]);
        run = i;
    }
}

CRuleLexer* MakeTextLexer(QObject* xpParent) {
    // The entries are in ETextStyle order because Look indexes them by style number; the false
    // argument restarts at each line.
    return new CRuleLexer({{"tnone", kBlack, {}},
                           {"tnot", kBlack, QColor(0x00, 0x80, 0x00)},
                           {"tpre", kBlack, QColor(0x00, 0xFF, 0x00)},
                           {"twrong", kBlack, QColor(0xFF, 0x00, 0x00)},
                           {"turl", kBlue, {}, false, false, true}},
                          TextRuleStyles, false, xpParent);
}

// The entries are in EHtmlStyle order. The true argument makes RestartPosition walk back over
// lines that tags, strings or comments reach into.
CRuleLexer* MakeHtmlLexer(QObject* xpParent) {
    return new CRuleLexer({{"text", kBlack, {}},
                           {"tag", kBlack, {}, true},
                           {"string", QColor(0x80, 0x00, 0x00), {}},
                           {"comment", QColor(0x00, 0x00, 0x80), {}, false, true},
                           {"entity", QColor(0x00, 0x80, 0x80), {}, true, true},
                           {"number", QColor(0x80, 0x00, 0x80), {}},
                           {"url", kBlue, {}, false, false, true}},
                          HtmlRuleStyles, true, xpParent);
}

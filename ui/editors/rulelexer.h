#pragma once
/// The editors' highlighters: the text rules and the HTML rules of highlightrules.h with their
/// colours, in the editors' font ("Courier New", or the monospace face that stands in for it).

#include <QByteArray>
#include <QColor>
#include <Qsci/qscilexercustom.h>
#include <vector>

/// How one style looks.
struct CStyleLook {
    const char* m_Name;
    QColor m_Color;
    QColor m_Paper; ///< invalid: the editor's white
    bool m_Bold = false;
    bool m_Italic = false;
    bool m_Underline = false;
};

/// A highlighter that styles by one of the rule functions.
class CRuleLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    /// xRules gives the styles of a text; xWholeText: it needs the text from a point outside every
    /// tag, string and comment (the HTML rules carry them over lines), else it restarts at the line.
    CRuleLexer(std::vector<CStyleLook> xLooks, QByteArray (*xRules)(QByteArrayView), bool xWholeText,
               QObject* xpParent);

    const char* language() const override { return "Quillmark"; }
    QString description(int xStyle) const override;
    QColor defaultColor(int xStyle) const override;
    QColor defaultPaper(int xStyle) const override;
    QFont defaultFont(int xStyle) const override;
    bool defaultEolFill(int) const override { return true; }
    void styleText(int xStart, int xEnd) override;

private:
    const CStyleLook* Look(int xStyle) const;
    /// Where styling up from xStart must begin: the start of its line, for the HTML rules the
    /// start of the nearest line before it that no tag, string or comment reaches into.
    int RestartPosition(int xStart) const;

    std::vector<CStyleLook> m_Looks;
    QByteArray (*m_Rules)(QByteArrayView);
    bool m_WholeText;
};

/// The text rules: blank-only lines in green, lime and red, web addresses.
CRuleLexer* MakeTextLexer(QObject* xpParent);
/// The HTML rules: tags, strings, comments, entities, numbers, web addresses.
CRuleLexer* MakeHtmlLexer(QObject* xpParent);

#include "ui/editors/codeeditor.h"

#include "ui/editors/rulelexer.h"
#include "ui/platform/encoding.h"
#include "workspace/editing/editorpositions.h"
#include "workspace/editing/lineends.h"
#include "workspace/editors/editorfiles.h"

#include <algorithm>

namespace {

constexpr int kMatchBox = 8;  ///< indicator painting the match's background
constexpr int kMatchText = 9; ///< indicator painting the match's text

/// What differs between the four editors.
struct CEditorSetup {
    int m_TabWidth;
    QColor m_Margin;
    bool m_TextRules;
};

CEditorSetup Setup(EEditorKind xKind) {
    switch (xKind) {
    case EEditorKind::Layout:
        return {1, QColor(0xFF, 0x00, 0x00), true};
    case EEditorKind::LayoutHtml:
        return {8, QColor(0xFF, 0x00, 0xFF), false};
    case EEditorKind::Text:
        return {1, QColor(0xFF, 0xFF, 0xE1), true};
    case EEditorKind::Html:
        break;
    }
    return {8, QColor(0xA6, 0xCA, 0xF0), false};
}

} // namespace

CCodeEditor::CCodeEditor(EEditorKind xKind, QWidget* xpParent) : QsciScintilla(xpParent), m_Kind(xKind) {
    Configure();
    connect(this, &QsciScintilla::textChanged, this, [this] {
        if (m_Setting) return;
        ++m_Changes;
        emit ContentChanged();
    });
}

void CCodeEditor::Configure() {
    const CEditorSetup setup = Setup(m_Kind);
    setUtf8(true);
    setEolMode(EolWindows);
    setTabWidth(setup.m_TabWidth);
    setAutoIndent(true);
    setBackspaceUnindents(true);
    // Cursor and selection may go beyond the end of a line.
    SendScintilla(SCI_SETVIRTUALSPACEOPTIONS, SCVS_RECTANGULARSELECTION | SCVS_USERACCESSIBLE);
    setMarginType(0, NumberMargin);
    FitLineNumbers();
    connect(this, &QsciScintilla::linesChanged, this, &CCodeEditor::FitLineNumbers);
    setMarginsBackgroundColor(setup.m_Margin);
    setEdgeMode(EdgeLine);
    setEdgeColumn(80);
    setLexer(setup.m_TextRules ? MakeTextLexer(this) : MakeHtmlLexer(this));
    indicatorDefine(StraightBoxIndicator, kMatchBox);
    setIndicatorForegroundColor(Qt::black, kMatchBox);
    SendScintilla(SCI_INDICSETALPHA, kMatchBox, 255);
    SendScintilla(SCI_INDICSETUNDER, kMatchBox, true);
    indicatorDefine(TextColorIndicator, kMatchText);
    setIndicatorForegroundColor(QColor(0x00, 0xFF, 0x00), kMatchText);
}

void CCodeEditor::FitLineNumbers() {
    // Room for five digits at least, and for every digit of the last line's number.
    const int digits = static_cast<int>(QString::number(lines()).size());
    setMarginWidth(0, QString(std::max(digits + 1, 5), '0'));
}

bool CCodeEditor::FindsTextAtCursor() const {
    return m_Kind == EEditorKind::Layout || m_Kind == EEditorKind::Text;
}

void CCodeEditor::SetBytes(const std::string& xBytes) {
    m_Setting = true;
    // The line ends go in as the editor keeps them: the editor's own conversion makes one undoable
    // change per line, which takes minutes on a text of some megabytes. Nothing of the old text
    // is kept for undo either.
    SendScintilla(SCI_SETUNDOCOLLECTION, false);
    setText(FromCp1252(WithCrLf(xBytes)));
    SendScintilla(SCI_SETUNDOCOLLECTION, true);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    setModified(false);
    m_Setting = false;
}

std::optional<std::string> CCodeEditor::Bytes() const {
    return ToCp1252(text());
}

bool CCodeEditor::LoadFile(const std::string& xPath, CUserDialogsAbs& xDialogs,
                           std::optional<RFileStamp>* rStamp) {
    std::string bytes;
    std::optional<RFileStamp> stamp;
    const unsigned changes = m_Changes;
    if (!ReadEditorFile(xPath, bytes, xDialogs, &stamp)) return false;
    // The window takes typing while the read waits for the file: what was typed is not loaded over.
    if (m_Changes != changes) return false;
    SetBytes(bytes);
    if (rStamp) *rStamp = stamp;
    return true;
}

bool CCodeEditor::SaveFile(const std::string& xPath, CWindowDialogsAbs& xDialogs, RKnownFile* rKnown) {
    const std::optional<std::string> bytes = ToCp1252OrRefuse(text(), xDialogs);
    if (!bytes || !WriteEditorFile(xPath, *bytes, xDialogs, rKnown)) return false;
    // Text typed while the save waited for its file is not in the file.
    if (Bytes() == bytes) setModified(false);
    return true;
}

void CCodeEditor::MarkMatch(int xPosition, int xLength) {
    const int length = static_cast<int>(SendScintilla(SCI_GETLENGTH));
    for (int indicator : {kMatchBox, kMatchText}) {
        SendScintilla(SCI_SETINDICATORCURRENT, indicator);
        SendScintilla(SCI_INDICATORCLEARRANGE, 0, length);
        SendScintilla(SCI_INDICATORFILLRANGE, xPosition, xLength);
    }
}

void CCodeEditor::SelectBytes(int xStart, int xLength) {
    // The editor counts the bytes of the text in UTF-8.
    const std::string bytes = Bytes().value_or("");
    const auto from = static_cast<long>(Utf8Position(bytes, static_cast<std::size_t>(xStart)));
    const auto to = static_cast<long>(Utf8Position(bytes, static_cast<std::size_t>(xStart + xLength)));
    SendScintilla(SCI_SETSEL, from, to);
    SendScintilla(SCI_SCROLLCARET);
}

bool CCodeEditor::TransformSelection(std::string (*xCommand)(const std::string&),
                                     CWindowDialogsAbs& xDialogs) {
    const std::optional<std::string> selection = ToCp1252OrRefuse(selectedText(), xDialogs);
    if (!selection) return false;
    beginUndoAction();
    replaceSelectedText(FromCp1252(xCommand(*selection)));
    endUndoAction();
    return true;
}

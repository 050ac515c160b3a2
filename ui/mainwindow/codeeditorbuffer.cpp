#include "ui/mainwindow/codeeditorbuffer.h"

#include "ui/platform/encoding.h"
#include "workspace/editing/editorpositions.h"

std::string CCodeEditorBuffer::Text() const {
    if (std::optional<std::string> bytes = m_Editor.Bytes()) return *bytes;
    // A preview of a text that cannot be saved as it stands: what cannot be stored shows as "?".
    return ToCp1252Replacing(m_Editor.text());
}

void CCodeEditorBuffer::Select(int xStart, int xLength) {
    const std::string text = Text();
    const auto start = static_cast<long>(Utf8Position(text, static_cast<std::size_t>(xStart)));
    const auto end = static_cast<long>(Utf8Position(text, static_cast<std::size_t>(xStart + xLength)));
    m_Editor.SendScintilla(QsciScintillaBase::SCI_SETSEL, start, end);
    int line = 0, index = 0;
    m_Editor.lineIndexFromPosition(static_cast<int>(start), &line, &index);
    m_Editor.ensureLineVisible(line);
}

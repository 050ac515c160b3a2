#pragma once
/// A QScintilla editor of the main window as the editor group sees it.

#include "ui/editors/codeeditor.h"
#include "workspace/editors/editorbuffer.h"

/// CEditorBufferAbs over a CCodeEditor; errors are told through xDialogs.
class CCodeEditorBuffer : public CEditorBufferAbs {
public:
    CCodeEditorBuffer(CCodeEditor& xEditor, CWindowDialogsAbs& xDialogs)
        : m_Editor(xEditor), m_Dialogs(xDialogs) {}

    bool IsModified() const override { return m_Editor.isModified(); }
    std::string Text() const override;
    void SetText(const std::string& xText) override { m_Editor.SetBytes(xText); }
    void Clear() override { m_Editor.ClearText(); }
    bool Load(const std::string& xPath, std::optional<RFileStamp>& rStamp) override {
        return m_Editor.LoadFile(xPath, m_Dialogs, &rStamp);
    }
    bool Save(const std::string& xPath, RKnownFile* rKnown) override {
        return m_Editor.SaveFile(xPath, m_Dialogs, rKnown);
    }
    /// Selects the bytes; the editor counts the UTF-8 bytes of the same text.
    void Select(int xStart, int xLength) override;

private:
    CCodeEditor& m_Editor;
    CWindowDialogsAbs& m_Dialogs;
};

#pragma once
/// Editors that hold no file and no text: a window whose editor tabs are still empty, or a run
/// without a window. Nothing is ever unsaved in them and no preview has a place to go.

#include "site/generation/editortexts.h"

/// Editors that hold nothing.
class CEmptyEditors : public CEditorTextsAbs {
public:
    std::string LayoutEditorFile() const override { return {}; }
    std::string LayoutEditorText() const override { return {}; }
    std::string TextEditorFile() const override { return {}; }
    std::string TextEditorText() override { return {}; }
    void SelectTextError(int, int) override {}
    bool QuerySaveLayout() override { return true; }
    bool QuerySaveText() override { return true; }
    void ClearEditors() override {}
    void SetPageHtml(const std::string&, bool) override {}
    void SetLayoutHtml(const std::string&, bool) override {}
};

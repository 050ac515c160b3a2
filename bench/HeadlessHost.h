#pragma once
/// A main window for runs without one: it answers every question with No, pumps no events,
/// holds no editor texts and opens nothing (nor is asked to: the first page counts as opened).

#include "engine/Notifier.h"
#include "site/generation/emptyeditors.h"
#include "site/generation/sitegenerator.h"

#include <string>
#include <vector>

namespace quill::bench {

/// Every part of the generation host, doing nothing; messages are kept.
class HeadlessHost : public CUserDialogsAbs,
                     public CEmptyEditors,
                     public CGenerationViewAbs,
                     public CEventPumpAbs,
                     public CNotifierAbs {
public:
    void ShowMessage(const std::string& xText, const std::string&) override { m_Messages.push_back(xText); }
    bool AskYesNo(const std::string&, const std::string&, EDefaultButton) override { return false; }
    EAnswer AskYesNoCancel(const std::string&, const std::string&) override { return EAnswer::No; }
    std::string ChooseProjectFileToSave() override { return ""; }

    void ShowProperties() override {}
    void SelectNode(const CPageNode*) override {}
    bool OpenDocument(const std::string&) override { return true; }

    void ProcessPendingEvents() override {}
    bool IsApplicationActive() const override { return true; }
    bool EscapePressed() override { return false; }

    void ShowNotice(const std::string& xText) override { ShowMessage(xText, ""); }

    /// The generator's view of this host.
    CGenerationHost Host() { return {*this, *this, *this, *this}; }

    std::vector<std::string> m_Messages; ///< the texts of the messages shown so far
};

} // namespace quill::bench

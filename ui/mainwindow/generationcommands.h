#pragma once
/// The generation of the site from the main window: the generator with the event pump that
/// lets Escape stop it, and what a run shows of its progress in the window.

#include "engine/Stringweaver.h"
#include "site/generation/sitegenerator.h"
#include "ui/platform/eventpump.h"
#include "ui/platform/notifier.h"
#include "workspace/editors/editorgroup.h"

#include <QObject>
#include <functional>

/// The page tree and property tabs as a run uses them.
struct RGenerationWindow {
    std::function<void()> ShowProperties;             ///< both property tabs forward
    std::function<void(const CPageNode*)> SelectNode; ///< selects the node in the tree
    std::function<void()> UpdateActions;              ///< applies the enable rules now
};

/// The generator of the open project, run from the window.
class CGenerationCommands : public QObject, public CGenerationViewAbs {
    Q_OBJECT
public:
    /// While a run is under way, xOpen counts as busy, so the enable rules and the commands
    /// refuse what would change the project.
    CGenerationCommands(COpenProject& xOpen, CUserDialogsAbs& xDialogs, CEditorGroup& xEditors,
                        RGenerationWindow xWindow, QWidget* xpWindow);

    CSiteGenerator& Generator() { return m_Generator; }
    /// "Create the entire website" with a busy cursor; false when it did not write every page.
    bool CreateWebSite();

    void ShowProperties() override { m_Window.ShowProperties(); }
    /// Selects xNode; the window's commands are disabled from the run's first page on.
    void SelectNode(const CPageNode* xNode) override;
    void OpenDocument(const std::string& xPath) override;

private:
    CEditorGroup& m_Editors;
    RGenerationWindow m_Window;
    CQtEventPump m_Pump;
    CQtNotifier m_Notifier;
    TStringWeaver m_Weaver;
    CSiteGenerator m_Generator;
};

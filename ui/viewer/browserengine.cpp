/*
 * Decides, before any preview is shown, whether the browser engine can start. It gathers the
 * effective user, the sandbox variable, and the switches from the engine's flags variable and the
 * command line. It warns when a root process keeps the sandbox on.
 */
#include "ui/viewer/browserengine.h"

#include "site/program/programtexts.h"
#include "site/program/userdialogs.h"

#include <QCoreApplication>

#include <unistd.h>

bool BrowserEngineStarts(const RBrowserStart& xStart) {
    return !xStart.RunsAsRoot || xStart.SandboxVariableSet || xStart.Switches.contains("--no-sandbox");
}

RBrowserStart ThisProcessBrowserStart() {
    RBrowserStart start;
    start.RunsAsRoot = geteuid() == 0;
    start.SandboxVariableSet = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
    start.Switches = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").split(' ', Qt::SkipEmptyParts);
    start.Switches += QCoreApplication::arguments();
    return start;
}

bool CheckBrowserEngine(CUserDialogsAbs& xDialogs) {
    if (BrowserEngineStarts(ThisProcessBrowserStart())) return true;
    xDialogs.ShowMessage(ProgramText(txtNoPreviewAsRoot), kProductName);
    return false;
}

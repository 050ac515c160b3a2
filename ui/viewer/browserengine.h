#pragma once
/// Whether the browser engine behind the previews can start in this process. For the user root
/// it refuses to start with its sandbox on, and then ends the whole program with whatever work
/// is unsaved; the previews ask first and say why instead.

#include <QStringList>

class CUserDialogsAbs;

/// What the engine's start depends on.
struct RBrowserStart {
    bool RunsAsRoot = false;
    bool SandboxVariableSet = false; ///< QTWEBENGINE_DISABLE_SANDBOX is set, to any value
    QStringList Switches;            ///< QTWEBENGINE_CHROMIUM_FLAGS and the program's arguments
};

/// True unless the process runs as root with the sandbox left on.
bool BrowserEngineStarts(const RBrowserStart& xStart);

/// This process's RBrowserStart.
RBrowserStart ThisProcessBrowserStart();

/// BrowserEngineStarts for this process; when it cannot start, a message through xDialogs says
/// how to show previews, and the answer is false.
bool CheckBrowserEngine(CUserDialogsAbs& xDialogs);

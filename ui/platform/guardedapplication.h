#pragma once
/// The application object with a last net for exceptions that a slot let through.

#include "site/program/userdialogs.h"

#include <QApplication>

/// QApplication whose event delivery shows an escaping exception as an error instead of ending.
class CGuardedApplication : public QApplication {
public:
    CGuardedApplication(int& xArgc, char** xArgv);
    /// Where errors are shown (not owned); null: a plain error box.
    void SetDialogs(CUserDialogsAbs* xpDialogs) { m_pDialogs = xpDialogs; }
    bool notify(QObject* xpReceiver, QEvent* xpEvent) override;

private:
    CUserDialogsAbs* m_pDialogs = nullptr;
};

/// Shows xText in a plain error box captioned with the program's "Error" (no dialogs at hand).
void ShowErrorBox(const std::string& xText);

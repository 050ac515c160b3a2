/*
 * Wraps every event delivery in a catch-all. An exception a handler lets through is shown as an
 * error, through the set dialogs or else a plain box, and the event then counts as not handled.
 */
#include "ui/platform/guardedapplication.h"

#include "site/program/programtexts.h"
#include "ui/platform/encoding.h"
#include "ui/platform/slotguard.h"

#include <QMessageBox>

CGuardedApplication::CGuardedApplication(int& xArgc, char** xArgv) : QApplication(xArgc, xArgv) {}

bool CGuardedApplication::notify(QObject* xpReceiver, QEvent* xpEvent) {
    try {
        return QApplication::notify(xpReceiver, xpEvent);
    } catch (...) {
        const std::string text = CurrentExceptionText();
        if (m_pDialogs)
            ShowError(*m_pDialogs, text);
        else
            ShowErrorBox(text);
        return false;
    }
}

void ShowErrorBox(const std::string& xText) {
    QMessageBox::critical(nullptr, FromCp1252(ProgramText(txtError)), FromCp1252(xText));
}

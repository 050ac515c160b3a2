/*
 * Runs the open project's site generator from the main window with a wait cursor, and passes the
 * generator's view requests (showing properties, selecting a node, opening a document) on to the
 * window's callbacks.
 */
#include "ui/mainwindow/generationcommands.h"

#include "ui/platform/shellopen.h"

#include <QApplication>
#include <QCursor>

// Members are built in declaration order, so the pump, notifier and weaver already exist when
// m_Generator takes them; *this serves as the generator's view.
CGenerationCommands::CGenerationCommands(COpenProject& xOpen, CUserDialogsAbs& xDialogs,
                                         CEditorGroup& xEditors, RGenerationWindow xWindow, QWidget* xpWindow)
    : QObject(xpWindow), m_Editors(xEditors), m_Window(std::move(xWindow)), m_Notifier(xpWindow),
      m_Weaver(m_Pump, m_Notifier),
      m_Generator(xOpen.m_Project, {xDialogs, xEditors, *this, m_Pump}, m_Weaver) {
    xOpen.SetRunningQuery([this] { return m_Generator.IsRunning(); });
}

bool CGenerationCommands::CreateWebSite() {
    // The generator reports its own failures: nothing escapes it between these lines.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = m_Editors.CreateWebSite(m_Generator);
    QApplication::restoreOverrideCursor();
    m_Window.UpdateActions();
    return written;
}

void CGenerationCommands::OpenDocument(const std::string& xPath) {
    ::OpenDocument(xPath);
}

void CGenerationCommands::SelectNode(const CPageNode* xNode) {
    m_Window.SelectNode(xNode);
    m_Window.UpdateActions();
}

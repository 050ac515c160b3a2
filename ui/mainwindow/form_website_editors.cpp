// The main window's editors and the generation of the site from the window.

#include "ui/mainwindow/form_website.h"

#include "ui/mainwindow/waitnotice.h"
#include "ui/platform/encoding.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>

void Tfrm_WebSite::CreateEditors() {
    m_pEditorTabs = new CEditorTabs(
        m_Open, m_Dialogs, {pc_Main, pc_Website, pc_Page, {ts_Layout, ts_LayoutHtml, ts_PageText, ts_Html}},
        [this] {
            ShowWebSiteProperties();
            ShowPageProperties();
        },
        this);
    for (const auto& [rule, action] : m_pEditorTabs->RuledActions())
        m_Ruled[static_cast<std::size_t>(rule)].push_back(action);
    m_pView = std::make_unique<CViewCommand>(this);
    // The run hears Escape through the wait for locked files, which takes it from the pump.
    m_pGenerator = std::make_unique<CSiteGenerator>(
        m_Open.m_Project, CGenerationHost{m_Dialogs, Editors(), *this, m_FileWait}, m_Weaver);
    m_Open.SetRunningQuery([this] { return m_pGenerator->IsRunning(); },
                           [this] { return m_pGenerator->IsCreating(); });
    m_Open.SetWaitingQuery([this] { return m_FileWait.IsWaiting(); },
                           [this](const std::string& xRefusal) { ShowWaitNotice(xRefusal); });
    ac_SearchContinue->setEnabled(true);
    connect(ac_SearchContinue, &QAction::triggered, this, [this] { m_pEditorTabs->FindNext(); });
}

void Tfrm_WebSite::ac_CreateWebSiteExecute() {
    // The generator reports its own failures: nothing escapes it between these lines.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Editors().CreateWebSite(*m_pGenerator);
    QApplication::restoreOverrideCursor();
    UpdateActions();
}

void Tfrm_WebSite::FileWaitChanged() {
    if (m_FileWait.IsWaiting()) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        l_WaitNotice->Show(FromCp1252(m_Open.WaitNoticeText()));
    } else {
        QApplication::restoreOverrideCursor();
        l_WaitNotice->Hide();
    }
    UpdateActions();
}

void Tfrm_WebSite::ShowWaitNotice(const std::string& xRefusal) {
    l_WaitNotice->Show(FromCp1252(xRefusal));
}

/*
 * Makes Qt's after-the-fact change signals refusable: each watcher listens to the widget, asks its
 * callback with (from, to), and either re-emits the change as Changed or puts the previous tab or
 * item back.
 */
#include "ui/platform/vetoes.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

CTabVeto::CTabVeto(QTabWidget* xpTabs, std::function<bool(int, int)> xMayChange)
    : QObject(xpTabs), m_pTabs(xpTabs), m_MayChange(std::move(xMayChange)),
      m_Current(xpTabs->currentIndex()) {
    connect(xpTabs, &QTabWidget::currentChanged, this, &CTabVeto::OnChanged);
}

void CTabVeto::OnChanged(int xIndex) {
    if (xIndex == m_Current) return;
    if (!m_MayChange(m_Current, xIndex)) {
        // Signals are blocked while the old tab is restored, so this slot is not re-entered and no
        // other listener of currentChanged sees the revert.
        const QSignalBlocker blocker(m_pTabs);
        m_pTabs->setCurrentIndex(m_Current);
        return;
    }
    m_Current = xIndex;
    emit Changed(xIndex);
}

CSelectionVeto::CSelectionVeto(QAbstractItemView* xpView,
                               std::function<bool(const QModelIndex&, const QModelIndex&)> xMayChange)
    : QObject(xpView), m_pView(xpView), m_MayChange(std::move(xMayChange)) {
    connect(xpView->selectionModel(), &QItemSelectionModel::currentChanged, this, &CSelectionVeto::OnChanged);
}

void CSelectionVeto::OnChanged(const QModelIndex& xCurrent, const QModelIndex& xPrevious) {
    // setCurrentIndex below emits currentChanged synchronously; this flag keeps that revert from
    // being asked about and refused in turn.
    if (m_PuttingBack) return;
    if (m_MayChange(xPrevious, xCurrent)) {
        emit Changed(xCurrent, xPrevious);
        return;
    }
    m_PuttingBack = true;
    m_pView->selectionModel()->setCurrentIndex(xPrevious, QItemSelectionModel::ClearAndSelect |
                                                              QItemSelectionModel::Rows);
    m_PuttingBack = false;
    // A mouse press makes the clicked item current first and selects it afterwards, when this
    // refusal is long over: once the press is done, the item kept current is selected again.
    QTimer::singleShot(0, this, &CSelectionVeto::SelectCurrent);
}

void CSelectionVeto::SelectCurrent() {
    QItemSelectionModel* selection = m_pView->selectionModel();
    // Runs on a later pass of the event loop, after the mouse press has made its own selection,
    // and replaces that selection with the current row alone.
    selection->select(selection->currentIndex(),
                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

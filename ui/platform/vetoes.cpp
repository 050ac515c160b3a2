#include "ui/platform/vetoes.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTabWidget>

CTabVeto::CTabVeto(QTabWidget* xpTabs, std::function<bool(int, int)> xMayChange)
    : QObject(xpTabs), m_pTabs(xpTabs), m_MayChange(std::move(xMayChange)),
      m_Current(xpTabs->currentIndex()) {
    connect(xpTabs, &QTabWidget::currentChanged, this, &CTabVeto::OnChanged);
}

void CTabVeto::OnChanged(int xIndex) {
    if (xIndex == m_Current) return;
    if (!m_MayChange(m_Current, xIndex)) {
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
    if (m_MayChange(xPrevious, xCurrent)) {
        emit Changed(xCurrent, xPrevious);
        return;
    }
    QItemSelectionModel* selection = m_pView->selectionModel();
    {
        const QSignalBlocker blocker(selection);
        selection->setCurrentIndex(xPrevious,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // The view learns of selection changes through the blocked signals: repaint it by hand.
    m_pView->viewport()->update();
}

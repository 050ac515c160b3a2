#pragma once
/// Qt tells of a change of tab or of the current tree item only after it happened, with no chance to
/// refuse it. These watchers ask first and, when refused, put the previous tab or item back; only an
/// allowed change is told on, through their own signals, which the window listens to instead of the
/// widget's.

#include <QModelIndex>
#include <QObject>
#include <functional>

class QAbstractItemView;
class QTabWidget;

/// Watches the current tab of a tab widget.
class CTabVeto : public QObject {
    Q_OBJECT
public:
    /// xMayChange(from, to) decides whether the tab may change; the watcher lives with xpTabs.
    CTabVeto(QTabWidget* xpTabs, std::function<bool(int, int)> xMayChange);

signals:
    /// The current tab became xIndex, and the change was allowed.
    void Changed(int xIndex);

private:
    void OnChanged(int xIndex);

    QTabWidget* m_pTabs;
    std::function<bool(int, int)> m_MayChange;
    int m_Current;
};

/// Watches the current item of an item view (a tree). A refused change leaves the previous item
/// both current and selected, however the change was made (keys, mouse, program).
class CSelectionVeto : public QObject {
    Q_OBJECT
public:
    /// xMayChange(from, to) decides whether the current item may change; the watcher lives with xpView,
    /// whose selection model must be set.
    CSelectionVeto(QAbstractItemView* xpView,
                   std::function<bool(const QModelIndex&, const QModelIndex&)> xMayChange);

signals:
    /// The current item became xCurrent (from xPrevious), and the change was allowed.
    void Changed(const QModelIndex& xCurrent, const QModelIndex& xPrevious);

private:
    void OnChanged(const QModelIndex& xCurrent, const QModelIndex& xPrevious);
    /// Selects the current item alone.
    void SelectCurrent();

    QAbstractItemView* m_pView;
    std::function<bool(const QModelIndex&, const QModelIndex&)> m_MayChange;
    bool m_PuttingBack = false; ///< the previous item is being made current again
};

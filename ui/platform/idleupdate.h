#pragma once
/// The window's enable rules are applied whenever the event loop has run out of work, just before it
/// waits for more: a change of state is shown without every handler having to ask for it.

#include <QObject>
#include <functional>

/// Calls an update function each time the event loop of this thread is about to wait.
class CIdleUpdate : public QObject {
    Q_OBJECT
public:
    /// Calls xUpdate from now on until this object is destroyed; xUpdate must be cheap and must
    /// change nothing when nothing changed (it runs often).
    explicit CIdleUpdate(std::function<void()> xUpdate, QObject* xpParent = nullptr);

private:
    void RunUpdate();

    std::function<void()> m_Update;
    bool m_Running = false; ///< an update that lets events run does not start another
};

#pragma once
/// The main window's notice while a file that another program keeps locked is waited for: it shows
/// in the status bar from the wait's start to its end, and reads clean all the while. The status bar
/// also takes the tips of the actions under the mouse, which would replace the notice or be drawn
/// over it, and a tooltip shown meanwhile would stay an unpainted box, as the wait lets events run
/// only between its attempts at the lock: while the notice shows, the program holds both back.

#include <QLabel>

class QMainWindow;

/// The label "l_WaitNotice" in the status bar of xpWindow, which it keeps hidden but while the
/// notice shows.
class CWaitNotice : public QLabel {
public:
    explicit CWaitNotice(QMainWindow* xpWindow);

    /// Shows xText in place of whatever the status bar showed.
    void Show(const QString& xText);
    /// Takes the notice away, with its status bar.
    void Hide();

protected:
    /// Holds back the status tips and tooltips of every widget while the notice shows.
    bool eventFilter(QObject* xpWatched, QEvent* xpEvent) override;

private:
    QMainWindow* m_pWindow;
};

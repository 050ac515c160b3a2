#pragma once
/// Waiting on a web page in tests: its load, the result of a script run in it, and its first
/// painting.

#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>

/// Runs xAction and waits for the load it starts; true when the page loaded.
template <typename Action> bool LoadsWith(QWebEnginePage& xPage, Action xAction, int xTimeoutMs = 60000) {
    QSignalSpy finished(&xPage, &QWebEnginePage::loadFinished);
    xAction();
    return finished.wait(xTimeoutMs) && finished.first().first().toBool();
}

/// The value of the script xScript in xPage; invalid when it gave none in time.
inline QVariant RunScript(QWebEnginePage& xPage, const QString& xScript) {
    QVariant result;
    bool done = false;
    xPage.runJavaScript(xScript, [&](const QVariant& xValue) {
        result = xValue;
        done = true;
    });
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return result;
}

/// Waits until xView shows more than a white page, as the browser paints a loaded page a little
/// later, and a moment more for its images; true when it does.
inline bool WaitUntilPainted(QWidget& xView, int xTimeoutMs = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < xTimeoutMs) {
        const QImage shown = xView.grab().toImage();
        QImage blank(shown.size(), shown.format());
        blank.fill(Qt::white);
        if (shown != blank) return QTest::qWait(500), true;
        QTest::qWait(100);
    }
    return false;
}

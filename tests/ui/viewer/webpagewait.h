#pragma once
/// Waiting on a web page in tests: its load, and the result of a script run in it.

#include <QElapsedTimer>
#include <QSignalSpy>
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

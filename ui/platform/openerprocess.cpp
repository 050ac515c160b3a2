#include "ui/platform/openerprocess.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

bool RunOpener(const QString& xOpener, const QString& xPath, std::chrono::milliseconds xPatience) {
    const QString program = QStandardPaths::findExecutable(xOpener);
    if (program.isEmpty()) return false;
    // Owned by the application: one still running when the program ends is ended with it (the
    // browser that xdg-open started is a process of its own and stays).
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->start(program, {xPath});
    if (!opener->waitForStarted()) {
        delete opener;
        return false;
    }
    QEventLoop wait;
    QObject::connect(opener, &QProcess::finished, &wait, &QEventLoop::quit);
    QTimer::singleShot(xPatience, &wait, &QEventLoop::quit);
    // The user's input waits: a command started now would run inside the one that opens the file.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    if (opener->state() != QProcess::NotRunning) {
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        return true;
    }
    const bool shown = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
    delete opener;
    return shown;
}

#pragma once
/// The desktop's opener run as a child process, so that its exit status tells whether a file was
/// shown: Qt's own "open" starts it detached and takes any start for success, so that a desktop
/// without a program for the file ("xdg-open" ends with status 3) would say nothing.

#include <QString>

#include <chrono>

/// Runs the opener xOpener (looked for on PATH unless it is a path) on the file xPath and waits
/// up to xPatience for it to end; meanwhile the window paints, and the user's input waits for
/// the end of the wait. True when the opener ended with status 0, or still runs after xPatience:
/// some desktops keep the browser in the opener, which is then left to run until it ends or the
/// program does. False when there is no such program, it could not be started, or it ended
/// otherwise.
bool RunOpener(const QString& xOpener, const QString& xPath, std::chrono::milliseconds xPatience);

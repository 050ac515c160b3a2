#pragma once
/// The desktop's "open": a file with the program the desktop gives it (a page in the browser), an
/// address in the browser. Tests catch both with QDesktopServices::setUrlHandler.

#include <QString>
#include <string>

/// Opens the file at xPath (core bytes) with the desktop's program for it; false when the desktop
/// has none to start (no launcher, or no program for the file's kind that it knows of).
bool OpenDocument(const std::string& xPath);
/// Opens the web address xUrl.
void OpenAddress(const QString& xUrl);

#pragma once
/// The desktop's "open": a file with the program the desktop gives it (a page in the browser), an
/// address in the browser. Files go to the desktop's opener "xdg-open", whose exit status says
/// whether it showed them; tests hand them to an opener of their own (SetDocumentOpener).

#include <QString>

#include <functional>
#include <string>

/// What shows a file with the desktop's program for it: true when it was shown.
using CDocumentOpener = std::function<bool(const QString& xPath)>;

/// Opens the file at xPath (core bytes) with the desktop's program for it; false when the desktop
/// cannot show it (no opener, no program for the file's kind that it knows of, or that program
/// failed).
bool OpenDocument(const std::string& xPath);
/// OpenDocument for the path xPath as the window holds it.
bool OpenLocalFile(const QString& xPath);
/// The desktop's opener, the one OpenDocument uses unless told otherwise: "xdg-open" found on
/// PATH (RunOpener), given two seconds to say whether it found a program for the file.
bool OpenWithDesktop(const QString& xPath);
/// Makes xOpener the opener of OpenDocument and OpenLocalFile; the one it replaces is returned.
CDocumentOpener SetDocumentOpener(CDocumentOpener xOpener);

/// Opens the web address xUrl.
void OpenAddress(const QString& xUrl);

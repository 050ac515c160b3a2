#pragma once
/// The program's reports of a file that could not be read or written.

#include "support/utlreplacefile.h"

#include <string>

/// The program's text for the failed step of `xFile` (open, write or replace), the path
/// `xPath` and, on a line of its own, the system's reason; after a failed write in place, on a
/// last line, where the file's previous content is kept (txtPreviousContentKept).
std::string FileErrorText(const CReplacementFile& xFile, const std::string& xPath);

/// The program's text for the file `xPath` that could not be read: txtNotRegularFile with the path when
/// it names anything but a regular file, txtCouldNotOpenFile with the path otherwise.
std::string ReadErrorText(const std::string& xPath);

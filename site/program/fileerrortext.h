#pragma once
/// The program's report of a file that could not be written.

#include "support/utlreplacefile.h"

#include <string>

/// The program's text for the failed step of `xFile` (open, write or replace), the path
/// `xPath` and, on a line of its own, the system's reason.
std::string FileErrorText(const CReplacementFile& xFile, const std::string& xPath);

#pragma once

#include <string>

/// Reads the whole file `xPath` into `xText`, each CR LF pair as one LF (any other CR, and a Ctrl-Z, stay
/// as data). Gives false and leaves `xText` unchanged when the file cannot be opened or read, a folder
/// included.
bool FileToString(std::string& xText, const std::string& xPath);

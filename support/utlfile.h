#pragma once

#include <string>

/// True when `xPath` names something that exists and is not a regular file: a folder, a device, a
/// FIFO or a socket (a link counts as what it names). Reading such a thing could block for ever or
/// never end, so no reader here opens it.
bool NamesNonRegularFile(const std::string& xPath);

/// Reads the whole regular file `xPath` into `xBytes`, as it stands. Gives false and leaves `xBytes`
/// unchanged when the file cannot be opened or read, or when the path names anything but a regular
/// file (see NamesNonRegularFile); such a path is never waited on nor read from.
bool FileToBytes(std::string& xBytes, const std::string& xPath);

/// Reads the whole file `xPath` into `xText` as FileToBytes does, each CR LF pair as one LF (any
/// other CR, and a Ctrl-Z, stay as data). Gives false and leaves `xText` unchanged where FileToBytes
/// does, a folder included.
bool FileToString(std::string& xText, const std::string& xPath);

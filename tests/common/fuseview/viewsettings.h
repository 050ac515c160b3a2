#pragma once
/// What the pass-through view is told on its command line, before libfuse's own arguments.

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

struct RViewSettings {
    std::string backing;     ///< the folder the view mirrors, as an absolute path
    bool foldCase = false;   ///< names are looked up ignoring ASCII case
    bool hardRemove = false; ///< libfuse removes a file held open instead of hiding it
    /// No write puts a byte at this offset or beyond in a file the view did not make itself.
    std::optional<off_t> failWritesPast;
};

/// Takes the view's own options and its backing folder from the front of xArgs, leaving the program's
/// name and libfuse's arguments there; nothing where they cannot be read or the folder is missing.
std::optional<RViewSettings> TakeViewSettings(std::vector<char*>& xArgs);

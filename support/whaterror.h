#pragma once

#include <stdexcept>
#include <string>

/// The error that the utilities throw: a runtime error carrying a (mostly localized) message.
/// Only the first 255 characters of the message are kept.
class CWhatError : public std::runtime_error {
public:
    /// Longest message kept; a longer one is cut there.
    static constexpr std::size_t MaxLength = 255;

    /// Builds the error from its message, cut to MaxLength characters.
    explicit CWhatError(const std::string& xMessage);
};

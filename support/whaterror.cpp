/*
 * Builds the runtime error from its message, cut to MaxLength characters.
 */
#include "whaterror.h"

CWhatError::CWhatError(const std::string& xMessage) : std::runtime_error(xMessage.substr(0, MaxLength)) {}

#pragma once
/// The line ends of the editors: whatever a file or the converter brings, the editors hold
/// CR LF, as saving writes it.

#include <string>
#include <string_view>

/// xText with every line end (CR LF, a lone LF, a lone CR) written as CR LF; everything else
/// unchanged. One pass over the text.
std::string WithCrLf(std::string_view xText);

/*
 * Normalises line ends to CR LF in one pass, copying each run between line-end characters and
 * writing CR LF for every end it finds.
 */
#include "workspace/editing/lineends.h"

#include <algorithm>

std::string WithCrLf(std::string_view xText) {
    std::string text;
    // Each line end grows by one byte at most.
    text.reserve(xText.size() +
                 static_cast<std::size_t>(std::ranges::count(xText, '\n') + std::ranges::count(xText, '\r')));
    std::size_t from = 0;
    while (from < xText.size()) {
        const std::size_t end = xText.find_first_of("\r\n", from);
        text.append(xText.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
        if (end == std::string_view::npos) break;
        text += "\r\n";
        // A CR directly followed by LF is one end and skips two bytes; "\n\r" counts as two ends
        // and gives two CR LF.
        from = end + (xText.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return text;
}

#include "workspace/editing/editorpositions.h"

#include <algorithm>
#include <numeric>

std::size_t Utf8Length(unsigned char xc) {
    if (xc < 0x80) return 1;
    if (xc >= 0xA0) return 2;
    // 0x80-0x9F: the characters below U+0800 (Latin letters with hacek, the ligatures,
    // Y with diaeresis, modifier letters, the undefined bytes) take 2 bytes, the rest 3.
    static constexpr unsigned char twoBytes[] = {0x81, 0x83, 0x88, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F,
                                                 0x90, 0x98, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F};
    return std::ranges::find(twoBytes, xc) != std::end(twoBytes) ? 2 : 3;
}

std::size_t Utf8Position(const std::string& xText, std::size_t xOffset) {
    const auto end = xText.begin() + static_cast<std::ptrdiff_t>(std::min(xOffset, xText.size()));
    return std::accumulate(xText.begin(), end, std::size_t{0}, [](std::size_t xSum, char xc) {
        return xSum + Utf8Length(static_cast<unsigned char>(xc));
    });
}

/*
 * Writes the current indentation by repeating the fill character once per column of the top width.
 */
#include "runtime/CLW_Indent.h"

namespace loom {

std::ostream& operator<<(std::ostream& xStream, const CLW_Indent<char>& xIndent) {
    for (int i = 0; i < xIndent.Width(); ++i)
        xStream << xIndent.m_Fill;
    return xStream;
}

} // namespace loom

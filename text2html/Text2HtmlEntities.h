#pragma once
/// The character entities the converter writes for characters with a meaning in HTML markup
/// and for the Windows-1252 characters 0xA0 to 0xFF.

#include <string>
#include <utility>
#include <vector>

namespace loom::text2html {

/// The 100 entities as (one-character text, entity reference): "<", ">", "&" and the double
/// quote first, then 0xA0 to 0xFF in ascending order.
const std::vector<std::pair<std::string, std::string>>& CharacterEntities();

} // namespace loom::text2html

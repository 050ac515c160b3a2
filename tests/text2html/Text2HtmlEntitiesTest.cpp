/*
 * Checks the table that CharacterEntities returns: 100 pairs of a one-byte string and its entity,
 * with the four markup characters first and then the bytes 0xA0 to 0xFF in order.
 */
#include "text2html/Text2HtmlEntities.h"

#include <gtest/gtest.h>

#include <map>

namespace loom::text2html {
namespace {

TEST(CharacterEntities, MarkupCharactersFirstThenLatin1InOrder) {
    const auto& entities = CharacterEntities();
    ASSERT_EQ(entities.size(), 100u);
    EXPECT_EQ(entities[0], (std::pair<std::string, std::string>{"<", "&lt;"}));
    EXPECT_EQ(entities[3], (std::pair<std::string, std::string>{"\"", "&quot;"}));
    // Entries 4 to 99 hold one byte each, so entry 4 + 95 = 99 holds 0xFF.
    for (int i = 0; i < 96; ++i)
        EXPECT_EQ(static_cast<unsigned char>(entities[4 + i].first[0]), 0xA0 + i);
}

TEST(CharacterEntities, NamesOfHtml401) {
    // A map built from the pairs keeps size 100 only if no character appears twice.
    std::map<std::string, std::string> byCharacter(CharacterEntities().begin(), CharacterEntities().end());
    EXPECT_EQ(byCharacter.size(), 100u);
    EXPECT_EQ(byCharacter["\xA0"], "&nbsp;");
    EXPECT_EQ(byCharacter["\xA1"], "&iexcl;");
    EXPECT_EQ(byCharacter["\xAD"], "&shy;");
    EXPECT_EQ(byCharacter["\xD7"], "&times;");
    EXPECT_EQ(byCharacter["\xDF"], "&szlig;");
    EXPECT_EQ(byCharacter["\xF7"], "&divide;");
    EXPECT_EQ(byCharacter["\xFE"], "&thorn;");
    EXPECT_EQ(byCharacter["\xFF"], "&yuml;");
    EXPECT_EQ(byCharacter.count("'"), 0u);
    EXPECT_EQ(byCharacter.count("\x80"), 0u);
}

} // namespace
} // namespace loom::text2html

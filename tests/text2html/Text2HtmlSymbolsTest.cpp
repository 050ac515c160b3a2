/*
 * Checks the converter's name tables against its code: the symbol records 0 to 47, with record 47
 * closing the table; the group count of each record against its compiled expression; the literal
 * records and the run-time placeholder; and that the token ids, Production numbers and Element
 * numbers look up the names they carry. Every check reads the tables only through the Get...Name
 * and GetText2HtmlSymbol lookups, so the tables' order is tied to the enums' order.
 */
#include "text2html/Text2HtmlSymbols.h"

#include "runtime/CLW_LocalScanner.h"
#include "runtime/Cp1252Regex.h"
#include "text2html/Text2HtmlElements.h"
#include "text2html/Text2HtmlGrammar.h"
#include "text2html/Text2HtmlTokens.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace loom {
namespace {

TEST(Text2HtmlSymbols, RowIdEqualsIndexUpToTheClosingRecord) {
    // Each record's id must equal the index it is looked up by, through the closing record 47.
    for (int id = 0; id <= 47; ++id)
        EXPECT_EQ(GetText2HtmlSymbol(id)->id, id);
    EXPECT_STREQ(GetText2HtmlSymbol(47)->name, "");
    // The closing record has an empty name and counts no groups.
    EXPECT_EQ(GetText2HtmlSymbol(47)->groups, 0);
}

TEST(Text2HtmlSymbols, ReservedAndPlaceholderRecords) {
    // Record 0 is the unrecognized one, with empty text and no groups.
    EXPECT_STREQ(GetText2HtmlSymbol(0)->name, "unrecognized");
    EXPECT_STREQ(GetText2HtmlSymbol(0)->text, "");
    EXPECT_EQ(GetText2HtmlSymbol(0)->groups, 0);
    const symbol<char>* replacement = GetText2HtmlSymbol(42);
    EXPECT_STREQ(replacement->name, "REPLACEMENT");
    EXPECT_STREQ(replacement->text, "{DYNAMIC}");
    EXPECT_TRUE(replacement->literal);
    // A second lookup returns the same pointer, so the placeholder is one record and not a copy.
    EXPECT_EQ(GetText2HtmlSymbol(42), replacement);
}

// The sub-match count of a record is what CombineTokens numbers the next alternative's group by.
TEST(Text2HtmlSymbols, SubMatchCountIsTheExpressionsGroupsPlusOne) {
    for (int id = 1; id <= 46; ++id) {
        const symbol<char>* record = GetText2HtmlSymbol(id);
        // Literal and empty-text records are not compiled; they count 1, the whole match alone.
        if (record->literal || *record->text == '\0') {
            EXPECT_EQ(record->groups, 1) << record->name;
            continue;
        }
        const auto expression = CompileCp1252Regex(record->text, SCANNER_OPTIONS);
        // For example \d has no capturing groups, so its record must count 0 + 1 = 1.
        EXPECT_EQ(record->groups, static_cast<int>(expression->mark_count()) + 1) << record->name;
    }
}

// Each literal record is its own text; only the run-time placeholder stands for other texts.
TEST(Text2HtmlSymbols, LiteralRecordsAreTheirText) {
    int literals = 0;
    for (int id = 1; id <= 46; ++id) {
        const symbol<char>* record = GetText2HtmlSymbol(id);
        // The placeholder is skipped because its text "{DYNAMIC}" differs from its name.
        if (!record->literal || id == text2html::T_REPLACEMENT) continue;
        EXPECT_STREQ(record->name, record->text);
        ++literals;
    }
    // Pins the count of literal records, so adding or dropping one fails here.
    EXPECT_EQ(literals, 5);
}

// Pastes the name onto T_ and makes it a string, so the id and the expected name come from one
// spelling.
#define TOKEN(xName)                                                                                         \
    { text2html::T_##xName, #xName }

// Every token id the productions use names the record of that name, and every record the grammar
// scans has such an id.
TEST(Text2HtmlSymbols, TokenNamesMapBothWays) {
    const std::map<int, std::string> named = {
        TOKEN(EOF),
        TOKEN(EPS),
        TOKEN(ANY),
        TOKEN(EOL),
        TOKEN(EMPTY_LINE),
        TOKEN(NOT),
        TOKEN(PRE),
        TOKEN(LIST_ENUMERATOR),
        TOKEN(SPACES),
        TOKEN(LINE),
        TOKEN(SKIP14),
        TOKEN(NEOL),
        TOKEN(HEADER_LINE),
        TOKEN(PUNCTUATION_MARK),
        TOKEN(WORD),
        TOKEN(DIGIT),
        TOKEN(BRACKET),
        TOKEN(SPECIAL_CHAR),
        TOKEN(TAB_CELL),
        TOKEN(WS_CELL),
        TOKEN(NSPACE),
        TOKEN(SKIP25),
        TOKEN(INDENT_EOL),
        TOKEN(SKIP32),
        TOKEN(TAB),
        TOKEN(SKIP34),
        TOKEN(SKIP35),
        TOKEN(SKIP36),
        TOKEN(NOT_TITLE_END),
        TOKEN(HTML_KEY_CHAR),
        TOKEN(HTML_SPECIAL_CHAR),
        TOKEN(NORMAL_TEXT),
        TOKEN(ADDRESS_CHAR),
        TOKEN(REPLACEMENT),
        TOKEN(BOLD),
        TOKEN(EXTERNAL_URL),
        TOKEN(INTERNAL_URL),
        TOKEN(EMAIL),
        {text2html::T_LIT_1, "1"},
        {text2html::T_LIT_PERIOD, "."},
        {text2html::T_LIT_A, "A"},
        {text2html::T_LIT_a, "a"},
        {text2html::T_LIT_DASH, "-"},
    };
    // Compares std::string with the record's char pointer by content.
    for (const auto& [id, name] : named)
        EXPECT_EQ(GetText2HtmlSymbol(id)->name, name) << id;
    // Of the ids 1 to 46 only the runtime's EXIT_OK, EXIT_ERR and BREAK have no name in the code.
    for (int id = 1; id <= 46; ++id)
        EXPECT_EQ(named.count(id), id >= 4 && id <= 6 ? 0u : 1u) << GetText2HtmlSymbol(id)->name;
}

#undef TOKEN
// Same pattern as TOKEN, pairing each Production value with its own spelling.
#define PRODUCTION(xName)                                                                                    \
    { text2html::Production::xName, #xName }

TEST(Text2HtmlNames, ProductionNamesMapBothWays) {
    using text2html::Production;
    // A vector keeps the table order, which the loop checks as the numbers 1, 2, 3 and on.
    const std::vector<std::pair<Production, std::string>> named = {
        PRODUCTION(Text2Html),     PRODUCTION(Content),
        PRODUCTION(PartOfText),    PRODUCTION(Spacer),
        PRODUCTION(Unformatted),   PRODUCTION(List),
        PRODUCTION(Paragraphs),    PRODUCTION(Table),
        PRODUCTION(Title),         PRODUCTION(Line),
        PRODUCTION(ListItem),      PRODUCTION(Paragraph),
        PRODUCTION(Tbl),           PRODUCTION(Tbl_Indented),
        PRODUCTION(TitleItems),    PRODUCTION(NSpace),
        PRODUCTION(NSpaceNPm),     PRODUCTION(Row),
        PRODUCTION(hasHeader),     PRODUCTION(hasHeader_Indented),
        PRODUCTION(isEmptyLine),   PRODUCTION(isIndentedText),
        PRODUCTION(isList),        PRODUCTION(isListEnumerator),
        PRODUCTION(isTable),       PRODUCTION(RowTest),
        PRODUCTION(isTitle),       PRODUCTION(PrintNSpace),
        PRODUCTION(Bold),          PRODUCTION(Link),
        PRODUCTION(SplitListItem),
    };
    // Numbered 1 to 31 in table order; entry 0 repeats the start rule, entry 32 closes the table.
    for (std::size_t i = 0; i < named.size(); ++i) {
        // The enum value must equal its position plus one, so reordering either the enum or this
        // list fails.
        EXPECT_EQ(static_cast<int>(named[i].first), static_cast<int>(i) + 1) << named[i].second;
        EXPECT_EQ(GetText2HtmlProductionName(static_cast<int>(named[i].first)), named[i].second);
    }
    EXPECT_STREQ(GetText2HtmlProductionName(0), "Text2Html");
    EXPECT_STREQ(GetText2HtmlProductionName(32), "");
}

#undef PRODUCTION

// The names of the grammar's elements come from the same list as text2html::Element.
TEST(Text2HtmlNames, ElementNamesMapBothWays) {
    using text2html::Element;
    std::set<std::string> names;
    // insert returns false on a name already seen, so each element name must be distinct.
    for (int number = 0; number < static_cast<int>(Element::End); ++number)
        EXPECT_TRUE(names.insert(GetText2HtmlElementName(number)).second) << number;
    // 143 distinct names for the numbers 0 to Element::End minus one.
    EXPECT_EQ(names.size(), 143u);
    EXPECT_STREQ(GetText2HtmlElementName(static_cast<int>(Element::End)), "");
    EXPECT_STREQ(GetText2HtmlElementName(static_cast<int>(Element::ExitError)), "EXIT ERROR");
    EXPECT_STREQ(GetText2HtmlElementName(static_cast<int>(Element::Sem0_of_Text2Html)), "Sem0_of_Text2Html");
    // Pins Alt0_of_Link at 139, so inserting elements before it fails here.
    EXPECT_EQ(static_cast<int>(Element::Alt0_of_Link), 139);
    EXPECT_STREQ(GetText2HtmlElementName(static_cast<int>(Element::Alt0_of_Link)), "Alt0_of_Link");
    EXPECT_STREQ(GetText2HtmlElementName(static_cast<int>(Element::Sem0_of_SplitListItem)),
                 "Sem0_of_SplitListItem");
}

} // namespace
} // namespace loom

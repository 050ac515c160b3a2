/*
 * Tests CLW_Tst, a tree keyed by text that stores a record at the node ending each inserted text.
 * LongestMatch returns the node of the longest stored text at the cursor and advances the cursor
 * past it, or returns null and leaves the cursor in place. An optional word test refuses a text
 * that is followed by a word character. The tree's constructor flag makes lookups fold case. Find
 * also reaches prefix nodes that hold no record. LongestExpectedMatch limits the result to given
 * symbol ids.
 */
#include "runtime/CLW_Tst.h"
#include "runtime/symbol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loom {
namespace {

using Tree = CLW_Tst<const symbol<char>, char>;

const symbol<char> kA{10, true, "A", "a", 1};
const symbol<char> kAb{11, true, "AB", "ab", 1};
const symbol<char> kAbc{12, true, "ABC", "abc", 1};

/// The stored text found at the start of xInput, or "-" when none.
std::string Longest(const Tree& xTree, const std::string& xInput, bool xWord = false) {
    const char* cursor = xInput.data();
    const auto* node = xTree.LongestMatch(cursor, xInput.data() + xInput.size(), xWord);
    if (!node) {
        EXPECT_EQ(cursor, xInput.data());
        return "-";
    }
    // The cursor must have moved by exactly the length of the text that was found.
    EXPECT_EQ(cursor - xInput.data(), static_cast<long>(std::string(node->m_Data->text).size()));
    return node->m_Data->text;
}

TEST(CLW_Tst, LongestStoredTextWins) {
    Tree tree(false);
    for (const symbol<char>* s : {&kAbc, &kA, &kAb})
        tree.Insert(s->text, s);
    struct Case {
        std::string input, found;
    };
    for (const Case& c : std::vector<Case>{
             {"abd", "ab"}, {"abc", "abc"}, {"abcd", "abc"}, {"b", "-"}, {"", "-"}, {"a", "a"}, {"A", "-"}}) {
        EXPECT_EQ(Longest(tree, c.input), c.found) << c.input;
    }
}

TEST(CLW_Tst, WordTestRefusesTextFollowedByWordCharacter) {
    const symbol<char> end{20, true, "END", "end", 1}, en{21, true, "EN", "en", 1};
    const symbol<char> caf{22, true, "CAF", "caf", 1}, plus{23, true, "PLUS", "+", 1};
    Tree tree(false);
    for (const symbol<char>* s : {&end, &en, &caf, &plus})
        tree.Insert(s->text, s);
    struct Case {
        std::string input, found;
    };
    // "ends" refuses both "end" and "en", since a letter follows each of them. An underscore or a
    // digit also counts as a word character. The byte after "caf" does not, and "+" is accepted
    // even before a letter.
    for (const Case& c : std::vector<Case>{{"ends", "-"},
                                           {"en d", "en"},
                                           {"end.", "end"},
                                           {"end", "end"},
                                           {"end_", "-"},
                                           {"end1", "-"},
                                           {"caf\xE9", "caf"},
                                           {"+a", "+"}}) {
        EXPECT_EQ(Longest(tree, c.input, true), c.found) << c.input;
    }
    EXPECT_EQ(Longest(tree, "ends", false), "end");
}

TEST(CLW_Tst, IgnoreCaseTreeFindsAnyCase) {
    const symbol<char> select{30, true, "SELECT", "Select", 1};
    Tree folded(true), exact(false);
    folded.Insert(select.text, &select);
    exact.Insert(select.text, &select);
    for (const std::string input : {"SELECT", "select", "sElEcT", "Select"}) {
        // The returned record keeps its stored text "Select", whatever the case of the input.
        EXPECT_EQ(Longest(folded, input), "Select") << input;
        EXPECT_EQ(Longest(exact, input), input == "Select" ? "Select" : "-") << input;
    }
}

TEST(CLW_Tst, SecondInsertReplacesRecord) {
    Tree tree(false);
    tree.Insert("ab", &kA);
    tree.Insert("ab", &kAb);
    EXPECT_EQ(tree.Find("ab")->m_Data, &kAb);
}

TEST(CLW_Tst, FindReachesPrefixesWithoutRecord) {
    Tree tree(false);
    tree.Insert("abc", &kAbc);
    ASSERT_NE(tree.Find("ab"), nullptr);
    EXPECT_EQ(tree.Find("ab")->m_Data, nullptr);
    EXPECT_EQ(tree.Find("abc")->m_Data, &kAbc);
    EXPECT_EQ(tree.Find("abd"), nullptr);
    // The empty key and an empty tree both give null.
    EXPECT_EQ(tree.Find(""), nullptr);
    EXPECT_EQ(Tree(false).Find("a"), nullptr);
}

TEST(CLW_Tst, EmptyKeyThrowsAndCreatesNothing) {
    Tree tree(false);
    try {
        tree.Insert("", &kA);
        FAIL();
    } catch (const CLW_Message& m) {
        EXPECT_STREQ(m.GetText(), "attempt to get or create node with NULL key");
    }
    const std::string input = "a";
    const char* cursor = input.data();
    // The failed insert must leave the tree empty, so a later lookup finds nothing.
    EXPECT_EQ(tree.LongestMatch(cursor, cursor + 1, false), nullptr);
}

TEST(CLW_Tst, BytesAbove127OrderConsistently) {
    const symbol<char> high{40, true, "E", "\xE9t\xE9", 1}, low{41, true, "Z", "z", 1};
    Tree tree(false);
    tree.Insert(high.text, &high);
    tree.Insert(low.text, &low);
    EXPECT_EQ(Longest(tree, "\xE9t\xE9!"), "\xE9t\xE9");
    EXPECT_EQ(Longest(tree, "z"), "z");
}

TEST(CLW_Tst, ExpectedWalkSkipsUnexpectedLongerText) {
    Tree tree(false);
    for (const symbol<char>* s : {&kA, &kAb, &kAbc})
        tree.Insert(s->text, s);
    const std::string input = "abc";
    const char* cursor = input.data();
    // Only id 11 is allowed, so "abc" is passed over and "ab" is returned, with the cursor moved 2
    // bytes.
    const auto* node = tree.LongestExpectedMatch(cursor, input.data() + 3, false, {kAb.id});
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->m_Data, &kAb);
    EXPECT_EQ(cursor, input.data() + 2);
    cursor = input.data();
    EXPECT_EQ(tree.LongestExpectedMatch(cursor, input.data() + 3, false, {99}), nullptr);
}

TEST(CLW_Tst, VeryLongTextIsFreed) {
    // A 200000-character key builds a very deep chain of nodes, which the tree must hold, find and
    // destroy at the end of the test.
    const std::string key(200000, 'x');
    Tree tree(false);
    tree.Insert(key, &kA);
    EXPECT_EQ(tree.Find(key)->m_Data, &kA);
}

} // namespace
} // namespace loom

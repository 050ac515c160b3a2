/*
 * Tests the concrete CLW_ParseStatePlugin, which writes to a stream the caller owns and can
 * redirect that same stream into files. PluginTest gives each test a string stream as the normal
 * target and a fresh scratch folder for redirection files, removed again in TearDown. Other tests
 * cover the indent stack, Clear, the source and target names, message storage, and run-time tokens
 * with scopes. Each goes through the plug-in's public calls only.
 */
#include "runtime/CLW_ParseStatePlugin.h"
#include "tests/common/temppath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Reads in binary so the comparison sees the bytes exactly as written.
std::string ReadFile(const fs::path& xPath) {
    std::ifstream file(xPath, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// A plug-in writing into a string stream, and a scratch folder for redirections.
class PluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Folder = TestTempPath("quill_plugin_");
        fs::create_directories(m_Folder);
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    std::ostringstream m_Stream;
    // Declared after m_Stream, so the stream exists before the plug-in is built on it and is
    // destroyed after it.
    loom::CLW_ParseStatePlugin<char> m_Plugin{&m_Stream};
    fs::path m_Folder;
};

TEST_F(PluginTest, IncrementedIndentsStackAndPopBack) {
    // Each increment stacks a new level relative to the current one: 2 and then 2 gives 4 spaces.
    m_Plugin.IncrIndent(2);
    m_Plugin.IncrIndent(2);
    EXPECT_EQ(m_Plugin.IndentStr(), "    ");
    m_Plugin.PopIndent();
    EXPECT_EQ(m_Plugin.IndentStr(), "  ");
    m_Plugin.PopIndent();
    // A pop on an empty stack is harmless.
    m_Plugin.PopIndent();
    EXPECT_EQ(m_Plugin.IndentStr(), "");
    m_Plugin.PushIndent(5);
    // Applying -1 to the top level of 5 gives 4 columns.
    m_Plugin.IncrIndent(-1);
    EXPECT_EQ(m_Plugin.IndentStr(), "    ");
    m_Plugin.ClearIndents();
    EXPECT_EQ(m_Plugin.IndentStr(), "");
}

TEST_F(PluginTest, IndentWritesTheFillCharacterButIndentStrAlwaysBlanks) {
    m_Plugin.SetIndenter('-');
    m_Plugin.PushIndent(3);
    // indent() writes the fill character set by SetIndenter, while IndentStr keeps using spaces.
    m_Plugin.out() << m_Plugin.indent();
    EXPECT_EQ(m_Stream.str(), "---");
    EXPECT_EQ(m_Plugin.IndentStr(), "   ");
    // A negative width gives no indentation rather than an error.
    m_Plugin.PushIndent(-4);
    EXPECT_EQ(m_Plugin.IndentStr(), "");
}

TEST_F(PluginTest, TwoRedirectionsInARow) {
    const fs::path first = m_Folder / "first.txt";
    const fs::path second = m_Folder / "second.txt";
    // Taken before any redirection; the writes below show that redirecting changes where this same
    // stream object writes.
    std::ostream& out = m_Plugin.out();
    out << "a";
    m_Plugin.RedirectOutput(first.string(), false);
    out << "b";
    m_Plugin.RedirectOutput(second.string(), false);
    // Redirecting again closes the first file at once, so its text is readable here.
    EXPECT_EQ(ReadFile(first), "b") << "the first file is complete before the second opens";
    out << "c";
    m_Plugin.RedirectOutput();
    // Ending returns to the string stream, not to the first file, so redirections do not nest.
    out << "d";
    EXPECT_EQ(ReadFile(second), "c");
    EXPECT_EQ(m_Stream.str(), "ad");
    m_Plugin.RedirectOutput();
    EXPECT_EQ(m_Stream.str(), "ad") << "ending without a redirection does nothing";
}

TEST_F(PluginTest, RedirectionAppendsOrTruncates) {
    const fs::path file = m_Folder / "out.txt";
    std::ofstream(file) << "old";
    // Appending keeps the old text, so the file reads old+new; the later non-appending redirection
    // truncates it to only.
    m_Plugin.RedirectOutputBinary(file.string(), true);
    m_Plugin.out() << "+new";
    m_Plugin.RedirectOutput();
    EXPECT_EQ(ReadFile(file), "old+new");
    m_Plugin.RedirectOutput(file.string(), false);
    m_Plugin.out() << "only";
    m_Plugin.RedirectOutput();
    EXPECT_EQ(ReadFile(file), "only");
}

TEST_F(PluginTest, UnopenableFileThrowsWhateverTheExceptionFlag) {
    // The folder missing does not exist, so opening the file must fail.
    const std::string unopenable = (m_Folder / "missing" / "x.txt").string();
    for (bool useExcept : {true, false}) {
        m_Plugin.UseExcept(useExcept);
        try {
            // The failure throws a CLW_Message with kind 6 and start position 0 even with the
            // exception flag off. Output stays on the string stream, which collects one s per
            // round.
            m_Plugin.RedirectOutput(unopenable, false);
            FAIL() << "no error with exception flag " << useExcept;
        } catch (const loom::CLW_Message& error) {
            EXPECT_STREQ(error.GetText(), "cannot open file");
            EXPECT_EQ(error.GetKind(), 6);
            EXPECT_EQ(error.GetStartPos(), 0);
        }
        m_Plugin.out() << "s";
    }
    const fs::path good = m_Folder / "good.txt";
    // A failed attempt leaves no redirection behind, so a later one works normally.
    m_Plugin.RedirectOutput(good.string(), false);
    m_Plugin.out() << "f";
    m_Plugin.RedirectOutput();
    EXPECT_EQ(m_Stream.str(), "ss");
    EXPECT_EQ(ReadFile(good), "f");
}

TEST_F(PluginTest, DestructionGivesTheStreamItsOwnBufferBack) {
    std::ostringstream stream;
    {
        loom::CLW_ParseStatePlugin<char> plugin(&stream);
        // The plug-in is destroyed while still redirected; the write below reaches the string only
        // if the stream got its own buffer back.
        plugin.RedirectOutput((m_Folder / "x.txt").string(), false);
    }
    stream << "mine";
    EXPECT_EQ(stream.str(), "mine");
}

TEST_F(PluginTest, ClearKeepsMessagesIndentationAndExceptionFlag) {
    m_Plugin.AddMessage(loom::CLW_Message("kept", 0));
    m_Plugin.PushIndent(2);
    m_Plugin.UseExcept(false);
    m_Plugin.SourceName("in.txt", false);
    m_Plugin.TargetName("out.html");
    m_Plugin.SourceRoot("/src");
    m_Plugin.TargetRoot("/dst");
    m_Plugin.ConfigParam("c");
    m_Plugin.ExtraParam("e");
    m_Plugin.RedirectOutput((m_Folder / "x.txt").string(), false);
    // Clear ends the redirection, empties the names, roots and both parameters, and sets the
    // last-file flag, but keeps messages, indents and the exception flag.
    m_Plugin.Clear();
    m_Plugin.out() << "back";
    EXPECT_EQ(m_Stream.str(), "back");
    EXPECT_TRUE(m_Plugin.HasMessages());
    EXPECT_EQ(m_Plugin.IndentStr(), "  ");
    EXPECT_FALSE(m_Plugin.UseExcept());
    EXPECT_TRUE(m_Plugin.IsLastFile());
    for (const std::string& value : {m_Plugin.SourceName(), m_Plugin.TargetName(), m_Plugin.SourceRoot(),
                                     m_Plugin.TargetRoot(), m_Plugin.ConfigParam(), m_Plugin.ExtraParam()})
        EXPECT_EQ(value, "");
}

TEST_F(PluginTest, SourceNameSetsTheLastFileFlagTargetNameDoesNot) {
    // The flag passed with SourceName becomes the last-file flag, and TargetName leaves it alone.
    m_Plugin.SourceName("a.txt", false);
    m_Plugin.TargetName("a.html");
    EXPECT_FALSE(m_Plugin.IsLastFile());
    EXPECT_EQ(m_Plugin.SourceName(), "a.txt");
    EXPECT_EQ(m_Plugin.TargetName(), "a.html");
}

TEST_F(PluginTest, MessagesAreStoredAsPlainMessages) {
    EXPECT_FALSE(m_Plugin.HasMessages());
    // Stored in a list of CLW_Message, yet the expected-token details survive: production and
    // symbol names, positions 3 to 7, kind 5 and code 9.
    m_Plugin.AddMessage(loom::CLW_ErrorExpected("EOL expected", 3, 7, "Line", "EOL", 9));
    ASSERT_EQ(m_Plugin.MessagesEnd() - m_Plugin.MessagesBegin(), 1);
    const loom::CLW_Message& stored = *m_Plugin.MessagesBegin();
    EXPECT_STREQ(stored.GetText(), "EOL expected");
    EXPECT_EQ(stored.GetKind(), 5);
    EXPECT_EQ(stored.GetCode(), 9);
    EXPECT_EQ(stored.GetStartPos(), 3);
    EXPECT_EQ(stored.GetEndPos(), 7);
    EXPECT_STREQ(stored.GetProductionName(), "Line");
    EXPECT_STREQ(stored.GetSymbolName(), "EOL");
    std::vector<loom::CLW_Message> taken;
    // Swapping hands over the stored messages and leaves the plug-in's list empty.
    m_Plugin.SwapMessages(taken);
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_FALSE(m_Plugin.HasMessages());
}

TEST_F(PluginTest, RunTimeTokensNeedADeclaredPlaceholder) {
    // Refused while the dynamic scanner has no placeholder declared under the name REPLACEMENT.
    EXPECT_FALSE(m_Plugin.AddToken("ab", "REPLACEMENT", 0));
    const loom::symbol<char> placeholder{42, true, "REPLACEMENT", "{DYNAMIC}", 1};
    m_Plugin.GetDynamicScanner()->DeclareToken(&placeholder);
    EXPECT_TRUE(m_Plugin.AddToken("ab", "REPLACEMENT", 0));
    m_Plugin.PushScope("S", 0);
    m_Plugin.PushScope("T", 0);
    // ScopeStr shows only the innermost scope, not the whole stack.
    EXPECT_EQ(m_Plugin.ScopeStr(), "T");
    m_Plugin.PopScope(0);
    EXPECT_EQ(m_Plugin.ScopeStr(), "S");
    m_Plugin.ClearScopes();
    EXPECT_EQ(m_Plugin.ScopeStr(), "");
}

} // namespace

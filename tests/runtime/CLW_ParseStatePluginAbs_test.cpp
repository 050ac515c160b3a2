/*
 * Checks that a parse state and the test grammar work with a plug-in that implements only the
 * messaging part of CLW_ParseStatePluginAbs. MessageOnlyPlugin keeps messages in its own list and
 * answers UseExcept with true. Its out() returns a stream without a buffer, and any other
 * operation throws a CLW_Message naming it. The tests drive TestGrammar through this plug-in and
 * read thrown texts through RefusalOf, so each expectation compares one message string.
 */
#include "runtime/CLW_ParseStatePluginAbs.h"

#include <gtest/gtest.h>

#include <functional>

#include "TestGrammar.h"

namespace {

/// A plug-in that serves only what every plug-in must serve (the exception flag and the
/// message list) and refuses the rest, as the project reader's does. Its output is a stream
/// in a failed state, or, with m_OutRefuses, a refusal too.
class MessageOnlyPlugin : public loom::CLW_ParseStatePluginAbs<char> {
public:
    // Every refusal ends here, so each text reads "<name> is not implemented in MessageOnlyPlugin"
    // with code 0.
    [[noreturn]] void ThrowNotImplemented(const std::string& xName) {
        throw loom::CLW_Message(xName + " is not implemented in MessageOnlyPlugin", 0);
    }
    // Reached through the state in the plug-in specific test, where the call must end in this
    // refusal.
    virtual std::string ConfigParam() { ThrowNotImplemented("ConfigParam"); }
    virtual void ConfigParam(const std::string&) { ThrowNotImplemented("ConfigParam"); }
    virtual std::string ExtraParam() { ThrowNotImplemented("ExtraParam"); }
    virtual void ExtraParam(const std::string&) { ThrowNotImplemented("ExtraParam"); }

    // A stream built on a null buffer has badbit set, so writes through it are dropped; with
    // m_OutRefuses set the call throws instead.
    std::ostream& out() override {
        if (m_OutRefuses) ThrowNotImplemented("out");
        return m_Failed;
    }
    // No dynamic scanner is offered, so parsing must get by without run-time tokens.
    loom::CLW_DynamicScanner<char>* GetDynamicScanner() override { return nullptr; }
    bool UseExcept() override { return true; }
    void ClearMessages() override { m_Messages.clear(); }
    bool HasMessages() override { return !m_Messages.empty(); }
    void AddMessage(const loom::CLW_Message& xMessage) override { m_Messages.push_back(xMessage); }
    MessagePos MessagesBegin() override { return m_Messages.cbegin(); }
    MessagePos MessagesEnd() override { return m_Messages.cend(); }
    void SwapMessages(MessageList& xMessages) override { m_Messages.swap(xMessages); }

    // Refuse never returns, so these non-void overrides need no return statement.
    bool AddToken(const std::string&, const std::string&, int) override { Refuse("AddToken"); }
    bool AddToken(const std::string&, const std::string&, const std::string&, int) override {
        Refuse("AddToken");
    }
    void ClearTokens(const std::string&, int) override { Refuse("ClearTokens"); }
    void PushScope(const std::string&, int) override { Refuse("PushScope"); }
    void PopScope(int) override { Refuse("PopScope"); }
    std::string ScopeStr() override { Refuse("ScopeStr"); }
    void ClearScopes() override { Refuse("ClearScopes"); }
    void Clear() override { Refuse("Clear"); }
    void UseExcept(bool) override { Refuse("UseExcept"); }
    std::string SourceName() override { Refuse("SourceName"); }
    void SourceName(const std::string&, bool) override { Refuse("SourceName"); }
    std::string TargetName() override { Refuse("TargetName"); }
    void TargetName(const std::string&) override { Refuse("TargetName"); }
    bool IsLastFile() override { Refuse("IsLastFile"); }
    std::string SourceRoot() override { Refuse("SourceRoot"); }
    void SourceRoot(const std::string&) override { Refuse("SourceRoot"); }
    std::string TargetRoot() override { Refuse("TargetRoot"); }
    void TargetRoot(const std::string&) override { Refuse("TargetRoot"); }
    void RedirectOutput(const std::string&, bool, bool, int) override { Refuse("RedirectOutput"); }
    void RedirectOutputBinary(const std::string&, bool, bool, int) override {
        Refuse("RedirectOutputBinary");
    }
    void RedirectOutput() override { Refuse("RedirectOutput"); }
    void SetIndenter(char) override { Refuse("SetIndenter"); }
    void PushIndent(int) override { Refuse("PushIndent"); }
    void IncrIndent(int) override { Refuse("IncrIndent"); }
    void PopIndent() override { Refuse("PopIndent"); }
    void ClearIndents() override { Refuse("ClearIndents"); }
    std::string IndentStr() override { Refuse("IndentStr"); }
    loom::CLW_Indent<char>& indent() override { Refuse("indent"); }

    // Public so a test can switch out() to throwing between two parses.
    bool m_OutRefuses = false;

private:
    [[noreturn]] void Refuse(const char* xName) { ThrowNotImplemented(xName); }

    std::ostream m_Failed{nullptr};
    MessageList m_Messages;
};

using Grammar = grammar::TestGrammar<MessageOnlyPlugin>;
using State = Grammar::State;

// Only CLW_Message is caught, so any other exception escapes and fails the test; a normal return
// yields the marker text.
std::string RefusalOf(const std::function<void()>& xCall) {
    try {
        xCall();
    } catch (const loom::CLW_Message& error) {
        return error.GetText();
    }
    return "(nothing thrown)";
}

class MessageOnlyPluginTest : public ::testing::Test {
protected:
    std::string ParseError(const std::string& xText) {
        return RefusalOf([&] { m_Grammar.Parse(xText, &m_Plugin); });
    }
    MessageOnlyPlugin m_Plugin;
    Grammar m_Grammar;
};

TEST_F(MessageOnlyPluginTest, ParsesWithoutRunTimeTokensAndThrowsSyntaxErrors) {
    m_Grammar.m_Echo = false;
    // These two lines parse without error, while "a b" throws the expected-token text.
    EXPECT_EQ(ParseError("a, b\n# c\n"), "(nothing thrown)");
    EXPECT_EQ(ParseError("a b\n"), "WORD found; EOL expected");
}

TEST_F(MessageOnlyPluginTest, IncompleteInputThrowsWhateverItsOutputDoes) {
    m_Grammar.m_Echo = false;
    // The trailing % leaves the input incomplete. The text is the same whether out() yields the
    // failed stream or throws, so a refusal from out() does not replace it.
    EXPECT_EQ(ParseError("a\n%"), "incomplete");
    m_Plugin.m_OutRefuses = true;
    EXPECT_EQ(ParseError("a\n%"), "incomplete");
}

TEST_F(MessageOnlyPluginTest, PlugInSpecificOperationsAreResolvedForThisPlugIn) {
    // Without a plug-in the state answers these with empty strings. Once the plug-in is set, the
    // calls end in its refusals, and UseExcept passes its true through.
    State state(nullptr);
    EXPECT_EQ(state.SuccessScopeStr(), "");
    EXPECT_EQ(state.ConfigParam(), "");
    state.SetPlugin(&m_Plugin);
    EXPECT_EQ(RefusalOf([&] { state.SuccessScopeStr(); }),
              "SuccessScopeStr is not implemented in MessageOnlyPlugin");
    EXPECT_EQ(RefusalOf([&] { state.ExtraParam("x"); }),
              "ExtraParam is not implemented in MessageOnlyPlugin");
    EXPECT_EQ(RefusalOf([&] { state.PushScope("s"); }), "PushScope is not implemented in MessageOnlyPlugin");
    EXPECT_TRUE(state.UseExcept());
}

TEST_F(MessageOnlyPluginTest, MessagesReachItsList) {
    const std::string text = "a\n";
    State state(text.data());
    // Prepare binds the state to the text and the plug-in, so a warning added through the grammar
    // lands in the plug-in's own list, here with kind 3.
    m_Grammar.Prepare(state, text, &m_Plugin);
    m_Grammar.AddWarning(state, "careful");
    ASSERT_TRUE(state.HasMessages());
    EXPECT_EQ(m_Plugin.MessagesBegin()->GetKind(), 3);
}

} // namespace

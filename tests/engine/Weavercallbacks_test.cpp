#include "engine/Customweaver.h"
#include "tests/engine/EngineFixture.h"

#include <stdexcept>

namespace {

using WeavercallbacksTest = WeaverTest;

TEST_F(WeavercallbacksTest, RegistersTheCallbacksInOrderThenPassesTheSettings) {
    weaver.SetSourceRoot("/src");
    weaver.TransformString("x", "");
    // After _Init come the exception, file error and continue hooks. Then come the document,
    // production, token, branch and parser message hooks, then _SetOnFileError once more, and last
    // the roots and the parameter.
    const std::vector<std::string> expected = {"_Init",
                                               "_SetOnException",
                                               "_SetOnFileError",
                                               "_SetContinueFn",
                                               "_SetOnBeginDocument",
                                               "_SetOnEndDocument",
                                               "_SetOnEnterProduction",
                                               "_SetOnExitProduction",
                                               "_SetOnAcceptToken",
                                               "_SetOnBeginBranch",
                                               "_SetOnEndBranch",
                                               "_SetOnParserMessage",
                                               "_SetOnFileError",
                                               "_SetSourceRoot",
                                               "_SetTargetRoot",
                                               "_SetConfigParam"};
    // Only the prefix is compared, because loading, compiling and transforming calls follow it.
    ASSERT_GE(Probe().calls.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(Probe().calls.begin(), Probe().calls.begin() + expected.size()),
              expected);
    EXPECT_EQ(Probe().sourceRoot, "/src");
}

TEST_F(WeavercallbacksTest, EventsFollowTheEngine) {
    std::vector<std::string> log;
    weaver.OnBeginDocument = [&](TCustomLoomwright* s, const std::string& name) {
        EXPECT_EQ(s, &weaver);
        log.push_back("begin " + name);
    };
    weaver.OnEndDocument = [&](TCustomLoomwright*) { log.push_back("end"); };
    weaver.OnEnterProduction = [&](TCustomLoomwright*, const std::string& name, int symno) {
        log.push_back("enter " + name + " " + std::to_string(symno));
    };
    weaver.OnExitProduction = [&](TCustomLoomwright*) { log.push_back("exit"); };
    weaver.OnBeginBranch = [&](TCustomLoomwright*, const std::string& name, eLoomNodeKind kind) {
        log.push_back("branch " + name + " " + std::to_string(kind));
    };
    weaver.OnEndBranch = [&](TCustomLoomwright*) { log.push_back("endbranch"); };
    weaver.OnAcceptToken = [&](TCustomLoomwright*, const std::string& name, int, unsigned, unsigned, unsigned,
                               bool) { log.push_back("token " + name); };
    weaver.TransformString("a", "");
    // Each line brings enter, branch, token, end branch and exit, nested inside the document
    // events. The production number is the line number, 1 here.
    const std::vector<std::string> expected = {
        "begin /p/a.lwp", "enter line 1", "branch line 5", "token word", "endbranch", "exit", "end"};
    EXPECT_EQ(log, expected);
}

// Records the positions that reach the hook before the event.
class HookedWeaver : public TStringWeaver {
public:
    using TStringWeaver::TStringWeaver;
    std::vector<unsigned> hooked;

protected:
    // This override receives the positions already shifted, exactly as the event does.
    void BeforeAcceptToken(const std::string&, int, unsigned xIgnored, unsigned xBegin, unsigned xEnd,
                           bool) override {
        hooked.insert(hooked.end(), {xIgnored, xBegin, xEnd});
    }
};

TEST_F(WeavercallbacksTest, TokenPositionsArriveCountedFromOne) {
    HookedWeaver hooked(pump, notifier, engine);
    hooked.SetProject("/p/a.lwp");
    std::vector<unsigned> fired;
    hooked.OnAcceptToken = [&](TCustomLoomwright*, const std::string&, int, unsigned xIgnored,
                               unsigned xBegin, unsigned xEnd, bool) {
        fired.insert(fired.end(), {xIgnored, xBegin, xEnd});
    };
    hooked.TransformString("abcd\nxy", "");
    const std::vector<unsigned> expected = {1, 1, 5, 6, 6, 8};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(hooked.hooked, expected);
}

TEST_F(WeavercallbacksTest, ParserMessagesAreKeptAndClassified) {
    const struct {
        int kind;
        bool isError;
    } rows[] = {{pmMessage, false}, {pmExit, true},       {pmExit_Ok, false}, {pmWarning, false},
                {pmError, true},    {pmParseError, true}, {pmSemError, true}, {pmSuccess, false}};
    for (const auto& row : rows) {
        weaver.TransformString("ab\n!message " + std::to_string(row.kind) + " said so", "");
        // The count stays at 2 on every row, so messages from the previous run do not pile up.
        ASSERT_EQ(weaver.GetMessageCount(), 2) << row.kind;
        const auto* message = dynamic_cast<const TLoomParserMessage*>(weaver.GetLastMessage());
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->What(), "said so");
        EXPECT_EQ(message->IsError(), row.isError) << row.kind;
        EXPECT_EQ(weaver.HasError(), row.isError) << row.kind;
        EXPECT_EQ(message->LastPosition(), 3u);
        EXPECT_EQ(message->Position(), 3u + 18u);
    }
}

TEST_F(WeavercallbacksTest, ParserMessageEventGetsTheEnginesValues) {
    std::vector<std::string> seen;
    weaver.OnParserMessage = [&](TCustomLoomwright*, const std::string& what, unsigned last, unsigned pos,
                                 const std::string& production, const std::string& symbol,
                                 eParserMessage kind, unsigned number) {
        seen.push_back(what + "|" + std::to_string(last) + "|" + std::to_string(pos) + "|" + production +
                       "|" + symbol + "|" + std::to_string(kind) + "|" + std::to_string(number));
    };
    weaver.TransformString("!message 3 careful", "");
    EXPECT_EQ(seen, std::vector<std::string>{"careful|0|18|line|directive|3|1"});
}

TEST_F(WeavercallbacksTest, EngineExceptionIsAnErrorWithOrWithoutHandler) {
    // A directive line adds no text, so only the header comes back. The failure is still recorded
    // as an error even though no handler is set.
    EXPECT_EQ(weaver.TransformString("!exception it broke", ""), "</p/a.lwp|>\n");
    EXPECT_TRUE(weaver.HasError());
    EXPECT_EQ(weaver.GetLastMessage()->MessageType(), lmkError);
    std::string reported;
    weaver.OnException = [&](TCustomLoomwright*, const std::string& what) { reported = what; };
    weaver.TransformString("!exception again", "");
    EXPECT_EQ(reported, "again");
    EXPECT_EQ(weaver.GetLastMessage()->What(), "again");
}

TEST_F(WeavercallbacksTest, EscapeStopsOneTransformationAndNotTheNext) {
    // The continue question is asked before each line. The first run queries twice and stops
    // before "two". The second run queries three more times without a hit, so the pump runs 2 + 3
    // = 5 times. The stop flag is reset for the new run, and the compiled project is reused, so
    // the engine compiles only once.
    pump.escapeAtQuery = 2;
    EXPECT_EQ(weaver.TransformString("one\ntwo\nthree", ""), "</p/a.lwp|>\nONE\n");
    EXPECT_TRUE(weaver.GetStopped());
    EXPECT_EQ(weaver.TransformString("one\ntwo\nthree", ""), "</p/a.lwp|>\nONE\nTWO\nTHREE\n");
    EXPECT_FALSE(weaver.GetStopped());
    EXPECT_EQ(Probe().Count("_CompileProject"), 1);
    EXPECT_EQ(pump.pumped, 5);
}

TEST_F(WeavercallbacksTest, EscapeCountsOnlyWhileTheApplicationIsActive) {
    pump.active = false;
    pump.escapeAtQuery = 1;
    EXPECT_EQ(weaver.TransformString("one\ntwo", ""), "</p/a.lwp|>\nONE\nTWO\n");
    // Escape is still queried once per line, but the hit at query 1 stops nothing while the
    // application is inactive.
    EXPECT_EQ(pump.escapeQueries, 2);
}

TEST_F(WeavercallbacksTest, ContinueHandlerReplacesTheEventPump) {
    int asked = 0;
    // The handler is asked before each line. It answers false on its second call, so only "one" is
    // woven, and the event pump never runs.
    weaver.Continue = [&](TCustomLoomwright*, bool& go) {
        EXPECT_TRUE(go);
        go = ++asked < 2;
    };
    EXPECT_EQ(weaver.TransformString("one\ntwo\nthree", ""), "</p/a.lwp|>\nONE\n");
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(pump.pumped, 0);
}

TEST_F(WeavercallbacksTest, NoSecondConversionStartsInsideTheEventPump) {
    TStringWeaver other(pump, notifier, engine);
    other.SetProject("/p/b.lwp");
    int refused = 0;
    pump.onPump = [&] {
        // There are two lines, so the pump runs twice, and each time both weavers refuse. That
        // gives 4 refusals and only one engine transformation.
        for (TStringWeaver* w : {&weaver, &other}) {
            try {
                w->TransformString("inner", "");
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "a conversion is already running");
                ++refused;
            }
        }
    };
    EXPECT_EQ(weaver.TransformString("one\ntwo", ""), "</p/a.lwp|>\nONE\nTWO\n");
    EXPECT_EQ(refused, 4);
    EXPECT_EQ(Probe().Count("_TransformTextToText"), 1);
    EXPECT_EQ(Probe().Count("_CompileProject"), 1);
    pump.onPump = nullptr;
    // The refusal lasts only as long as the running conversion. Once it has ended, the other
    // weaver transforms normally.
    EXPECT_EQ(other.TransformString("x", ""), "</p/b.lwp|>\nX\n");
}

TEST_F(WeavercallbacksTest, ThrowingHandlerStopsTheTransformationAndIsRecorded) {
    weaver.OnEnterProduction = [](TCustomLoomwright*, const std::string&, int) {
        throw std::runtime_error("handler");
    };
    EXPECT_EQ(weaver.TransformString("one\ntwo", ""), "</p/a.lwp|>\nONE\n");
    EXPECT_TRUE(weaver.HasError());
    EXPECT_EQ(weaver.GetMessage(1)->What(), "handler");
}

} // namespace

/*
 * Tests of the weaver driving an engine whose probe counts calls to each entry point and keeps the
 * settings passed in. They check that a project is loaded and compiled once per distinct project
 * and setting, that roots and the parameter reach the engine without a new compile, and that
 * freeing the library restarts the engine on the next transform. They also check that a project or
 * library that cannot be used gives an empty result with an error.
 */
#include "engine/Customweaver.h"
#include "tests/engine/EngineFixture.h"

namespace {

using CustomweaverTest = WeaverTest;

TEST_F(CustomweaverTest, TransformsWithTheCompiledProject) {
    EXPECT_EQ(weaver.TransformString("abc\nde", "x"), "</p/a.lwp|x>\nABC\nDE\n");
    EXPECT_FALSE(weaver.HasError());
    EXPECT_TRUE(weaver.GetActive());
    EXPECT_FALSE(weaver.GetModified());
    EXPECT_EQ(weaver.GetLastMessage()->What(), "ok");
}

// Setting the project already in use ("/p/a.lwp", as the first test's output shows) is no switch,
// so one load and one compile serve all four transforms.
TEST_F(CustomweaverTest, RepeatedTransformsOfOneProjectCompileOnce) {
    for (int i = 0; i < 3; ++i)
        weaver.TransformString("abc", "");
    weaver.SetProject("/p/a.lwp");
    weaver.TransformString("abc", "");
    EXPECT_EQ(Probe().Count("_LoadProject"), 1);
    EXPECT_EQ(Probe().Count("_CompileProject"), 1);
    EXPECT_EQ(Probe().Count("_TransformTextToText"), 4);
}

// "/p/A.lwp" differs from "/p/a.lwp" only in case and still recompiles, and going back to a
// project compiled before compiles it again: four switches, four compiles.
TEST_F(CustomweaverTest, EachSwitchOfProjectRecompiles) {
    for (const char* project : {"/p/b.lwp", "/p/a.lwp", "/p/A.lwp", "/p/a.lwp"}) {
        weaver.SetProject(project);
        EXPECT_EQ(weaver.TransformString("x", ""), std::string("<") + project + "|>\nX\n");
    }
    EXPECT_EQ(Probe().Count("_CompileProject"), 4);
}

TEST_F(CustomweaverTest, ChangedEnableActionsRecompilesWithTheNewValue) {
    weaver.TransformString("x", "");
    EXPECT_TRUE(Probe().enableActions);
    weaver.SetEnableActions(false);
    weaver.TransformString("x", "");
    EXPECT_FALSE(Probe().enableActions);
    EXPECT_EQ(Probe().Count("_CompileProject"), 2);
}

// The target root and parameter reach the probe before any transform. GetModified is set by each
// setter and cleared by the next transform, and a change of case alone ("Param" to "param") counts
// as a change.
TEST_F(CustomweaverTest, RootsAndParameterReachTheEngineWithoutRecompiling) {
    weaver.SetSourceRoot("/src");
    weaver.TransformString("x", "");
    EXPECT_EQ(Probe().sourceRoot, "/src");
    weaver.SetTargetRoot("/out");
    weaver.SetConfigParam("Param");
    EXPECT_EQ(Probe().targetRoot, "/out");
    EXPECT_EQ(Probe().configParam, "Param");
    EXPECT_TRUE(weaver.GetModified());
    weaver.TransformString("x", "");
    EXPECT_FALSE(weaver.GetModified());
    weaver.SetConfigParam("param");
    EXPECT_TRUE(weaver.GetModified());
    EXPECT_EQ(Probe().configParam, "param");
    weaver.TransformString("x", "");
    EXPECT_EQ(Probe().Count("_CompileProject"), 1);
}

// Both ways of freeing are tried in turn. The probe is reset after the first transform, so the
// counts of exactly one cover only the free and the restart.
TEST_F(CustomweaverTest, FreeDllOrFreeLibraryThenTransformStartsTheEngineAgain) {
    for (void (TCustomLoomwright::*free)() : {&TCustomLoomwright::FreeDll, &TCustomLoomwright::FreeLibrary}) {
        weaver.TransformString("x", "");
        Probe() = StandInProbe();
        (weaver.*free)();
        EXPECT_FALSE(weaver.GetActive());
        EXPECT_FALSE(weaver.IsDllLoaded());
        EXPECT_EQ(weaver.TransformString("y", ""), "</p/a.lwp|>\nY\n");
        for (const char* entry : {"_Free", "_Init", "_SetOnException", "_CompileProject"})
            EXPECT_EQ(Probe().Count(entry), 1) << entry;
    }
}

// Each row names the probe flag that makes one step fail. FreeDll first forces the next transform
// to load again, and clearing the flag afterwards shows the weaver recovers without further calls.
TEST_F(CustomweaverTest, ProjectThatCannotBeUsedGivesAnEmptyTextAndAnError) {
    const struct {
        bool StandInProbe::*failure;
        const char* message;
    } rows[] = {{&StandInProbe::failLoad, "could not load project \"/p/a.lwp\""},
                {&StandInProbe::failCompile, "could not compile project \"/p/a.lwp\""}};
    for (const auto& row : rows) {
        weaver.FreeDll();
        Probe().*row.failure = true;
        EXPECT_EQ(weaver.TransformString("x", ""), "");
        EXPECT_TRUE(weaver.HasError());
        EXPECT_EQ(weaver.GetLastMessage()->What(), row.message);
        EXPECT_FALSE(weaver.GetActive());
        Probe().*row.failure = false;
        EXPECT_EQ(weaver.TransformString("x", ""), "</p/a.lwp|>\nX\n");
    }
}

TEST_F(CustomweaverTest, NullResultReadsAsEmpty) {
    EXPECT_EQ(weaver.TransformString("!null", ""), "");
}

TEST_F(CustomweaverTest, TransformToTreeReportsTheEnginesResult) {
    EXPECT_TRUE(weaver.TransformToTree("abc", ""));
    EXPECT_FALSE(weaver.TransformToTree("!exception broken", ""));
    EXPECT_EQ(Probe().Count("_CompileProject"), 1);
}

// Two components share one engine. When other compiles its project, weaver becomes inactive and
// modified, so its next transform compiles again; other's switch back to "/p/a.lwp" then compiles
// a third time.
TEST_F(CustomweaverTest, ComponentsSharingTheEngineCompileOnlyWhenTheirProjectDiffers) {
    TStringWeaver other(pump, notifier, engine);
    other.SetProject("/p/b.lwp");
    weaver.TransformString("x", "");
    EXPECT_EQ(other.TransformString("x", ""), "</p/b.lwp|>\nX\n");
    EXPECT_FALSE(weaver.GetActive());
    EXPECT_TRUE(weaver.GetModified());
    weaver.TransformString("x", "");
    other.SetProject("/p/a.lwp");
    EXPECT_EQ(other.TransformString("x", ""), "</p/a.lwp|>\nX\n");
    EXPECT_EQ(Probe().Count("_CompileProject"), 3);
}

// Calling the engine's entry directly after other is destroyed must leave documents at the one
// count from other's own transform.
TEST_F(CustomweaverTest, DestroyedComponentReceivesNoCallbacks) {
    int documents = 0;
    {
        TStringWeaver other(pump, notifier, engine);
        other.OnBeginDocument = [&](TCustomLoomwright*, const std::string&) { ++documents; };
        other.SetProject("/p/b.lwp");
        other.TransformString("x", "");
    }
    EXPECT_NE(engine.Entry()._TransformTextToText("x", ""), nullptr);
    EXPECT_EQ(documents, 1);
}

// Library versions read as zero until the first transform starts the engine; the binding's version
// does not depend on it.
TEST_F(CustomweaverTest, VersionsOfLibraryAndBinding) {
    EXPECT_EQ(weaver.GetDllVersionMajor(), 0);
    EXPECT_EQ(weaver.GetDllVersionString(), "0.0.0");
    weaver.TransformString("x", "");
    EXPECT_EQ(weaver.GetDllVersionMajor(), 3);
    EXPECT_EQ(weaver.GetDllVersionMinor(), 2);
    EXPECT_EQ(weaver.GetDllVersionRelease(), 1);
    EXPECT_EQ(weaver.GetDllVersionString(), "3.2.1");
    EXPECT_EQ(weaver.GetComponentVersionString(), "1.7.4");
}

struct UnusableLibrary {
    const char* name;
    const char* path;
};

// Gives the test's printed parameter the library's name instead of its raw bytes.
void PrintTo(const UnusableLibrary& xLibrary, std::ostream* xOut) {
    *xOut << xLibrary.name;
}

class MissingLibraryTest : public ::testing::TestWithParam<UnusableLibrary> {};

// Each of the three attempts adds the same notice, so notifier holds three copies, and the last
// message matches them.
TEST_P(MissingLibraryTest, EachAttemptGivesTheNoticeAndAnEmptyResult) {
    TLoom_Dll engine(GetParam().path);
    FakePump pump;
    FakeNotifier notifier;
    TStringWeaver weaver(pump, notifier, engine);
    weaver.SetProject("/p/a.lwp");
    EXPECT_EQ(weaver.TransformString("x", ""), "");
    EXPECT_TRUE(weaver.HasError());
    EXPECT_FALSE(weaver.TransformToTree("x", ""));
    EXPECT_FALSE(weaver.TransformFile("a", "b", ""));
    const std::vector<std::string> expected(3, std::string("could not load \"") + GetParam().path + "\"");
    EXPECT_EQ(notifier.notices, expected);
    EXPECT_EQ(weaver.GetLastMessage()->What(), expected.front());
}

// The test name takes each row's name, as in Libraries/MissingLibraryTest.EachAttempt.../Missing.
INSTANTIATE_TEST_SUITE_P(Libraries, MissingLibraryTest,
                         ::testing::Values(UnusableLibrary{"Missing", "/nonexistent/loom_engine.dll"},
                                           UnusableLibrary{"WithoutOneEntryPoint",
                                                           STANDIN_INCOMPLETE_ENGINE}),
                         [](const auto& xInfo) { return std::string(xInfo.param.name); });

} // namespace

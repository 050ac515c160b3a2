#include "engine/Loomdll.h"
#include "tests/engine/EngineFixture.h"

#include <cstdlib>
#include <filesystem>

namespace {

TEST(LoomDll, LoadsAndStartsTheLibraryOnce) {
    StandIn standIn(STANDIN_ENGINE);
    TLoom_Dll engine(STANDIN_ENGINE);
    EXPECT_EQ(engine.GetDLLVersionString(), "0.0.0");
    ASSERT_TRUE(engine.LoadEngine());
    // A second LoadEngine succeeds without calling _Init again, so the count checked below stays
    // at 1.
    ASSERT_TRUE(engine.LoadEngine());
    EXPECT_TRUE(engine.IsDllLoaded());
    EXPECT_EQ(standIn.Probe().Count("_Init"), 1);
    EXPECT_EQ(engine.GetDLLVersionString(), "3.2.1");
    EXPECT_EQ(engine.GetComponentVersionString(), "1.7.4");
}

TEST(LoomDll, MissingLibraryFailsForGood) {
    TLoom_Dll engine("/nonexistent/loom_engine.dll");
    EXPECT_FALSE(engine.LoadEngine());
    EXPECT_TRUE(engine.HasLoadError());
    // A failed load is remembered, so later LoadEngine and SetActive calls fail without trying
    // again.
    EXPECT_FALSE(engine.LoadEngine());
    EXPECT_FALSE(engine.SetActive());
    EXPECT_EQ(engine.GetDLLVersionString(), "0.0.0");
    // The component version does not depend on any library being loaded.
    EXPECT_EQ(engine.GetComponentVersionString(), "1.7.4");
}

TEST(LoomDll, LibraryWithoutOneEntryPointCountsAsMissingAndIsNeverStartedOrStopped) {
    StandIn standIn(STANDIN_INCOMPLETE_ENGINE);
    {
        TLoom_Dll engine(STANDIN_INCOMPLETE_ENGINE);
        EXPECT_FALSE(engine.LoadEngine());
        EXPECT_TRUE(engine.HasLoadError());
        EXPECT_FALSE(engine.IsDllLoaded());
        EXPECT_FALSE(engine.LoadEngine());
        engine.FreeDll();
    }
    // An empty call list shows that neither LoadEngine nor FreeDll reached the library: it was
    // never given _Init, and so it was never given _Free either.
    EXPECT_TRUE(standIn.Probe().calls.empty());
}

TEST(LoomDll, FreeDllDropsTheEntryPointsAndSetActiveStartsAgain) {
    StandIn standIn(STANDIN_ENGINE);
    {
        TLoom_Dll engine(STANDIN_ENGINE);
        ASSERT_TRUE(engine.LoadEngine());
        engine.FreeDll();
        EXPECT_FALSE(engine.IsDllLoaded());
        // FreeDll clears the resolved entry points as well as stopping the library.
        EXPECT_EQ(engine.Entry()._TransformTextToText, nullptr);
        EXPECT_EQ(standIn.Probe().Count("_Free"), 1);
        // SetActive starts the library again, which calls _Init a second time.
        EXPECT_TRUE(engine.SetActive());
        EXPECT_EQ(standIn.Probe().Count("_Init"), 2);
    }
    // Leaving the scope destroys the binding, which stops the restarted library. That gives a
    // second _Free, and every call still came while the library was started.
    EXPECT_EQ(standIn.Probe().Count("_Free"), 2);
    EXPECT_EQ(standIn.Probe().misuse, 0);
}

TEST(LoomDll, FreeIsCalledOncePerStart) {
    StandIn standIn(STANDIN_ENGINE);
    {
        TLoom_Dll engine(STANDIN_ENGINE);
        ASSERT_TRUE(engine.LoadEngine());
        engine.FreeDll();
        engine.FreeDll();
        engine.FreeLibrary();
        EXPECT_FALSE(engine.IsDllLoaded());
    }
    // Repeated FreeDll calls and FreeLibrary add no further _Free after the first one.
    EXPECT_EQ(standIn.Probe().Count("_Free"), 1);
}

TEST(LoomDll, LoadsAgainAfterFreeLibrary) {
    StandIn standIn(STANDIN_ENGINE);
    TLoom_Dll engine(STANDIN_ENGINE);
    ASSERT_TRUE(engine.LoadEngine());
    engine.FreeLibrary();
    EXPECT_FALSE(engine.IsDllLoaded());
    EXPECT_TRUE(engine.LoadEngine());
    EXPECT_EQ(standIn.Probe().Count("_Init"), 2);
}

TEST(LoomDll, DefaultLibraryIsBesideTheProgram) {
    TLoom_Dll engine;
    // The default path is derived from the running executable, read through the /proc/self/exe
    // link.
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(engine.LibraryPath(), (program.parent_path() / "loom_engine.dll").string());
    EXPECT_TRUE(engine.LoadEngine());
}

TEST(LoomDllDeathTest, ProgramBindingStopsTheLibraryAtExitWhileItsObjectsStillExist) {
    EXPECT_EXIT(
        {
            Loomdll::_LoomDll.LoadEngine();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(LoomDll, PassesThroughWithArgumentsUnchanged) {
    StandIn standIn(STANDIN_ENGINE);
    TLoom_Dll engine(STANDIN_ENGINE);
    ASSERT_TRUE(engine.LoadEngine());
    // The flag is forwarded unchanged, and the probe shows each value that reaches the engine.
    engine.EnableActions(true);
    EXPECT_TRUE(standIn.Probe().enableActions);
    engine.EnableActions(false);
    EXPECT_FALSE(standIn.Probe().enableActions);
    EXPECT_TRUE(engine.BackupTransform("a", "b", "c", "d"));
    EXPECT_EQ(standIn.Probe().Count("_BackupTransform"), 1);
}

} // namespace

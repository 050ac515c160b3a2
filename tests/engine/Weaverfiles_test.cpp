/*
 * Tests file transformations in a fresh temporary folder that the fixture fills with a.txt and
 * b.txt and uses as the source root. The weaver's OnFileDone event is logged as
 * "source>target:message:ok" or ":failed", using file names only. This covers how names are
 * expanded and encoded, how missing sources and write failures are reported, how many-to-one and
 * one-to-one series behave, and how Escape ends a series.
 */
#include "engine/Customweaver.h"
#include "tests/common/temppath.h"
#include "tests/engine/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A weaver whose source root is a fresh folder holding a.txt and b.txt.
class WeaverfilesTest : public WeaverTest {
protected:
    WeaverfilesTest() {
        // Anything left behind by an earlier run is removed before the folder is created again.
        fs::remove_all(folder);
        fs::create_directories(folder);
        Write("a.txt", "alpha");
        Write("b.txt", "beta");
        weaver.SetSourceRoot(folder.string());
        weaver.OnFileDone = [this](TCustomLoomwright*, const std::string& source, const std::string& target,
                                   const std::string& message, bool success) {
            done.push_back(fs::path(source).filename().string() + ">" + fs::path(target).filename().string() +
                           ":" + message + (success ? ":ok" : ":failed"));
        };
    }
    ~WeaverfilesTest() override { fs::remove_all(folder); }

    void Write(const std::string& xName, const std::string& xText) { std::ofstream(folder / xName) << xText; }
    std::string Read(const std::string& xName) {
        std::ostringstream text;
        text << std::ifstream(folder / xName).rdbuf();
        return text.str();
    }
    std::string Path(const std::string& xName) { return (folder / xName).string(); }

    fs::path folder = TestTempPath("weaverfiles_");
    std::vector<std::string> done;
};

TEST_F(WeaverfilesTest, ExpandFileNameCompletesRelativeNamesOnly) {
    const struct {
        const char* root;
        const char* name;
        const char* expanded;
    } rows[] = {{"/src", "a.txt", "/src/a.txt"},         {"/src/", "a.txt", "/src/a.txt"},
                {"/src", "sub/a.txt", "/src/sub/a.txt"}, {"/src", "/abs/a.txt", "/abs/a.txt"},
                {"/src", "C:\\a.txt", "C:\\a.txt"},      {"", "a.txt", "a.txt"}};
    for (const auto& row : rows) {
        weaver.SetSourceRoot(row.root);
        EXPECT_EQ(weaver.ExpandFileName(row.name), row.expanded) << row.root << " " << row.name;
    }
}

TEST_F(WeaverfilesTest, TransformFileWritesTheTarget) {
    EXPECT_TRUE(weaver.TransformFile("a.txt", Path("a.out"), "p"));
    EXPECT_EQ(Read("a.out"), "</p/a.lwp|p>\nALPHA\n");
    // A single successful file does not raise OnFileDone.
    EXPECT_TRUE(done.empty());
}

TEST_F(WeaverfilesTest, TransformFileNamesFilesInTheFileSystemsEncoding) {
    Write("caf\xC3\xA9.txt", "gamma"); // "café.txt" as the file system names it
    // The program holds names as single bytes, and the weaver passes them to the file system as
    // UTF-8. So "\xE9" reaches the disk as "\xC3\xA9", and "\xDC" as "\xC3\x9C".
    EXPECT_TRUE(weaver.TransformFile("caf\xE9.txt", Path("\xDC.out"), ""));
    EXPECT_EQ(Read("\xC3\x9C.out"), "</p/a.lwp|>\nGAMMA\n");
}

TEST_F(WeaverfilesTest, EngineFileErrorNamesTheFilesAsTheProgramHoldsThem) {
    EXPECT_FALSE(weaver.TransformFile("a.txt", Path("no/\xDC/a.out"), ""));
    const auto* message = dynamic_cast<const TLoomFileMessage*>(weaver.GetLastMessage());
    ASSERT_NE(message, nullptr);
    // The message gives the target in the program's own single-byte form, not the converted one.
    EXPECT_EQ(message->TargetFile(), Path("no/\xDC/a.out"));
}

TEST_F(WeaverfilesTest, TransformFileOfAMissingSourceFails) {
    // The missing source is caught before the engine is called, which is why no one-to-one call
    // appears in the probe.
    EXPECT_FALSE(weaver.TransformFile("none.txt", Path("a.out"), ""));
    EXPECT_EQ(weaver.GetLastMessage()->What(), "source file does not exist");
    EXPECT_TRUE(weaver.GetLastMessage()->IsError());
    EXPECT_EQ(done, std::vector<std::string>{"none.txt>a.out:source file does not exist:failed"});
    EXPECT_EQ(Probe().Count("_TransformToFileOne2One"), 0);
}

TEST_F(WeaverfilesTest, EngineFileErrorFailsTheFileWithoutAHandler) {
    EXPECT_FALSE(weaver.TransformFile("a.txt", Path("no/such/folder/a.out"), ""));
    EXPECT_EQ(weaver.GetLastMessage()->MessageType(), lmkFileMessage);
    EXPECT_EQ(weaver.GetLastMessage()->What(), "cannot write the target file");
}

TEST_F(WeaverfilesTest, TransformToFileJoinsTheSourcesInOrder) {
    EXPECT_TRUE(weaver.TransformToFile({"a.txt", "b.txt"}, Path("all.out"), ""));
    // The first file truncates the target and the following ones append to it. Each OnFileDone
    // message names the full source and target paths.
    EXPECT_EQ(Read("all.out"), "</p/a.lwp|>\nALPHA\n</p/a.lwp|>\nBETA\n");
    const std::vector<std::string> expected = {
        "a.txt>all.out:" + Path("a.txt") + " transformed to " + Path("all.out") + ":ok",
        "b.txt>all.out:" + Path("b.txt") + " transformed to " + Path("all.out") + ":ok"};
    EXPECT_EQ(done, expected);
    EXPECT_FALSE(weaver.TransformToFile({"a.txt", "none.txt"}, Path("all.out"), ""));
    // The second series truncated the target again with a.txt and then stopped at the missing
    // source, so only the first part remains.
    EXPECT_EQ(Read("all.out"), "</p/a.lwp|>\nALPHA\n");
}

TEST_F(WeaverfilesTest, TransformToFilesPairsSourcesAndTargets) {
    EXPECT_TRUE(weaver.TransformToFiles({"a.txt", "b.txt"}, {Path("a.out"), Path("b.out")}, ""));
    EXPECT_EQ(Read("b.out"), "</p/a.lwp|>\nBETA\n");
    // One-to-one messages give the source as it was passed in, and the target as a full path.
    const std::vector<std::string> expected = {"a.txt>a.out:a.txt to " + Path("a.out") + ":ok",
                                               "b.txt>b.out:b.txt to " + Path("b.out") + ":ok"};
    EXPECT_EQ(done, expected);
}

TEST_F(WeaverfilesTest, DifferentNumbersOfSourcesAndTargetsTransformNothing) {
    std::string reported;
    weaver.OnException = [&](TCustomLoomwright*, const std::string& what) { reported = what; };
    // A mismatch is reported through OnException before any file reaches the engine.
    EXPECT_FALSE(weaver.TransformToFiles({"a.txt", "b.txt"}, {Path("a.out")}, ""));
    EXPECT_EQ(reported, "different numbers of source files and target files");
    EXPECT_EQ(Probe().Count("_TransformToFileOne2One"), 0);
}

TEST_F(WeaverfilesTest, FileEventsWithoutOnFileDone) {
    weaver.OnFileDone = nullptr;
    std::vector<std::string> events;
    weaver.OnFileSuccess = [&](TCustomLoomwright*, const std::string&, const std::string&,
                               const std::string&) { events.push_back("success"); };
    weaver.OnFileError = [&](TCustomLoomwright*, const std::string&, const std::string&,
                             const std::string& message) { events.push_back("error " + message); };
    weaver.TransformToFile({"a.txt", "none.txt"}, Path("all.out"), "");
    // Without OnFileDone, success and failure go to OnFileSuccess and OnFileError instead.
    EXPECT_EQ(events, (std::vector<std::string>{"success", "error source file does not exist"}));
}

TEST_F(WeaverfilesTest, EscapeStopsTheSeriesAfterTheCurrentFile) {
    // The first continue question comes inside a.txt and finds Escape pressed. That file fails,
    // and b.txt is never passed to the engine.
    pump.escapeAtQuery = 1;
    EXPECT_FALSE(weaver.TransformToFile({"a.txt", "b.txt"}, Path("all.out"), ""));
    EXPECT_EQ(Probe().Count("_TransformToFileN2One"), 1);
}

} // namespace

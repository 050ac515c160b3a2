// A write beyond the file-size limit fails as any failed write, in a process that catches the
// signal the limit raises: the process lives on to report it, and the programs it starts get the
// signal as the system gives it.

#include "support/files/replace.h"
#include "support/files/sizesignal.h"

#include "tests/common/temppath.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FileSizeSignal : public TempFolderTest {
protected:
    FileSizeSignal() : TempFolderTest("quill_filesizesignal_") {}
};

} // namespace

// By rename the file stays whole and the new file goes; in place the previous text is put back,
// and the copy of it goes.
TEST_F(FileSizeSignal, AWriteBeyondTheLimitFailsAndTheProcessLivesOn) {
    const std::string old(1000, 'o');
    for (const bool linked : {false, true}) {
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        const std::string page = Write("page.txt", old);
        if (linked) fs::create_hard_link(page, Path("link.txt"));
        const pid_t writer = ::fork();
        if (writer == 0) {
            CatchFileSizeSignal();
            const rlimit limit{50000, 50000};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const std::string text(100000, 'n');
            CReplacementFile file(page);
            const bool failed = !(file.Write(text.data(), text.size()) && file.Commit());
            const bool told =
                file.FailedStep() == EFileStep::Write && file.FailureReason() == "File too large";
            ::_exit(failed && told && file.KeptCopy().empty() && file.PutBack() == linked ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << linked;
        EXPECT_EQ(Entries(), linked ? 2 : 1) << "the new file and the copy go";
        EXPECT_EQ(Read("page.txt"), old);
    }
}

namespace {

// The signals ignored by a program that a process which caught SIGXFSZ started, as its
// /proc/PID/status gives them (SigIgn, one bit per signal, SIGHUP the lowest); false where no
// such program could run.
bool SignalsIgnoredByAStartedProgram(std::uint64_t& xIgnored) {
    int ends[2];
    if (::pipe(ends) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        CatchFileSizeSignal();
        ::dup2(ends[1], STDOUT_FILENO);
        ::execl("/bin/cat", "cat", "/proc/self/status", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ends[1]);
    std::string status;
    char buffer[4096];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        status.append(buffer, static_cast<std::size_t>(got));
    ::close(ends[0]);
    int ended = -1;
    if (::waitpid(child, &ended, 0) != child || ended != 0) return false;
    const std::size_t line = status.find("\nSigIgn:");
    if (line == std::string::npos) return false;
    std::istringstream(status.substr(line + 8)) >> std::hex >> xIgnored;
    return true;
}

} // namespace

TEST(FileSizeSignalOfStartedPrograms, IsNotIgnoredInAProgramTheProcessStarts) {
    std::uint64_t ignored = 0;
    ASSERT_TRUE(SignalsIgnoredByAStartedProgram(ignored)) << "no program could be started";
    EXPECT_EQ(ignored & (std::uint64_t{1} << (SIGXFSZ - 1)), 0u) << std::hex << ignored;
}

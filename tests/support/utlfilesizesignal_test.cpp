// A write beyond the file-size limit fails as any failed write, in a process that ignores the
// signal the limit raises: the process lives on to report it.

#include "support/utlfilesizesignal.h"
#include "support/utlreplacefile.h"

#include "tests/common/temppath.h"

#include <gtest/gtest.h>

#include <filesystem>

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
            IgnoreFileSizeSignal();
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

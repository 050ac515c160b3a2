#pragma once

#include "tests/common/shellcommand.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

/// The view's program, as the build gives it; empty where it was not built.
#ifdef QUILL_PASSTHROUGH_VIEW
inline constexpr const char* kPassthroughViewProgram = QUILL_PASSTHROUGH_VIEW;
#else
inline constexpr const char* kPassthroughViewProgram = "";
#endif

/// What a pass-through view does besides showing its backing folder.
struct RViewOptions {
    /// Names are found ignoring ASCII case, as on a stick or a share.
    bool foldCase = false;
    /// A write reaching this offset of a file the view did not make (as the blocks under the files a
    /// disk had go bad) fails with EIO; the bytes below it are kept.
    std::optional<off_t> failWritesPast = {};
    /// A file held open goes at once when its name goes, instead of being hidden.
    bool hardRemove = false;
};

/// A path-based FUSE view of a folder (the program in tests/common/fuseview), as an SMB share or a
/// case-insensitive pass-through shows one: libfuse numbers its files by name, not the backing
/// folder. The backing folder and the mount point lie in the scratch folder given. Where the machine
/// cannot mount it, Reason() says why.
class PassthroughView {
public:
    explicit PassthroughView(const std::filesystem::path& xScratch, const RViewOptions& xOptions = {})
        : m_Backing(xScratch / "backing"), m_Mount(xScratch / "view") {
        m_Reason = WhyNoFuse();
        if (m_Reason.empty()) m_Reason = WhyNoProgram();
        if (!m_Reason.empty()) return;
        std::filesystem::create_directories(m_Backing);
        std::filesystem::create_directories(m_Mount);
        // The kernel lists the mount point with its links resolved.
        m_Mount = std::filesystem::canonical(m_Mount);
        m_Reason = Start(xOptions);
    }
    ~PassthroughView() {
        if (Mounted() && !Succeeds("umount " + m_Mount.string())) Succeeds("umount -l " + m_Mount.string());
        End();
    }
    PassthroughView(const PassthroughView&) = delete;
    PassthroughView& operator=(const PassthroughView&) = delete;

    /// Why the view is not there; empty when it is.
    const std::string& Reason() const { return m_Reason; }
    /// The path of xName in the view.
    std::string Path(const std::string& xName = "") const { return (m_Mount / xName).string(); }
    /// The path of xName in the backing folder.
    std::string Backing(const std::string& xName = "") const { return (m_Backing / xName).string(); }

private:
    static constexpr auto kWait = std::chrono::seconds(10);
    static constexpr auto kPoll = std::chrono::milliseconds(10);

    static std::string WhyNoProgram() {
        if (!*kPassthroughViewProgram)
            return "the view's program was not built: libfuse3 is missing (package libfuse3-dev)";
        if (::access(kPassthroughViewProgram, X_OK) != 0)
            return std::string("the view's program is missing: ") + kPassthroughViewProgram;
        return {};
    }

    /// The view's command line.
    std::vector<std::string> Arguments(const RViewOptions& xOptions) const {
        std::vector<std::string> arguments{"passthroughview"};
        if (xOptions.foldCase) arguments.push_back("--fold-case");
        if (xOptions.hardRemove) arguments.push_back("--hard-remove");
        if (xOptions.failWritesPast)
            arguments.push_back("--fail-writes-past=" + std::to_string(*xOptions.failWritesPast));
        arguments.insert(arguments.end(), {m_Backing.string(), m_Mount.string(), "-f"});
        return arguments;
    }

    /// Starts the view in the background and waits until it is mounted; why it is not, or empty.
    std::string Start(const RViewOptions& xOptions) {
        std::vector<std::string> arguments = Arguments(xOptions);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&m_Program, kPassthroughViewProgram, nullptr, nullptr, argv.data(), environ) != 0) {
            m_Program = -1;
            return "the view's program could not be started";
        }
        return WaitForMount();
    }

    std::string WaitForMount() {
        for (auto deadline = std::chrono::steady_clock::now() + kWait; !Mounted();
             std::this_thread::sleep_for(kPoll)) {
            int status = 0;
            if (::waitpid(m_Program, &status, WNOHANG) == m_Program) {
                m_Program = -1;
                return "the view's program ended without mounting, wait status " + std::to_string(status);
            }
            if (std::chrono::steady_clock::now() > deadline)
                return "the view did not mount within " + std::to_string(kWait.count()) + " s";
        }
        return {};
    }

    /// True while something is mounted on the mount point.
    bool Mounted() const {
        std::ifstream table("/proc/self/mountinfo");
        for (std::string line; std::getline(table, line);) {
            std::istringstream fields(line);
            std::string field;
            for (int i = 0; i < 5; ++i)
                fields >> field;
            if (field == m_Mount.string()) return true;
        }
        return false;
    }

    /// Waits for the view to end once unmounted, and ends it where it does not.
    void End() {
        if (m_Program <= 0) return;
        for (auto deadline = std::chrono::steady_clock::now() + kWait;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(kPoll))
            if (::waitpid(m_Program, nullptr, WNOHANG) == m_Program) return;
        ::kill(m_Program, SIGTERM);
        ::waitpid(m_Program, nullptr, 0);
    }

    std::filesystem::path m_Backing;
    std::filesystem::path m_Mount;
    pid_t m_Program = -1;
    std::string m_Reason;
};

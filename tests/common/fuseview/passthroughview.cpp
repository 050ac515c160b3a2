// A path-based FUSE view of a folder, as a USB stick, an SMB share or a case-insensitive pass-through
// shows one, for the tests of the file-writing layer on a real mount:
//   passthroughview [--fold-case] [--hard-remove] [--fail-writes-past=N] BACKING MOUNTPOINT [libfuse options]
// libfuse numbers its nodes itself, as such a view does by default.

#include "tests/common/fuseview/viewoperations.h"
#include "tests/common/fuseview/viewsettings.h"

#include <cstdio>
#include <vector>

constexpr const char* kUsage =
    "usage: passthroughview [--fold-case] [--hard-remove] [--fail-writes-past=N] BACKING MOUNTPOINT\n"
    "                       [libfuse options]\n";

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    auto settings = TakeViewSettings(args);
    if (!settings) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const fuse_operations operations = ViewOperations();
    return fuse_main(static_cast<int>(args.size()), args.data(), &operations, &*settings);
}

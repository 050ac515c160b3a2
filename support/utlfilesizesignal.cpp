/*
 * Ignores SIGXFSZ, so a write past the size limit fails with EFBIG instead of ending the process.
 */
#include "utlfilesizesignal.h"

#include <csignal>

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

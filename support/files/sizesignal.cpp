#include "sizesignal.h"

#include <csignal>

namespace {

void OnFileSizeSignal(int) {}

} // namespace

void CatchFileSizeSignal() {
    struct sigaction action {};
    action.sa_handler = OnFileSizeSignal;
    sigemptyset(&action.sa_mask);
    // Other calls that the signal interrupts go on as if it had not come.
    action.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &action, nullptr);
}

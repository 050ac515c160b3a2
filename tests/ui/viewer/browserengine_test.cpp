/*
 * Checks BrowserEngineStarts on RBrowserStart cases of a root flag, an environment-variable flag
 * and the command-line arguments. The engine starts for a user who is not root; for root it starts
 * only when the variable is set or an argument is exactly "--no-sandbox", as the "--no-sandboxes"
 * case shows.
 */
#include "ui/viewer/browserengine.h"

#include <gtest/gtest.h>

namespace {

struct RStartCase {
    const char* Name;
    RBrowserStart Start;
    bool Starts;
};

void PrintTo(const RStartCase& xCase, std::ostream* xOut) {
    *xOut << xCase.Name;
}

class BrowserEngine : public testing::TestWithParam<RStartCase> {};

TEST_P(BrowserEngine, StartsUnlessRootLeftTheSandboxOn) {
    EXPECT_EQ(BrowserEngineStarts(GetParam().Start), GetParam().Starts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrowserEngine,
    testing::Values(RStartCase{"AUser", {false, false, {}}, true},
                    RStartCase{"RootWithTheSandboxOn", {true, false, {"quillmark", "site.wst"}}, false},
                    RStartCase{"RootWithTheVariable", {true, true, {}}, true},
                    RStartCase{"RootWithTheSwitch", {true, false, {"--foo", "--no-sandbox"}}, true},
                    RStartCase{"RootWithAnotherSwitch", {true, false, {"--no-sandboxes"}}, false}),
    [](const testing::TestParamInfo<RStartCase>& xInfo) { return xInfo.param.Name; });

} // namespace

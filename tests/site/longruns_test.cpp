// A project file whose line comment is a long run of slashes opens: the comment token is
// decided in one pass, where the library's backtracking once gave up on thirty slashes.

#include "projectfixtures.h"
#include "site/projectfile/websiteparser.h"
#include "tests/common/pathologicalinputs.h"

#include <gtest/gtest.h>

namespace {

TEST(ProjectFileLongRuns, SlashCommentsOpen) {
    const std::string golden = ReadProjectFixture("golden.wst");
    for (std::size_t slashes : {30u, 4000u, 100000u}) {
        const std::string text = quill::pathological::SlashCommentProject(slashes, golden);
        CLW_Plugin_WebSite plugin;
        loom::CWebSiteParser parser;
        std::string error;
        try {
            parser.ParseWebSite(text.data(), text.data() + text.size(), &plugin);
        } catch (const loom::CLW_Message& message) {
            error = message.GetText();
        }
        EXPECT_EQ(error, "") << slashes;
        EXPECT_EQ(plugin.GetRoot().GetAttribute("WEBSITE_TITLE"), "Garden notes") << slashes;
    }
}

} // namespace

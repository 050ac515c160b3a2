// The example website project, opened from its project file and generated end to end; every
// page must equal its expected file.

#include "site/generation/sitegenerator.h"
#include "site/projectfile/projectloader.h"

#include "GenerationHost.h"
#include "ProjectFolder.h"

#include <gtest/gtest.h>

namespace {

// The project comes from the examples folder beside the test data, and the expected pages come
// from the test data itself.
const boost::filesystem::path kExample =
    boost::filesystem::path(QUILL_TEST_DATA) / ".." / ".." / "examples" / "website";
const boost::filesystem::path kExpected = boost::filesystem::path(QUILL_TEST_DATA) / "site" / "example";

std::string ReadFile(const boost::filesystem::path& xPath) {
    std::ifstream in(xPath.string(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ExampleWebsite, GeneratesTheExpectedPages) {
    TempFolder folder;
    // Generation runs on a copy, so the examples folder is never written.
    boost::filesystem::copy(kExample, folder.Path("website"), boost::filesystem::copy_options::recursive);
    boost::system::error_code ignored;
    boost::filesystem::remove_all(folder.Path("website/site"), ignored); // pages of an earlier run
    // The output folder starts empty, so its file count can be compared with the expected pages.
    boost::filesystem::create_directory(folder.Path("website/site"));
    CProjectState project;
    FakeHost host;
    ASSERT_TRUE(LoadWebSite(project, host.m_Dialogs, folder.Path("website/example.wst")));
    // Loading must show no message. The first message is printed only when one was shown.
    ASSERT_TRUE(host.m_Dialogs.m_Shown.empty()) << host.m_Dialogs.m_Shown[0];
    TStringWeaver weaver(host.m_Pump, host.m_Notifier);
    CSiteGenerator generator(project, host.Host(), weaver);
    ASSERT_TRUE(generator.CreateWebSite())
        << (host.m_Dialogs.m_Shown.empty() ? "" : host.m_Dialogs.m_Shown[0]);
    EXPECT_TRUE(host.m_Dialogs.m_Asked.empty());
    int pages = 0;
    // Each expected file is compared byte for byte with the generated page of the same name.
    for (const auto& expected : boost::filesystem::directory_iterator(kExpected)) {
        ++pages;
        const std::string name = expected.path().filename().string();
        EXPECT_EQ(folder.Read("website/site/" + name), ReadFile(expected.path())) << name;
    }
    // Exactly six pages are expected, and the output folder must hold no other file.
    EXPECT_EQ(pages, 6);
    EXPECT_EQ(std::distance(boost::filesystem::directory_iterator(folder.Path("website/site")),
                            boost::filesystem::directory_iterator()),
              pages);
    // Generation ends with one document opened through the view.
    EXPECT_EQ(host.m_View.m_Opened.size(), 1u);
}

} // namespace

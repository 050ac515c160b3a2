// Opens a project and generates its whole site without a window, so that a site can be made
// and timed from the command line: site_generate PROJECT.wst

#include "HeadlessHost.h"
#include "runtime/CLW_Message.h"
#include "site/projectfile/projectloader.h"

#include <chrono>
#include <exception>
#include <iostream>

namespace {

int Generate(const char* xProjectFile) {
    quill::bench::HeadlessHost host;
    CProjectState project;
    const bool loaded = LoadWebSite(project, host, xProjectFile) && host.m_Messages.empty();
    TStringWeaver weaver(host, host);
    CSiteGenerator generator(project, host.Host(), weaver);
    const auto start = std::chrono::steady_clock::now();
    const bool generated = loaded && generator.CreateWebSite();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    for (const std::string& message : host.m_Messages)
        std::cerr << message << "\n";
    if (generator.PagesNotWritten() > 0)
        std::cerr << generator.PagesNotWritten() << " of " << project.m_Pages.TreeOrder().size() - 1
                  << " pages failed\n";
    if (!generated) return 1;
    const std::size_t pages = project.m_Pages.TreeOrder().size() - 1;
    std::cout << pages << " pages in " << seconds.count() << " s\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: site_generate PROJECT.wst\n";
        return 2;
    }
    try {
        return Generate(argv[1]);
    } catch (const loom::CLW_Message& message) {
        std::cerr << argv[1] << ": " << message.GetText() << "\n";
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << "\n";
    }
    return 1;
}

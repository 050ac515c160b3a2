// Opens a project and generates its whole site without a window, so that a site can be made
// and timed from the command line: site_generate PROJECT.wst. The run's messages go to the error
// stream, its summary among them when pages were left unwritten; the exit status is 1 then.

#include "HeadlessHost.h"
#include "runtime/CLW_Message.h"
#include "site/projectfile/projectloader.h"
#include "support/encoding/filesystemname.h"
#include "support/files/sizesignal.h"

#include <chrono>
#include <exception>
#include <iostream>
#include <string>

namespace {

int Generate(const std::string& xProjectFile) {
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
    if (!generated) return 1;
    std::cout << generator.LastRun().Written << " pages in " << seconds.count() << " s\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CatchFileSizeSignal();
    if (argc != 2) {
        std::cerr << "usage: site_generate PROJECT.wst\n";
        return 2;
    }
    // The core holds paths as Windows-1252 text; the command line gives the file system's name.
    std::string projectFile;
    if (!PathFromFileSystem(argv[1], projectFile)) {
        std::cerr << argv[1] << ": a name that Windows-1252 cannot hold\n";
        return 1;
    }
    try {
        return Generate(projectFile);
    } catch (const loom::CLW_Message& message) {
        std::cerr << argv[1] << ": " << message.GetText() << "\n";
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << "\n";
    }
    return 1;
}

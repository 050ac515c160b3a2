// Times the whole-site run over a generated project of 1,000 pages, headless: no question is
// answered with Yes, no event is pumped, nothing is opened.

#include "HeadlessHost.h"
#include "LargeSiteProject.h"
#include "site/projectfile/projectloader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

constexpr int kPages = 1000;
constexpr std::size_t kBytesPerPage = 4000;

std::size_t TextBytes(const std::filesystem::path& xFolder) {
    std::size_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(xFolder / "texts"))
        bytes += entry.file_size();
    return bytes;
}

void BM_CreateWebSite(benchmark::State& xState) {
    // A folder of this process's own: two runs side by side must not write into each other's.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quill-large-site-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const std::string projectFile =
        quill::bench::WriteLargeSiteProject(folder.string(), kPages, kBytesPerPage);
    quill::bench::HeadlessHost host;
    CProjectState project;
    if (!LoadWebSite(project, host, projectFile) || !host.m_Messages.empty()) {
        xState.SkipWithError(("cannot load " + projectFile).c_str());
        return;
    }
    TStringWeaver weaver(host, host);
    CSiteGenerator generator(project, host.Host(), weaver);
    for (auto _ : xState)
        if (!generator.CreateWebSite()) xState.SkipWithError("the run failed");
    const double bytes = static_cast<double>(TextBytes(folder));
    xState.counters["pages/s"] = benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate);
    xState.counters["text_MB/s"] =
        benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_CreateWebSite)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();

// Google Benchmark: the project-file reader, the whole load and the writer over projects of
// 10 to 40,000 main pages, each with two sub-pages; 10,000 and 40,000 show whether the time
// grows with the pages alone.

#include "HeadlessHost.h"
#include "site/model/projectstate.h"
#include "site/projectfile/projectloader.h"
#include "site/projectfile/projectwriter.h"
#include "site/projectfile/websiteparser.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

void FillProject(CProjectState& xProject, int xMainPages) {
    CPageNode& root = xProject.m_Pages.SetSite(std::make_unique<CWebSite>("Benchmark site"));
    for (int i = 0; i < xMainPages; ++i) {
        auto page = std::make_unique<CWebPage>("Page " + std::to_string(i));
        page->TextFile = "texts\\page" + std::to_string(i) + ".txt";
        page->Description = "A page // of the benchmark";
        CPageNode* main = xProject.m_Pages.AddPage(root, std::move(page));
        for (int j = 0; j < 2; ++j)
            xProject.m_Pages.AddPage(*main, std::make_unique<CWebPage>("Sub " + std::to_string(j)));
    }
}

std::string ProjectText(int xMainPages) {
    CProjectState project;
    FillProject(project, xMainPages);
    std::ostringstream out;
    WriteProject(project, out);
    return out.str();
}

// Times xRun after one untimed run: the library runs the small sizes many times and the large
// ones once, and a first run on fresh memory would weigh on the large sizes alone. xRun
// answers false when it failed.
template <class Run> void TimeWarm(benchmark::State& xState, Run xRun) {
    if (!xRun()) {
        xState.SkipWithError("cannot load the project");
        return;
    }
    for (auto _ : xState)
        xRun();
}

// The project sizes every benchmark here runs at: 4x steps at the top show how a cost grows.
void PageCounts(benchmark::internal::Benchmark* xBench) {
    for (int pages : {10, 100, 1000, 10000, 40000})
        xBench->Arg(pages);
    xBench->Unit(benchmark::kMillisecond);
}

void BM_ParseWebSite(benchmark::State& xState) {
    const std::string text = ProjectText(static_cast<int>(xState.range(0)));
    loom::CWebSiteParser parser;
    TimeWarm(xState, [&] {
        CLW_Plugin_WebSite plugin;
        parser.ParseWebSite(text.data(), text.data() + text.size(), &plugin);
        benchmark::DoNotOptimize(plugin.GetRoot());
        return true;
    });
    xState.SetBytesProcessed(static_cast<int64_t>(xState.iterations() * text.size()));
}
BENCHMARK(BM_ParseWebSite)->Apply(PageCounts);

// Reading the file, parsing it and filling the project state, as opening a project does.
void BM_LoadWebSite(benchmark::State& xState) {
    // A file of this process's own: two runs side by side must not write into each other's.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("quill-load-bench-" + std::to_string(::getpid()) + ".wst");
    std::ofstream(file, std::ios::binary) << ProjectText(static_cast<int>(xState.range(0)));
    quill::bench::HeadlessHost host;
    TimeWarm(xState, [&] {
        CProjectState project;
        const bool loaded = LoadWebSite(project, host, file.string()) && host.m_Messages.empty();
        benchmark::DoNotOptimize(project.m_Pages.Root());
        return loaded;
    });
    std::filesystem::remove(file);
}
BENCHMARK(BM_LoadWebSite)->Apply(PageCounts);

void BM_WriteProject(benchmark::State& xState) {
    CProjectState project;
    FillProject(project, static_cast<int>(xState.range(0)));
    for (auto _ : xState) {
        std::ostringstream out;
        WriteProject(project, out);
        benchmark::DoNotOptimize(out.str());
    }
}
BENCHMARK(BM_WriteProject)->Apply(PageCounts);

} // namespace

BENCHMARK_MAIN();

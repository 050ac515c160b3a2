// Google Benchmark: the project-file reader and writer over projects of 10, 100 and 1000
// main pages, each with two sub-pages.

#include "site/model/projectstate.h"
#include "site/projectfile/projectwriter.h"
#include "site/projectfile/websiteparser.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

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

void BM_ParseWebSite(benchmark::State& xState) {
    const std::string text = ProjectText(static_cast<int>(xState.range(0)));
    loom::CWebSiteParser parser;
    for (auto _ : xState) {
        CLW_Plugin_WebSite plugin;
        parser.ParseWebSite(text.data(), text.data() + text.size(), &plugin);
        benchmark::DoNotOptimize(plugin.GetRoot());
    }
    xState.SetBytesProcessed(static_cast<int64_t>(xState.iterations() * text.size()));
}
BENCHMARK(BM_ParseWebSite)->Arg(10)->Arg(100)->Arg(1000);

void BM_WriteProject(benchmark::State& xState) {
    CProjectState project;
    FillProject(project, static_cast<int>(xState.range(0)));
    for (auto _ : xState) {
        std::ostringstream out;
        WriteProject(project, out);
        benchmark::DoNotOptimize(out.str());
    }
}
BENCHMARK(BM_WriteProject)->Arg(10)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();

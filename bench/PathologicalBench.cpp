// Inputs that once took quadratic time or ran out of stack, at n and 4n: the time of 4n
// should stay within about four times that of n.

#include "site/projectfile/websiteparser.h"
#include "tests/common/pathologicalinputs.h"
#include "text2html/CText2HtmlParser.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>

namespace {

using quill::pathological::RInput;

void BM_PathologicalText(benchmark::State& xState) {
    const RInput input =
        quill::pathological::TextInputs(static_cast<std::size_t>(xState.range(1)))[xState.range(0)];
    loom::CText2HtmlParser parser;
    for (auto _ : xState) {
        std::ostringstream out;
        loom::CLW_ParseStatePlugin<char> plugin(&out);
        try {
            parser.ParseContent(input.text.data(), input.text.data() + input.text.size(), true, &plugin);
        } catch (const loom::CLW_Message&) {
        } catch (const std::exception& error) {
            xState.SkipWithError(error.what());
            break;
        }
    }
    xState.SetLabel(input.name);
    xState.SetBytesProcessed(static_cast<int64_t>(xState.iterations() * input.text.size()));
}

BENCHMARK(BM_PathologicalText)
    ->ArgsProduct({benchmark::CreateDenseRange(0, quill::pathological::TextInputs(1).size() - 1, 1),
                   {50000, 200000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_SlashComment(benchmark::State& xState) {
    std::ifstream golden(QUILL_TEST_DATA "/project/golden.wst", std::ios::binary);
    const std::string text = quill::pathological::SlashCommentProject(
        static_cast<std::size_t>(xState.range(0)),
        std::string(std::istreambuf_iterator<char>(golden), std::istreambuf_iterator<char>()));
    loom::CWebSiteParser parser;
    for (auto _ : xState) {
        CLW_Plugin_WebSite plugin;
        try {
            parser.ParseWebSite(text.data(), text.data() + text.size(), &plugin);
        } catch (const loom::CLW_Message&) {
        } catch (const std::exception& error) {
            xState.SkipWithError(error.what());
            break;
        }
    }
}

BENCHMARK(BM_SlashComment)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// Conversion speed of ParseContent over a generated text that uses every convention.

#include "Text2HtmlSampleText.h"
#include "text2html/CText2HtmlParser.h"

#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

namespace {

// Discards what the converter writes, so that only the conversion is measured.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int xChar) override { return xChar; }
    std::streamsize xsputn(const char*, std::streamsize xCount) override { return xCount; }
};

void BM_ParseContent(benchmark::State& xState) {
    const std::string text = quill::bench::SampleText(static_cast<std::size_t>(xState.range(0)) << 20);
    NullBuffer nothing;
    std::ostream out(&nothing);
    for (auto _ : xState) {
        loom::CText2HtmlParser parser;
        parser.AddReplacement(quill::bench::kSampleReplacement, "<b>Quillmark</b>");
        loom::CLW_ParseStatePlugin<char> plugin(&out);
        parser.ParseContent(text.data(), text.data() + text.size(), true, &plugin);
    }
    xState.SetBytesProcessed(static_cast<int64_t>(xState.iterations()) * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_ParseContent)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

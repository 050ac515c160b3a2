// Conversion speed of ParseContent over real license text and over a generated text that uses
// every convention.

#include "Text2HtmlSampleText.h"
#include "text2html/CText2HtmlParser.h"

#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

namespace {

// Discards what the converter writes, so that only the conversion is measured.
class NullBuffer : public std::streambuf {
protected:
    // Returning the character rather than eof tells the stream that the write succeeded, so the
    // stream never enters a fail state while every byte is dropped.
    int overflow(int xChar) override { return xChar; }
    std::streamsize xsputn(const char*, std::streamsize xCount) override { return xCount; }
};

// The parser and the plugin are made anew in each iteration, so the time includes building the
// parser and adding the replacement as well as the conversion; a CLW_Message marks the run as
// failed and ends it.
void Convert(benchmark::State& xState, const std::string& text) {
    NullBuffer nothing;
    std::ostream out(&nothing);
    for (auto _ : xState) {
        loom::CText2HtmlParser parser;
        parser.AddReplacement(quill::bench::kSampleReplacement, "<b>Quillmark</b>");
        loom::CLW_ParseStatePlugin<char> plugin(&out);
        try {
            parser.ParseContent(text.data(), text.data() + text.size(), true, &plugin);
        } catch (const loom::CLW_Message& message) {
            xState.SkipWithError(message.GetText());
            break;
        }
    }
    // Bytes per iteration times the iteration count lets the library report throughput alongside
    // time.
    xState.SetBytesProcessed(static_cast<int64_t>(xState.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_ParseContent(benchmark::State& xState) {
    // range(0) counts megabytes: shifting by 20 turns Arg(4) into 4 << 20 = 4,194,304 bytes of
    // text.
    Convert(xState, quill::bench::SampleText(static_cast<std::size_t>(xState.range(0)) << 20));
}

void BM_ParseLicense(benchmark::State& xState) {
    Convert(xState, quill::bench::LicenseText(static_cast<std::size_t>(xState.range(0)) << 20));
}

BENCHMARK(BM_ParseContent)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseLicense)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

// Repeated fragments of the constructs that look ahead, at n and 4n repetitions, to show how
// the time grows with them.
struct Fragment {
    const char* name;
    const char* text;
};

// BM_Fragment takes a fragment by its index, range(0), and repeats its text range(1) times, so the
// cases at 8000 repetitions hold four times the input of those at 2000.
const Fragment s_Fragments[] = {
    {"underlines", "Heading\n=======\n\n"},
    {"enumerators", "1. item\n"},
    {"continued-items", "- item\n  more\n"},
    {"tab-table", "aa\tbb\n"},
    {"blank-table", "aa  bb  cc\n"},
    {"indented-table", "  aa\tbb\n"},
    {"pre-markers", "x.\n  \n"},
    {"not-markers", "x.\n \n"},
    {"spaced-letters", "a "},
    {"addresses", "a@b.cd "},
    {"web-addresses", "www.x.y/ "},
    {"replacements", "Quillmark "},
};

// Unlike Convert, this builds the parser once, outside the timed loop, so only the conversion is
// timed; a CLW_Message ends that round alone and the run goes on.
void BM_Fragment(benchmark::State& xState) {
    std::string text;
    for (int64_t i = 0; i < xState.range(1); ++i)
        text += s_Fragments[xState.range(0)].text;
    NullBuffer nothing;
    std::ostream out(&nothing);
    loom::CText2HtmlParser parser;
    parser.AddReplacement(quill::bench::kSampleReplacement, "<b>Quillmark</b>");
    for (auto _ : xState) {
        loom::CLW_ParseStatePlugin<char> plugin(&out);
        try {
            parser.ParseContent(text.data(), text.data() + text.size(), true, &plugin);
        } catch (const loom::CLW_Message&) {
        }
    }
    xState.SetLabel(s_Fragments[xState.range(0)].name);
    xState.SetBytesProcessed(static_cast<int64_t>(xState.iterations()) * static_cast<int64_t>(text.size()));
}

// ArgsProduct crosses every fragment index with both repetition counts: 12 fragments times 2
// counts gives 24 cases.
BENCHMARK(BM_Fragment)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(s_Fragments) - 1, 1), {2000, 8000}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// The token decision of each regular-expression scanner of the converter: the automaton
// (through the scanner) against Boost.Regex's search with the same expression, both at every
// position of the same 16 KB of license text.

#include "Text2HtmlSampleText.h"
#include "text2html/CText2HtmlParser.h"

#include <benchmark/benchmark.h>

namespace {

const std::string& Subject() {
    static const std::string text = quill::bench::LicenseText(16 << 10);
    return text;
}

loom::CText2HtmlParser& Converter() {
    static loom::CText2HtmlParser converter;
    return converter;
}

void BM_ScannerAutomaton(benchmark::State& xState) {
    loom::CLW_RegexScanner<char>& scanner = *Converter().RegexScanner(static_cast<int>(xState.range(0)));
    const std::string& text = Subject();
    const char* const end = text.data() + text.size();
    for (auto _ : xState) {
        // Each round scans as a new input, of which the scanner remembers nothing.
        const loom::CLW_InputId input = loom::CLW_InputId::New();
        for (const char* at = text.data(); at != end; ++at) {
            loom::CLW_Match<char> match;
            match.Reset(at);
            try {
                benchmark::DoNotOptimize(scanner.Scan(match, end, input));
            } catch (const loom::CLW_Message&) {
            }
        }
    }
    xState.SetBytesProcessed(static_cast<int64_t>(xState.iterations() * text.size()));
}

void BM_ScannerLibrary(benchmark::State& xState) {
    const boost::regex& regex =
        Converter().RegexScanner(static_cast<int>(xState.range(0)))->Expression()->Regex();
    const std::string& text = Subject();
    const char* const end = text.data() + text.size();
    boost::match_results<const char*> results;
    for (auto _ : xState) {
        for (const char* at = text.data(); at != end; ++at)
            benchmark::DoNotOptimize(boost::regex_search(at, end, results, regex));
    }
    xState.SetBytesProcessed(static_cast<int64_t>(xState.iterations() * text.size()));
}

const int kScanners = Converter().RegexScannerCount();

BENCHMARK(BM_ScannerAutomaton)->DenseRange(0, kScanners - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScannerLibrary)->DenseRange(0, kScanners - 1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

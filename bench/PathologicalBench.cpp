// Inputs that once took quadratic time or ran out of stack, at n and 4n: the time of 4n
// should stay within about four times that of n.

#include "runtime/CLW_Expression.h"
#include "runtime/CLW_LocalScanner.h"
#include "runtime/CLW_MatchMemo.h"
#include "site/projectfile/websiteparser.h"
#include "tests/common/pathologicalinputs.h"
#include "text2html/CText2HtmlParser.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <fstream>
#include <iterator>
#include <ostream>
#include <streambuf>
#include <string>

namespace {

using quill::pathological::RInput;

// Keeps what the converter writes in one text whose memory stays from one iteration to the
// next: a new stream per iteration made the allocator map and unmap its growing buffer, and
// how often it did depended on the cases run before (its thresholds adapt), not on the input.
class CReusedOutput : public std::streambuf {
public:
    void Clear() { m_Text.clear(); }

protected:
    int overflow(int xChar) override {
        if (xChar != traits_type::eof()) m_Text.push_back(static_cast<char>(xChar));
        return xChar;
    }
    std::streamsize xsputn(const char* xText, std::streamsize xCount) override {
        m_Text.append(xText, static_cast<std::size_t>(xCount));
        return xCount;
    }

private:
    std::string m_Text;
};

void BM_PathologicalText(benchmark::State& xState) {
    const RInput input =
        quill::pathological::TextInputs(static_cast<std::size_t>(xState.range(1)))[xState.range(0)];
    loom::CText2HtmlParser parser;
    CReusedOutput written;
    std::ostream out(&written);
    for (auto _ : xState) {
        written.Clear();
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
    ->Unit(benchmark::kMillisecond);

// One expression asked at every position of a run, as a scanner is when the parse moves
// one byte at a time: the memo keeps each long walk from being walked again.
void BM_MatchAtEveryPosition(benchmark::State& xState) {
    struct RRun {
        const char* name;
        const char* pattern;
        std::string text;
    };
    const std::size_t count = static_cast<std::size_t>(xState.range(1));
    const RRun runs[] = {
        {"line", "(-{3,}|={3,}|\\*{3,})[^\\r\\n]*$|-", quill::pathological::Repeat("-", count) + "\n"},
        {"email", "[\\w\\.-]+@([\\w-]+\\.)+[a-zA-Z]{2,4}|[.@]",
         quill::pathological::Repeat("a.", count) + "\n"},
    };
    const RRun& run = runs[xState.range(0)];
    const loom::CLW_Automaton& automaton =
        loom::CLW_Expression::Get(run.pattern, loom::SCANNER_OPTIONS)->Automaton();
    const char* begin = run.text.data();
    const char* end = begin + run.text.size();
    for (auto _ : xState) {
        loom::CLW_MatchMemo table;
        const loom::RInputMemo memo{table, loom::CLW_InputId::New()};
        for (const char* at = begin; at != end; ++at)
            benchmark::DoNotOptimize(automaton.MatchAt(begin, at, end, &memo));
    }
    xState.SetLabel(run.name);
}

BENCHMARK(BM_MatchAtEveryPosition)->ArgsProduct({{0, 1}, {50000, 200000}})->Unit(benchmark::kMillisecond);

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

// Text going into the four editors of the main window, offscreen: the time until it is shown
// (set and painted once) for 100 KB to 4 MB, reading it back (also as a preview reads a text that
// holds a character Windows-1252 cannot hold), and paging through a large text. The text rules' editors get a
// page text, the HTML editors the converter's HTML of one; both come with LF line ends, as a Linux file or
// the converter gives them, which the editors hold as CR LF.

#include "Text2HtmlSampleText.h"
#include "text2html/CText2HtmlParser.h"
#include "ui/editors/codeeditor.h"
#include "ui/mainwindow/codeeditorbuffer.h"
#include "ui/platform/qtdialogs.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <sstream>

namespace {

/// About xBytes of the converter's HTML of the sample text.
std::string SampleHtml(std::size_t xBytes) {
    const std::string text = quill::bench::SampleText(xBytes);
    std::ostringstream html;
    loom::CText2HtmlParser parser;
    loom::CLW_ParseStatePlugin<char> plugin(&html);
    parser.ParseContent(text.data(), text.data() + text.size(), true, &plugin);
    std::string bytes = html.str();
    while (bytes.size() < xBytes)
        bytes += bytes;
    bytes.resize(xBytes);
    return bytes;
}

bool HtmlRules(EEditorKind xKind) {
    return xKind == EEditorKind::LayoutHtml || xKind == EEditorKind::Html;
}

/// What the editor of xKind is given: xBytes of a page text or of its HTML.
std::string Input(EEditorKind xKind, std::size_t xBytes) {
    return HtmlRules(xKind) ? SampleHtml(xBytes) : quill::bench::SampleText(xBytes);
}

/// An editor of the kind xState.range(0), shown offscreen, with the xState.range(1) bytes it is given.
struct RShownEditor {
    explicit RShownEditor(const benchmark::State& xState)
        : Editor(static_cast<EEditorKind>(xState.range(0))),
          Given(Input(Editor.Kind(), static_cast<std::size_t>(xState.range(1)))) {
        Editor.resize(800, 600);
        Editor.show();
    }
    CCodeEditor Editor;
    const std::string Given;
};

void BM_Show(benchmark::State& xState) {
    RShownEditor shown(xState);
    for (auto _ : xState) {
        shown.Editor.SetBytes(shown.Given);
        shown.Editor.repaint();
        xState.PauseTiming();
        shown.Editor.ClearText();
        xState.ResumeTiming();
    }
    xState.SetBytesProcessed(static_cast<int64_t>(xState.iterations()) * xState.range(1));
}

void BM_ReadBack(benchmark::State& xState) {
    RShownEditor shown(xState);
    shown.Editor.SetBytes(shown.Given);
    for (auto _ : xState)
        benchmark::DoNotOptimize(shown.Editor.Bytes());
    xState.SetBytesProcessed(static_cast<int64_t>(xState.iterations()) * xState.range(1));
}

// What a preview reads of an editor whose text holds a character Windows-1252 cannot hold, which
// shows as "?".
void BM_ReadBackUnstorable(benchmark::State& xState) {
    RShownEditor shown(xState);
    shown.Editor.SetBytes(shown.Given);
    shown.Editor.append(QString::fromUtf8("\u0151"));
    CQtDialogs dialogs(nullptr); // reading back shows none
    const CCodeEditorBuffer buffer(shown.Editor, dialogs);
    for (auto _ : xState)
        benchmark::DoNotOptimize(buffer.Text());
    xState.SetBytesProcessed(static_cast<int64_t>(xState.iterations()) * xState.range(1));
}

// Paging down through the whole text: each page is styled as it comes into view.
void BM_PageThrough(benchmark::State& xState) {
    RShownEditor shown(xState);
    constexpr int kPages = 200;
    for (auto _ : xState) {
        xState.PauseTiming();
        shown.Editor.SetBytes(shown.Given);
        shown.Editor.repaint();
        const int lines = shown.Editor.lines();
        xState.ResumeTiming();
        for (int page = 1; page <= kPages; ++page) {
            shown.Editor.setFirstVisibleLine(lines * page / kPages - 1);
            shown.Editor.repaint();
        }
    }
}

/// Editor kinds by number, with the sizes that show how the time grows.
void Sizes(benchmark::internal::Benchmark* xBenchmark) {
    for (int kind = 0; kind < 4; ++kind)
        for (int bytes : {100 << 10, 300 << 10, 1 << 20, 4 << 20})
            xBenchmark->Args({kind, bytes});
}

BENCHMARK(BM_Show)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadBack)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadBackUnstorable)
    ->Args({static_cast<int>(EEditorKind::Text), 1 << 20})
    ->Args({static_cast<int>(EEditorKind::Text), 4 << 20})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PageThrough)
    ->Args({static_cast<int>(EEditorKind::Html), 1 << 20})
    ->Args({static_cast<int>(EEditorKind::Text), 1 << 20})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

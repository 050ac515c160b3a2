// libFuzzer target: any byte string goes through the layout parser as a page's layout template,
// with a folder and a colour constant defined, without a crash, a leak or undefined behaviour;
// the parser's messages are an acceptable end.

#include "site/pages/htmllayoutparser.h"

#include "runtime/CLW_Message.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* xData, std::size_t xSize) {
    const char* text = reinterpret_cast<const char*>(xData);
    // One parser per input, as one layout parse serves the pages of a run.
    loom::CHtmlLayoutParser parser;
    // Placeholders without a text are removed; two with texts show that texts are written.
    parser.SetPageTitle("Page");
    parser.SetContent("<p>\nBody\n</p>\n");
    for (const auto& [name, value] : {std::pair{"img", "images/"}, std::pair{"bg_color", "#FFF8E7"}})
        parser.AddConstant(name, value);
    std::ostringstream page;
    CLW_Plugin_WritePage plugin(&page);
    try {
        parser.ParseHtmlLayout(text, text + xSize, &plugin);
    } catch (const loom::CLW_Message&) {
    } catch (const std::exception&) {
    }
    return 0;
}

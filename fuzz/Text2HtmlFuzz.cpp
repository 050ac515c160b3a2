// libFuzzer target: any byte string converts through ParseContent without a crash, a leak or
// undefined behaviour; the converter's own messages are an acceptable end.

#include "text2html/CText2HtmlParser.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* xData, std::size_t xSize) {
    const char* text = reinterpret_cast<const char*>(xData);
    loom::CText2HtmlParser parser;
    parser.AddReplacement("Quill", "<b>Quill</b>");
    std::ostringstream html;
    loom::CLW_ParseStatePlugin<char> plugin(&html);
    try {
        parser.ParseContent(text, text + xSize, true, &plugin);
    } catch (const loom::CLW_Message&) {
    }
    return 0;
}

// libFuzzer target: any byte string converts through ParseContent without a crash, a leak or
// undefined behaviour; the converter's own messages are an acceptable end, and so, as in
// every driver, is any other error (it must not abort the process).

#include "text2html/CText2HtmlParser.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* xData, std::size_t xSize) {
    const char* text = reinterpret_cast<const char*>(xData);
    // One converter serves every input, as it serves every page of a site.
    static loom::CText2HtmlParser parser;
    static const bool s_Replaced = (parser.AddReplacement("Quill", "<b>Quill</b>"), true);
    (void)s_Replaced;
    std::ostringstream html;
    loom::CLW_ParseStatePlugin<char> plugin(&html);
    try {
        parser.ParseContent(text, text + xSize, true, &plugin);
    } catch (const loom::CLW_Message&) {
    } catch (const std::exception&) {
    }
    return 0;
}

// libFuzzer target: any byte string goes through the project-file reader and, when it is
// taken, into a project state without a crash, a leak or undefined behaviour; the reader's
// messages and the utilities' errors are acceptable ends.

#include "site/model/projectstate.h"
#include "site/projectfile/tablesections.h"
#include "site/projectfile/websiteparser.h"

#include "runtime/CLW_Message.h"

#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* xData, std::size_t xSize) {
    const char* text = reinterpret_cast<const char*>(xData);
    // One parser serves every input, as one parser may parse file after file.
    static loom::CWebSiteParser parser;
    CLW_Plugin_WebSite plugin;
    try {
        parser.ParseWebSite(text, text + xSize, &plugin);
        const loom::CLW_Node<char> root = plugin.GetRoot();
        CSiteTables tables;
        ReadSection(tables.m_Folders, root.FindLabel("[FOLDERS]"));
        ReadSection(tables.m_Menu, root.FindLabel("[MENU]"));
        ReadSection(tables.m_Colors, root.FindLabel("[COLORS]"));
        ReadSection(tables.m_Fonts, root.FindLabel("[FONTS]"));
        ReadSection(tables.m_Replacements, root.FindLabel("[REPLACEMENTS]"));
    } catch (const loom::CLW_Message&) {
    } catch (const std::exception&) {
    }
    return 0;
}

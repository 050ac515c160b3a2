// Converts one text file to HTML on standard output, so that a whole conversion can be timed
// as a process: text2html_convert FILE [--page]

#include "text2html/CText2HtmlParser.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    // Buffered output: the converter writes many short pieces.
    std::ios::sync_with_stdio(false);
    if (argc < 2) {
        std::cerr << "usage: text2html_convert FILE [--page]\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 2;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string text = bytes.str();
    const bool page = argc > 2 && std::string(argv[2]) == "--page";
    try {
        loom::CText2HtmlParser parser;
        loom::CLW_ParseStatePlugin<char> plugin(&std::cout);
        if (page)
            parser.ParseText2Html(text.data(), text.data() + text.size(), &plugin);
        else
            parser.ParseContent(text.data(), text.data() + text.size(), true, &plugin);
    } catch (const loom::CLW_Message& message) {
        std::cerr << argv[1] << ": " << message.GetText() << " at " << message.GetStartPos() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}

#include "sectiontrees.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

// The label of the entry that a key opens, per section.
const std::map<std::string, std::pair<std::string, std::string>> s_EntryKeys = {
    {"[FOLDERS]", {"NAME", "FOLDER"}},
    {"[COLORS]", {"CONSTANT", "COLOR"}},
    {"[FONTS]", {"TAG", "FONT"}},
    {"[REPLACEMENTS]", {"SEARCH_FOR", "REPLACEMENT"}},
};

bool IsMenuItemKey(const std::string& xKey) {
    return xKey == "MAINMENU" || xKey == "SELMAINMENU" || xKey == "SUBMENU" || xKey == "SELSUBMENU";
}

std::vector<std::string> CrLfLines(const std::string& xText) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = xText.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(xText.substr(start, end - start));
    if (start != xText.size()) throw std::invalid_argument("text does not end in CR LF");
    return lines;
}

} // namespace

Node AddNode(Node xParent, const std::string& xLabel, const Attributes& xAttributes) {
    Node node = xParent.AddChild(xLabel, "");
    for (const auto& [key, value] : xAttributes)
        node.SetAttribute(key, value);
    return node;
}

Node NewSection(const std::string& xLabel, const Attributes& xAttributes) {
    Node root;
    root.SetLabel("root");
    return AddNode(root, xLabel, xAttributes);
}

Node SectionTree(const std::string& xText) {
    const std::vector<std::string> lines = CrLfLines(xText);
    const Node section = NewSection(lines.at(0));
    const auto entryKey = s_EntryKeys.find(lines[0]);
    Node current = section;
    Node item = section;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Blanks and tabs before a token carry no meaning.
        const std::string line =
            lines[i].substr(std::min(lines[i].find_first_not_of(" \t"), lines[i].size()));
        const std::size_t equals = line.find(" =");
        const std::string key = line.substr(0, equals);
        if (key.empty()) continue;
        if (equals == std::string::npos) {
            if (IsMenuItemKey(key))
                current = item = AddNode(section, key);
            else if (key == "FONT")
                current = AddNode(item, key);
            else
                current.SetAttribute(key, "true");
            continue;
        }
        if (entryKey != s_EntryKeys.end() && key == entryKey->second.first)
            current = AddNode(section, entryKey->second.second);
        const std::size_t start = line.find_first_not_of(" \t", equals + 2);
        if (start != std::string::npos && line.compare(start, 2, "//") != 0)
            current.SetAttribute(key, line.substr(start));
    }
    return section;
}

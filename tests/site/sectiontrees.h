#pragma once
// Parse trees for the section readers: built by hand in the shape the project grammar
// gives, or parsed by the project-file reader from a written section.

#include "runtime/CLW_Node.h"
#include "site/projectfile/recordkeys.h"
#include "site/projectfile/tablesections.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

using Node = loom::CLW_Node<char>;
using Attributes = std::vector<std::pair<std::string, std::string>>;

/// The section that xTable writes.
template <class Table> std::string Section(const Table& xTable) {
    std::ostringstream out;
    WriteSection(xTable, out);
    return out.str();
}

/// A new last child of xParent with the given label and attributes.
Node AddNode(Node xParent, const std::string& xLabel, const Attributes& xAttributes = {});

/// A section node below a new root labelled "root".
Node NewSection(const std::string& xLabel, const Attributes& xAttributes = {});

/// Parses a project file in which xSectionText stands for the section headed xLabel (the
/// other sections as written from new tables; "[PAGES]" is added at the end) and gives the
/// section's node, or for "[PAGES]" its first page node. The file's CR LF line ends are
/// read as the loader reads them.
Node ParsedSection(const std::string& xLabel, const std::string& xSectionText);

#pragma once
// Parse trees of the shape the project grammar builds, made by hand for the section
// readers: nodes with attributes, and the tree of one written table section.

#include "runtime/CLW_Node.h"

#include <string>
#include <utility>
#include <vector>

using Node = loom::CLW_Node<char>;
using Attributes = std::vector<std::pair<std::string, std::string>>;

/// A new last child of xParent with the given label and attributes.
Node AddNode(Node xParent, const std::string& xLabel, const Attributes& xAttributes = {});

/// A section node below a new root labelled "root".
Node NewSection(const std::string& xLabel, const Attributes& xAttributes = {});

/// The section node that the project grammar builds from one section as the writers write
/// it (lines ended by CR LF, the head first): key lines become attributes of the current
/// entry, a value starting after the blanks and tabs behind "=" and none when it is empty
/// or begins with "//"; the key that opens an entry (NAME, CONSTANT, TAG, SEARCH_FOR) and
/// the menu's item keys and "FONT" open child nodes; other bare keywords are set to "true".
Node SectionTree(const std::string& xText);

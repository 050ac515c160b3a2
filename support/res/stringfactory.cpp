/*
 * Keeps a process-wide singly linked list of text-set factories: each node is pushed at
 * construction and unlinked at destruction. FindFactory walks the list to find a factory by type
 * name, and GetStringWithParams fills placeholders in a fetched text.
 */
#include "stringfactory.h"

#include "support/text/text.h"
#include "support/trace/guard.h"

#include <cstring>

namespace resstring {

// The newest node becomes the head, and FindFactory stops at the first match, so a later factory
// with the same type name hides an earlier one.
CResStringFactoryNode::CResStringFactoryNode(CResStringFactoryAbs* xpFactory)
    : m_pNext(s_pHead), m_pFactory(xpFactory) {
    s_pHead = this;
}

// Walking through the link pointers lets the head and an inner node be removed the same way. A
// node not in the list changes nothing.
CResStringFactoryNode::~CResStringFactoryNode() {
    for (CResStringFactoryNode** link = &s_pHead; *link; link = &(*link)->m_pNext)
        if (*link == this) {
            *link = m_pNext;
            return;
        }
}

CResStringFactoryAbs* FindFactory(const char* xTypeName) {
    for (CResStringFactoryNode* node = CResStringFactoryNode::Head(); node; node = node->Next())
        if (std::strcmp(node->Factory()->GetTypeName(), xTypeName) == 0) return node->Factory();
    return nullptr;
}

} // namespace resstring

std::string GetStringWithParams(const std::string& xText, std::initializer_list<std::string_view> xParams) {
    return TraceGuard("resstringfactory: GetStringWithParams", [&] {
        std::string result;
        const std::string_view* param = xParams.begin();
        unsigned pos = 0;
        std::string piece;
        bool found = false;
        // Each piece is followed by the next parameter while any remain, and parameters left over
        // are appended after the last piece.
        while (ExtractNext(xText, pos, "%s", piece, found)) {
            result += piece;
            if (param != xParams.end()) result += *param++;
        }
        for (; param != xParams.end(); ++param)
            result += *param;
        return result;
    });
}

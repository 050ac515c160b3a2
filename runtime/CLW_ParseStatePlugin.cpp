/*
 * Implements the standard char plug-in by holding all per-run surroundings as members and
 * forwarding token and scope calls to an owned dynamic scanner. Generated output goes through a
 * redirector built on the given stream, or on std::cout. A redirection swaps the stream's buffer
 * for the buffer of m_File. Each redirection start, Clear and the destructor first end any running
 * redirection, so the stream gets its own buffer back before m_File closes or reopens.
 */
#include "runtime/CLW_ParseStatePlugin.h"

#include "support/encoding/filesystemname.h"

#include <algorithm>
#include <iostream>

namespace loom {

// A null xStream selects std::cout; the scanner is created empty here, so GetDynamicScanner never
// answers null for this class.
CLW_ParseStatePlugin<char>::CLW_ParseStatePlugin(std::ostream* xStream)
    : m_Redirector(std::make_unique<CLW_RedirectOutput<char>>(xStream ? *xStream : std::cout)),
      m_DynamicScanner(std::make_unique<CLW_DynamicScanner<char>>()) {}

CLW_ParseStatePlugin<char>::~CLW_ParseStatePlugin() {
    // m_File is declared after m_Redirector and so is destroyed first; restoring here keeps the
    // stream from holding the buffer of a closed file.
    CLW_ParseStatePlugin<char>::RedirectOutput();
}

std::ostream& CLW_ParseStatePlugin<char>::out() {
    return m_Redirector->Stream();
}

CLW_DynamicScanner<char>* CLW_ParseStatePlugin<char>::GetDynamicScanner() {
    return m_DynamicScanner.get();
}

bool CLW_ParseStatePlugin<char>::AddToken(const std::string& xText, const std::string& xName, int xLevel) {
    return m_DynamicScanner->AddToken(xText, xName, xLevel);
}

bool CLW_ParseStatePlugin<char>::AddToken(const std::string& xText, const std::string& xName,
                                          const std::string& xScope, int xLevel) {
    return m_DynamicScanner->AddToken(xText, xName, xScope, xLevel);
}

void CLW_ParseStatePlugin<char>::ClearTokens(const std::string& xScope, int xLevel) {
    m_DynamicScanner->ClearTokens(xScope, xLevel);
}

void CLW_ParseStatePlugin<char>::PushScope(const std::string& xScope, int xLevel) {
    m_DynamicScanner->PushScope(xScope, xLevel);
}

void CLW_ParseStatePlugin<char>::PopScope(int xLevel) {
    m_DynamicScanner->PopScope(xLevel);
}

std::string CLW_ParseStatePlugin<char>::ScopeStr() {
    return m_DynamicScanner->ScopeStr();
}

void CLW_ParseStatePlugin<char>::ClearScopes() {
    // Level 0 is the outermost level, so every scope on every level goes.
    m_DynamicScanner->ClearScopes(0);
}

void CLW_ParseStatePlugin<char>::Clear() {
    // The redirection ends before the names are emptied; messages, indentation, tokens and the
    // exception flag stay.
    RedirectOutput();
    m_SourceName.clear();
    m_TargetName.clear();
    m_SourceRoot.clear();
    m_TargetRoot.clear();
    m_ConfigParam.clear();
    m_ExtraParam.clear();
    // Back to the member's initial value.
    m_IsLastFile = true;
}

bool CLW_ParseStatePlugin<char>::UseExcept() {
    return m_UseExcept;
}

void CLW_ParseStatePlugin<char>::UseExcept(bool xUseExcept) {
    m_UseExcept = xUseExcept;
}

void CLW_ParseStatePlugin<char>::ClearMessages() {
    m_Messages.clear();
}

bool CLW_ParseStatePlugin<char>::HasMessages() {
    return !m_Messages.empty();
}

void CLW_ParseStatePlugin<char>::AddMessage(const CLW_Message& xMessage) {
    m_Messages.push_back(xMessage);
}

CLW_ParseStatePlugin<char>::MessagePos CLW_ParseStatePlugin<char>::MessagesBegin() {
    return m_Messages.cbegin();
}

CLW_ParseStatePlugin<char>::MessagePos CLW_ParseStatePlugin<char>::MessagesEnd() {
    return m_Messages.cend();
}

void CLW_ParseStatePlugin<char>::SwapMessages(MessageList& xMessages) {
    m_Messages.swap(xMessages);
}

std::string CLW_ParseStatePlugin<char>::SourceName() {
    return m_SourceName;
}

void CLW_ParseStatePlugin<char>::SourceName(const std::string& xName, bool xLast) {
    m_SourceName = xName;
    m_IsLastFile = xLast;
}

std::string CLW_ParseStatePlugin<char>::TargetName() {
    return m_TargetName;
}

void CLW_ParseStatePlugin<char>::TargetName(const std::string& xName) {
    m_TargetName = xName;
}

bool CLW_ParseStatePlugin<char>::IsLastFile() {
    return m_IsLastFile;
}

std::string CLW_ParseStatePlugin<char>::SourceRoot() {
    return m_SourceRoot;
}

void CLW_ParseStatePlugin<char>::SourceRoot(const std::string& xFolder) {
    m_SourceRoot = xFolder;
}

std::string CLW_ParseStatePlugin<char>::TargetRoot() {
    return m_TargetRoot;
}

void CLW_ParseStatePlugin<char>::TargetRoot(const std::string& xFolder) {
    m_TargetRoot = xFolder;
}

// xFlag and xArg are accepted for the interface and ignored.
void CLW_ParseStatePlugin<char>::RedirectOutput(const std::string& xFile, bool xAppend, bool, int) {
    OpenRedirection(xFile, xAppend, std::ios_base::out);
}

void CLW_ParseStatePlugin<char>::RedirectOutputBinary(const std::string& xFile, bool xAppend, bool, int) {
    OpenRedirection(xFile, xAppend, std::ios_base::out | std::ios_base::binary);
}

void CLW_ParseStatePlugin<char>::OpenRedirection(const std::string& xFile, bool xAppend,
                                                 std::ios_base::openmode xMode) {
    // Any earlier file is closed first, so two redirections never nest.
    RedirectOutput();
    // Without xAppend an existing file is truncated; with it, writes go to its end.
    m_File.open(FileSystemName(xFile), xMode | (xAppend ? std::ios_base::app : std::ios_base::trunc));
    if (!m_File.is_open()) {
        // The failed open leaves failbit set; clearing it lets a later open start fresh, and the
        // throw happens whatever m_UseExcept says.
        m_File.clear();
        throw CLW_Message("cannot open file", 6);
    }
    m_Redirector->Redirect(m_File.rdbuf());
}

void CLW_ParseStatePlugin<char>::RedirectOutput() {
    // Without an open file there is nothing to undo, so repeated calls do nothing.
    if (!m_File.is_open()) return;
    // The stream gets its own buffer back before the file's buffer is closed.
    m_Redirector->Restore();
    m_File.close();
    m_File.clear();
}

void CLW_ParseStatePlugin<char>::SetIndenter(char xFill) {
    m_Indent.m_Fill = xFill;
}

void CLW_ParseStatePlugin<char>::PushIndent(int xWidth) {
    m_Indent.m_Widths.push_back(xWidth);
}

void CLW_ParseStatePlugin<char>::IncrIndent(int xAmount) {
    // With a current width of 4, IncrIndent(2) pushes 6, and PopIndent goes back to 4.
    m_Indent.m_Widths.push_back(m_Indent.Width() + xAmount);
}

void CLW_ParseStatePlugin<char>::PopIndent() {
    // Popping an empty stack does nothing.
    if (!m_Indent.m_Widths.empty()) m_Indent.m_Widths.pop_back();
}

void CLW_ParseStatePlugin<char>::ClearIndents() {
    m_Indent.m_Widths.clear();
}

std::string CLW_ParseStatePlugin<char>::IndentStr() {
    // A negative width gives an empty string, and a width of 3 gives three blanks whatever m_Fill
    // holds.
    return std::string(static_cast<std::size_t>(std::max(m_Indent.Width(), 0)), ' ');
}

CLW_Indent<char>& CLW_ParseStatePlugin<char>::indent() {
    return m_Indent;
}

} // namespace loom

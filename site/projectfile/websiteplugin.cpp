/*
 * Serves as the plug-in for project-file parsing. It owns the root node, labelled root, under
 * which the parser builds, and a list of messages that can be added, iterated, cleared or swapped
 * out. Output goes to m_NoOutput, no dynamic scanner is offered, and UseExcept reports true. Every
 * other service, from tokens and scopes to file names, redirection, indentation and parameters,
 * throws a CLW_Message naming itself, so a parse that reaches one ends there.
 */
#include "site/projectfile/websiteplugin.h"

#include "runtime/CLW_Message.h"

CLW_Plugin_WebSite::CLW_Plugin_WebSite() {
    // CWebSiteParser::ParseWebSite throws wrong plugin unless the node it takes from GetRoot
    // carries this label.
    m_Root.SetLabel("root");
}

// Returns the root by value, and the parser stores the returned node in m_Root.
loom::CLW_Node<char> CLW_Plugin_WebSite::GetRoot() const {
    return m_Root;
}

// Builds the text from the member name, so AddToken gives AddToken is not implemented in
// CLW_Plugin_WebSite, with code 0.
void CLW_Plugin_WebSite::ThrowNotImplemented(const std::string& xName) {
    throw loom::CLW_Message(xName + " is not implemented in CLW_Plugin_WebSite", 0);
}

std::ostream& CLW_Plugin_WebSite::out() {
    return m_NoOutput;
}

loom::CLW_DynamicScanner<char>* CLW_Plugin_WebSite::GetDynamicScanner() {
    return nullptr;
}

// Never returns normally, because ThrowNotImplemented always throws, so no bool result is
// produced.
bool CLW_Plugin_WebSite::AddToken(const std::string&, const std::string&, int) {
    ThrowNotImplemented("AddToken");
}

bool CLW_Plugin_WebSite::AddToken(const std::string&, const std::string&, const std::string&, int) {
    ThrowNotImplemented("AddToken");
}

void CLW_Plugin_WebSite::ClearTokens(const std::string&, int) {
    ThrowNotImplemented("ClearTokens");
}

void CLW_Plugin_WebSite::PushScope(const std::string&, int) {
    ThrowNotImplemented("PushScope");
}

void CLW_Plugin_WebSite::PopScope(int) {
    ThrowNotImplemented("PopScope");
}

std::string CLW_Plugin_WebSite::ScopeStr() {
    ThrowNotImplemented("ScopeStr");
}

void CLW_Plugin_WebSite::ClearScopes() {
    ThrowNotImplemented("ClearScopes");
}

void CLW_Plugin_WebSite::Clear() {
    ThrowNotImplemented("Clear");
}

bool CLW_Plugin_WebSite::UseExcept() {
    return true;
}

// The getter returns true whatever is passed here, and this setter throws.
void CLW_Plugin_WebSite::UseExcept(bool) {
    ThrowNotImplemented("UseExcept");
}

void CLW_Plugin_WebSite::ClearMessages() {
    m_Messages.clear();
}

bool CLW_Plugin_WebSite::HasMessages() {
    return !m_Messages.empty();
}

// Appends, so messages stay in the order they were added.
void CLW_Plugin_WebSite::AddMessage(const loom::CLW_Message& xMessage) {
    m_Messages.push_back(xMessage);
}

CLW_Plugin_WebSite::MessagePos CLW_Plugin_WebSite::MessagesBegin() {
    return m_Messages.cbegin();
}

CLW_Plugin_WebSite::MessagePos CLW_Plugin_WebSite::MessagesEnd() {
    return m_Messages.cend();
}

// Exchanges whole lists: the caller receives the gathered messages and the plug-in keeps the
// caller's former list, so passing an empty list drains the plug-in.
void CLW_Plugin_WebSite::SwapMessages(MessageList& xMessages) {
    m_Messages.swap(xMessages);
}

std::string CLW_Plugin_WebSite::SourceName() {
    ThrowNotImplemented("SourceName");
}

void CLW_Plugin_WebSite::SourceName(const std::string&, bool) {
    ThrowNotImplemented("SourceName");
}

std::string CLW_Plugin_WebSite::TargetName() {
    ThrowNotImplemented("TargetName");
}

void CLW_Plugin_WebSite::TargetName(const std::string&) {
    ThrowNotImplemented("TargetName");
}

bool CLW_Plugin_WebSite::IsLastFile() {
    ThrowNotImplemented("IsLastFile");
}

std::string CLW_Plugin_WebSite::SourceRoot() {
    ThrowNotImplemented("SourceRoot");
}

void CLW_Plugin_WebSite::SourceRoot(const std::string&) {
    ThrowNotImplemented("SourceRoot");
}

std::string CLW_Plugin_WebSite::TargetRoot() {
    ThrowNotImplemented("TargetRoot");
}

void CLW_Plugin_WebSite::TargetRoot(const std::string&) {
    ThrowNotImplemented("TargetRoot");
}

void CLW_Plugin_WebSite::RedirectOutput(const std::string&, bool, bool, int) {
    ThrowNotImplemented("RedirectOutput");
}

void CLW_Plugin_WebSite::RedirectOutputBinary(const std::string&, bool, bool, int) {
    ThrowNotImplemented("RedirectOutputBinary");
}

void CLW_Plugin_WebSite::RedirectOutput() {
    ThrowNotImplemented("RedirectOutput");
}

void CLW_Plugin_WebSite::SetIndenter(char) {
    ThrowNotImplemented("SetIndenter");
}

void CLW_Plugin_WebSite::PushIndent(int) {
    ThrowNotImplemented("PushIndent");
}

void CLW_Plugin_WebSite::IncrIndent(int) {
    ThrowNotImplemented("IncrIndent");
}

void CLW_Plugin_WebSite::PopIndent() {
    ThrowNotImplemented("PopIndent");
}

void CLW_Plugin_WebSite::ClearIndents() {
    ThrowNotImplemented("ClearIndents");
}

std::string CLW_Plugin_WebSite::IndentStr() {
    ThrowNotImplemented("IndentStr");
}

loom::CLW_Indent<char>& CLW_Plugin_WebSite::indent() {
    ThrowNotImplemented("indent");
}

std::string CLW_Plugin_WebSite::ConfigParam() {
    ThrowNotImplemented("ConfigParam");
}

void CLW_Plugin_WebSite::ConfigParam(const std::string&) {
    ThrowNotImplemented("ConfigParam");
}

std::string CLW_Plugin_WebSite::ExtraParam() {
    ThrowNotImplemented("ExtraParam");
}

void CLW_Plugin_WebSite::ExtraParam(const std::string&) {
    ThrowNotImplemented("ExtraParam");
}

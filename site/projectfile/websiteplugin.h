#pragma once
/// The plug-in of the project-file reader: it carries the parse tree instead of output. It
/// owns the root node under which the parser builds, collects messages, asks for errors to
/// be thrown, and refuses every other operation with a message that names it.

#include "runtime/CLW_Node.h"
#include "runtime/CLW_ParseStatePluginAbs.h"

#include <ostream>
#include <string>

class CLW_Plugin_WebSite : public loom::CLW_ParseStatePluginAbs<char> {
public:
    /// An empty message list and a new tree of one record labelled "root".
    CLW_Plugin_WebSite();
    CLW_Plugin_WebSite(const CLW_Plugin_WebSite&) = delete;
    CLW_Plugin_WebSite& operator=(const CLW_Plugin_WebSite&) = delete;

    /// A new handle on the root record; it keeps the tree alive after the plug-in is gone.
    loom::CLW_Node<char> GetRoot() const;

    /// Throws a plain CLW_Message: xName and " is not implemented in CLW_Plugin_WebSite".
    [[noreturn]] static void ThrowNotImplemented(const std::string& xName);

    /// A stream in a failed state that accepts nothing: the reader writes no output, and
    /// the runtime writes its banner of incomplete input only to a good stream.
    std::ostream& out() override;
    /// Null: the project grammar has no run-time tokens.
    loom::CLW_DynamicScanner<char>* GetDynamicScanner() override;
    bool AddToken(const std::string& xText, const std::string& xName, int xLevel) override;
    bool AddToken(const std::string& xText, const std::string& xName, const std::string& xScope,
                  int xLevel) override;
    void ClearTokens(const std::string& xScope, int xLevel) override;
    void PushScope(const std::string& xScope, int xLevel) override;
    void PopScope(int xLevel) override;
    std::string ScopeStr() override;
    void ClearScopes() override;
    void Clear() override;
    /// True: errors are thrown, not collected.
    bool UseExcept() override;
    void UseExcept(bool xUseExcept) override;
    void ClearMessages() override;
    bool HasMessages() override;
    void AddMessage(const loom::CLW_Message& xMessage) override;
    MessagePos MessagesBegin() override;
    MessagePos MessagesEnd() override;
    void SwapMessages(MessageList& xMessages) override;
    std::string SourceName() override;
    void SourceName(const std::string& xName, bool xLast) override;
    std::string TargetName() override;
    void TargetName(const std::string& xName) override;
    bool IsLastFile() override;
    std::string SourceRoot() override;
    void SourceRoot(const std::string& xFolder) override;
    std::string TargetRoot() override;
    void TargetRoot(const std::string& xFolder) override;
    void RedirectOutput(const std::string& xFile, bool xAppend, bool xFlag = false, int xArg = 0) override;
    void RedirectOutputBinary(const std::string& xFile, bool xAppend, bool xFlag = false,
                              int xArg = 0) override;
    void RedirectOutput() override;
    void SetIndenter(char xFill) override;
    void PushIndent(int xWidth) override;
    void IncrIndent(int xAmount) override;
    void PopIndent() override;
    void ClearIndents() override;
    std::string IndentStr() override;
    loom::CLW_Indent<char>& indent() override;

    /// The parse state's parameter operations forward here; all four refuse.
    virtual std::string ConfigParam();
    virtual void ConfigParam(const std::string& xValue);
    virtual std::string ExtraParam();
    virtual void ExtraParam(const std::string& xValue);

private:
    MessageList m_Messages;           ///< copies of the messages added, in order
    loom::CLW_Node<char> m_Root;      ///< root of the tree the parser builds, labelled "root"
    std::ostream m_NoOutput{nullptr}; ///< has no buffer, so it is bad from the start
};

#pragma once
/// The standard plug-in: an output stream that can be switched to a file for a while,
/// run-time tokens and scopes, indentation, names and roots, two free parameters and the
/// list of collected messages.

#include <fstream>
#include <memory>

#include "runtime/CLW_ParseStatePluginAbs.h"
#include "runtime/CLW_RedirectOutput.h"

namespace loom {

template <class charT> class CLW_ParseStatePlugin;

/// The standard plug-in. Application plug-ins derive from it to add members of their own.
template <> class CLW_ParseStatePlugin<char> : public CLW_ParseStatePluginAbs<char> {
public:
    /// Output goes to *xStream, or to the standard output stream when xStream is null.
    explicit CLW_ParseStatePlugin(std::ostream* xStream = nullptr);
    /// Ends a redirection, giving the stream its own buffer back.
    ~CLW_ParseStatePlugin() override;
    CLW_ParseStatePlugin(const CLW_ParseStatePlugin&) = delete;
    CLW_ParseStatePlugin& operator=(const CLW_ParseStatePlugin&) = delete;

    std::ostream& out() override;
    CLW_DynamicScanner<char>* GetDynamicScanner() override;
    bool AddToken(const std::string& xText, const std::string& xName, int xLevel) override;
    bool AddToken(const std::string& xText, const std::string& xName, const std::string& xScope,
                  int xLevel) override;
    void ClearTokens(const std::string& xScope, int xLevel) override;
    void PushScope(const std::string& xScope, int xLevel) override;
    void PopScope(int xLevel) override;
    std::string ScopeStr() override;
    void ClearScopes() override;
    /// Keeps the messages, the indentation, the run-time tokens and the exception flag.
    void Clear() override;
    bool UseExcept() override;
    void UseExcept(bool xUseExcept) override;
    void ClearMessages() override;
    bool HasMessages() override;
    void AddMessage(const CLW_Message& xMessage) override;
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
    /// Ends any redirection first; throws CLW_Message "cannot open file" (kind 6) whatever the
    /// exception flag when the file cannot be opened, leaving output on the stream's own buffer.
    void RedirectOutput(const std::string& xFile, bool xAppend, bool xFlag = false, int xArg = 0) override;
    void RedirectOutputBinary(const std::string& xFile, bool xAppend, bool xFlag = false,
                              int xArg = 0) override;
    void RedirectOutput() override;
    void SetIndenter(char xFill) override;
    void PushIndent(int xWidth) override;
    void IncrIndent(int xAmount) override;
    void PopIndent() override;
    void ClearIndents() override;
    /// Always blanks, whatever the fill character.
    std::string IndentStr() override;
    CLW_Indent<char>& indent() override;

    /// The free configuration parameter.
    std::string ConfigParam() const { return m_ConfigParam; }
    /// Sets the free configuration parameter.
    void ConfigParam(const std::string& xValue) { m_ConfigParam = xValue; }
    /// The free extra parameter.
    std::string ExtraParam() const { return m_ExtraParam; }
    /// Sets the free extra parameter.
    void ExtraParam(const std::string& xValue) { m_ExtraParam = xValue; }

private:
    /// Opens the redirection file in the given mode and puts its buffer into the output stream.
    void OpenRedirection(const std::string& xFile, bool xAppend, std::ios_base::openmode xMode);

    std::unique_ptr<CLW_RedirectOutput<char>> m_Redirector; ///< holds the output stream
    std::ofstream m_File;                                   ///< target of an active redirection
    std::unique_ptr<CLW_DynamicScanner<char>> m_DynamicScanner;
    CLW_Indent<char> m_Indent;
    std::string m_SourceName;
    std::string m_TargetName;
    bool m_IsLastFile = true;
    std::string m_SourceRoot;
    std::string m_TargetRoot;
    std::string m_ConfigParam;
    std::string m_ExtraParam;
    bool m_UseExcept = true;
    MessageList m_Messages;
};

} // namespace loom

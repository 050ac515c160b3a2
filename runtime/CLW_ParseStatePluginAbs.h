#pragma once
/// The plug-in interface: what a parse run knows of its surroundings. Parse states forward
/// output, indentation, run-time tokens, scopes, file names and messages to it.

#include <ostream>
#include <string>
#include <vector>

#include "runtime/CLW_DynamicScanner.h"
#include "runtime/CLW_Indent.h"
#include "runtime/CLW_Message.h"

namespace loom {

template <class charT> class CLW_ParseStatePluginAbs;

/// Abstract plug-in. Every plug-in serves GetDynamicScanner (which may answer null), the
/// getter of UseExcept and the message list; any other operation it does not serve may refuse
/// by throwing a CLW_Message that names the operation.
template <> class CLW_ParseStatePluginAbs<char> {
public:
    /// The list of collected messages, held by value.
    using MessageList = std::vector<CLW_Message>;
    /// A position in the message list.
    using MessagePos = MessageList::const_iterator;

    virtual ~CLW_ParseStatePluginAbs() = default;

    /// The stream all generated output goes to; the same object whether redirected or not.
    virtual std::ostream& out() = 0;
    /// The scanner of run-time tokens, or null when the plug-in keeps none.
    virtual CLW_DynamicScanner<char>* GetDynamicScanner() = 0;
    /// Adds xText as a literal of the declared placeholder xName at scope level xLevel.
    virtual bool AddToken(const std::string& xText, const std::string& xName, int xLevel) = 0;
    /// Adds xText as a literal of xName, visible only while scope xScope is on the scope list.
    virtual bool AddToken(const std::string& xText, const std::string& xName, const std::string& xScope,
                          int xLevel) = 0;
    /// Forgets the texts of scope xScope (empty: all texts) at level xLevel.
    virtual void ClearTokens(const std::string& xScope, int xLevel) = 0;
    /// Makes xScope the innermost scope at level xLevel.
    virtual void PushScope(const std::string& xScope, int xLevel) = 0;
    /// Removes the innermost scope at level xLevel.
    virtual void PopScope(int xLevel) = 0;
    /// The innermost scope name of the deepest level.
    virtual std::string ScopeStr() = 0;
    /// Removes every scope, from level 0 on.
    virtual void ClearScopes() = 0;
    /// Ends a redirection and empties names, roots and parameters.
    virtual void Clear() = 0;
    /// Whether errors are thrown (true) or collected in the message list (false).
    virtual bool UseExcept() = 0;
    /// Sets whether errors are thrown.
    virtual void UseExcept(bool xUseExcept) = 0;
    /// Empties the message list.
    virtual void ClearMessages() = 0;
    /// Whether the message list holds a message.
    virtual bool HasMessages() = 0;
    /// Appends a copy of the CLW_Message part of xMessage.
    virtual void AddMessage(const CLW_Message& xMessage) = 0;
    /// Position of the first message.
    virtual MessagePos MessagesBegin() = 0;
    /// Position behind the last message.
    virtual MessagePos MessagesEnd() = 0;
    /// Exchanges the whole message list with xMessages.
    virtual void SwapMessages(MessageList& xMessages) = 0;
    /// Name of the source being read.
    virtual std::string SourceName() = 0;
    /// Sets the source name and whether it is the last file.
    virtual void SourceName(const std::string& xName, bool xLast) = 0;
    /// Name of the target being written.
    virtual std::string TargetName() = 0;
    /// Sets the target name.
    virtual void TargetName(const std::string& xName) = 0;
    /// Whether the source is the last file.
    virtual bool IsLastFile() = 0;
    /// Root folder of the sources.
    virtual std::string SourceRoot() = 0;
    /// Sets the root folder of the sources.
    virtual void SourceRoot(const std::string& xFolder) = 0;
    /// Root folder of the targets.
    virtual std::string TargetRoot() = 0;
    /// Sets the root folder of the targets.
    virtual void TargetRoot(const std::string& xFolder) = 0;
    /// Sends output to the file xFile (text mode), appending when xAppend is set. For trusted
    /// callers only: the name must never come from parsed text. xFlag and xArg are unused here.
    virtual void RedirectOutput(const std::string& xFile, bool xAppend, bool xFlag, int xArg) = 0;
    /// The same with the file opened in binary mode.
    virtual void RedirectOutputBinary(const std::string& xFile, bool xAppend, bool xFlag, int xArg) = 0;
    /// Ends a redirection; output goes to the stream's own buffer again.
    virtual void RedirectOutput() = 0;
    /// Sets the fill character of the indentation.
    virtual void SetIndenter(char xFill) = 0;
    /// Pushes an absolute indentation width.
    virtual void PushIndent(int xWidth) = 0;
    /// Pushes the current width plus xAmount.
    virtual void IncrIndent(int xAmount) = 0;
    /// Returns to the width before the last push.
    virtual void PopIndent() = 0;
    /// Removes every width.
    virtual void ClearIndents() = 0;
    /// As many blanks as the current width.
    virtual std::string IndentStr() = 0;
    /// The indentation object, to be written to out() before indented lines.
    virtual CLW_Indent<char>& indent() = 0;
};

} // namespace loom

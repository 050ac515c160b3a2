#pragma once
/// The window's dialogs as tests drive them: answers are scripted in advance, in the order the
/// questions will come, and every call is recorded with its texts.
///
///     CScriptedDialogs dialogs;
///     dialogs.AnswerYesNoCancel(EAnswer::Cancel);
///     window.close();                                   // asks "Do you want to save ...?"
///     EXPECT_EQ(dialogs.Calls().at(0).m_Kind, EDialogKind::YesNoCancel);
///
/// A question without a scripted answer, or of another kind than the next answer, fails the test and
/// is answered as if cancelled. Answers left over when the fake is destroyed fail the test too.

#include "ui/platform/windowdialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Which dialog was shown.
enum class EDialogKind {
    Message,
    YesNo,
    YesNoCancel,
    ProjectFile,
    OpenFile,
    SaveFile,
    Folder,
    Color,
    Font,
    Text
};

/// One dialog shown.
struct CDialogCall {
    EDialogKind m_Kind;
    std::string m_Text;    ///< message, question or prompt; a folder chooser's start folder (a
                           ///< message shown as Unicode text: its UTF-8)
    std::string m_Caption; ///< caption of a message, question or text box
    CFileChoice m_Choice;  ///< what a file chooser started from
    EDefaultButton m_Default = EDefaultButton::Yes; ///< the button Return presses in a yes/no question
};

/// CWindowDialogsAbs answering from a script.
class CScriptedDialogs : public CWindowDialogsAbs {
public:
    ~CScriptedDialogs() override;

    /// Scripts the answer to the next question of that kind.
    void AnswerYesNo(bool xYes);
    void AnswerYesNoCancel(EAnswer xAnswer);
    /// Scripts the path a file or folder chooser gives (empty: cancelled).
    void AnswerProjectFile(const std::string& xPath);
    void AnswerOpenFile(const std::string& xPath);
    void AnswerSaveFile(const std::string& xPath);
    void AnswerFolder(const std::string& xPath);
    /// Scripts the colour, font or text a chooser gives (nothing: cancelled).
    void AnswerColor(std::optional<TColor> xColor);
    void AnswerFont(std::optional<CFont> xFont);
    void AnswerText(std::optional<std::string> xText);

    /// Runs xLook whenever a message is shown, while it is up: to see what the window shows
    /// behind it.
    void WhileMessageShown(std::function<void()> xLook) { m_WhileMessage = std::move(xLook); }

    /// Every dialog shown so far, in order.
    const std::vector<CDialogCall>& Calls() const { return m_Calls; }
    /// The texts of the message boxes shown so far.
    std::vector<std::string> Messages() const;

    void ShowMessage(const std::string& xText, const std::string& xCaption) override;
    void ShowUnicodeMessage(const QString& xText, const std::string& xCaption) override;
    bool AskYesNo(const std::string& xText, const std::string& xCaption, EDefaultButton xDefault) override;
    EAnswer AskYesNoCancel(const std::string& xText, const std::string& xCaption) override;
    std::string ChooseProjectFileToSave() override;
    std::string ChooseFileToOpen(const CFileChoice& xChoice) override;
    std::string ChooseFileToSave(const CFileChoice& xChoice) override;
    std::string ChooseFolder(const std::string& xStartFolder) override;
    std::optional<TColor> ChooseColor() override;
    bool ChooseFont(CFont& xFont) override;
    std::optional<std::string> AskText(const std::string& xCaption, const std::string& xPrompt,
                                       const std::string& xValue) override;

private:
    /// One scripted answer; the field its kind uses holds it.
    struct CAnswer {
        EDialogKind m_Kind;
        EAnswer m_Answer = EAnswer::Cancel;
        std::string m_Text;
        std::optional<TColor> m_Color;
        std::optional<CFont> m_Font;
        bool m_Given = false; ///< a yes, or a chooser that was not cancelled
    };

    /// Records the call and takes the next answer, which must be of its kind.
    CAnswer Take(CDialogCall xCall);
    void Script(CAnswer xAnswer) { m_Script.push_back(std::move(xAnswer)); }

    std::deque<CAnswer> m_Script;
    std::vector<CDialogCall> m_Calls;
    std::function<void()> m_WhileMessage;
};

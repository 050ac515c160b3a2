/*
 * Fakes the window's dialogs. Each Answer call queues one CAnswer, and each Ask or Choose override
 * records its call and pops the front answer through Take, returning the field that kind fills.
 * Messages need no answer: they are only recorded and may run the WhileMessageShown callback.
 * Answers must be scripted in the order the questions come, and all must be used before
 * destruction.
 */
#include "tests/ui/common/scripteddialogs.h"

#include <gtest/gtest.h>

CScriptedDialogs::~CScriptedDialogs() {
    // Left-over answers mean the code under test asked fewer questions than were scripted.
    EXPECT_TRUE(m_Script.empty()) << m_Script.size() << " scripted answers were never asked for";
}

void CScriptedDialogs::AnswerYesNo(bool xYes) {
    Script({EDialogKind::YesNo, EAnswer::Cancel, {}, {}, {}, xYes});
}
void CScriptedDialogs::AnswerYesNoCancel(EAnswer xAnswer) {
    Script({EDialogKind::YesNoCancel, xAnswer, {}, {}, {}, true});
}
void CScriptedDialogs::AnswerProjectFile(const std::string& xPath) {
    // An empty path marks the chooser as cancelled, so m_Given is false.
    Script({EDialogKind::ProjectFile, EAnswer::Cancel, xPath, {}, {}, !xPath.empty()});
}
void CScriptedDialogs::AnswerOpenFile(const std::string& xPath) {
    Script({EDialogKind::OpenFile, EAnswer::Cancel, xPath, {}, {}, !xPath.empty()});
}
void CScriptedDialogs::AnswerSaveFile(const std::string& xPath) {
    Script({EDialogKind::SaveFile, EAnswer::Cancel, xPath, {}, {}, !xPath.empty()});
}
void CScriptedDialogs::AnswerFolder(const std::string& xPath) {
    Script({EDialogKind::Folder, EAnswer::Cancel, xPath, {}, {}, !xPath.empty()});
}
void CScriptedDialogs::AnswerColor(std::optional<TColor> xColor) {
    Script({EDialogKind::Color, EAnswer::Cancel, {}, xColor, {}, xColor.has_value()});
}
void CScriptedDialogs::AnswerFont(std::optional<CFont> xFont) {
    Script({EDialogKind::Font, EAnswer::Cancel, {}, {}, xFont, xFont.has_value()});
}
void CScriptedDialogs::AnswerText(std::optional<std::string> xText) {
    // A cancelled text answer carries an empty string, so only m_Given tells it apart from an
    // empty entry.
    Script({EDialogKind::Text, EAnswer::Cancel, xText.value_or(""), {}, {}, xText.has_value()});
}

std::vector<std::string> CScriptedDialogs::Messages() const {
    std::vector<std::string> texts;
    for (const CDialogCall& call : m_Calls)
        if (call.m_Kind == EDialogKind::Message) texts.push_back(call.m_Text);
    return texts;
}

CScriptedDialogs::CAnswer CScriptedDialogs::Take(CDialogCall xCall) {
    const EDialogKind kind = xCall.m_Kind;
    // The call is recorded before the check, so even an unscripted dialog shows up in Calls.
    m_Calls.push_back(std::move(xCall));
    // On a mismatch the front answer is not popped. For example, scripting YesNo and then meeting
    // a Folder chooser fails here and returns an empty path, and the YesNo answer stays behind to
    // fail the destructor too.
    if (m_Script.empty() || m_Script.front().m_Kind != kind) {
        ADD_FAILURE() << "dialog " << static_cast<int>(kind) << " shown without a scripted answer: \""
                      << m_Calls.back().m_Text << "\"";
        return {kind, EAnswer::Cancel, {}, {}, {}, false};
    }
    CAnswer answer = std::move(m_Script.front());
    m_Script.pop_front();
    return answer;
}

void CScriptedDialogs::ShowMessage(const std::string& xText, const std::string& xCaption) {
    m_Calls.push_back({EDialogKind::Message, xText, xCaption, {}});
    // The callback runs inside the call, while the code under test is still waiting on the
    // message.
    if (m_WhileMessage) m_WhileMessage();
}

void CScriptedDialogs::ShowUnicodeMessage(const QString& xText, const std::string& xCaption) {
    ShowMessage(xText.toStdString(), xCaption);
}

bool CScriptedDialogs::AskYesNo(const std::string& xText, const std::string& xCaption,
                                EDefaultButton xDefault) {
    return Take({EDialogKind::YesNo, xText, xCaption, {}, xDefault}).m_Given;
}

EAnswer CScriptedDialogs::AskYesNoCancel(const std::string& xText, const std::string& xCaption) {
    return Take({EDialogKind::YesNoCancel, xText, xCaption, {}}).m_Answer;
}

std::string CScriptedDialogs::ChooseProjectFileToSave() {
    return Take({EDialogKind::ProjectFile, {}, {}, {}}).m_Text;
}

std::string CScriptedDialogs::ChooseFileToOpen(const CFileChoice& xChoice) {
    return Take({EDialogKind::OpenFile, {}, {}, xChoice}).m_Text;
}

std::string CScriptedDialogs::ChooseFileToSave(const CFileChoice& xChoice) {
    return Take({EDialogKind::SaveFile, {}, {}, xChoice}).m_Text;
}

std::string CScriptedDialogs::ChooseFolder(const std::string& xStartFolder) {
    return Take({EDialogKind::Folder, xStartFolder, {}, {}}).m_Text;
}

std::optional<TColor> CScriptedDialogs::ChooseColor() {
    return Take({EDialogKind::Color, {}, {}, {}}).m_Color;
}

bool CScriptedDialogs::ChooseFont(CFont& xFont) {
    const CAnswer answer = Take({EDialogKind::Font, {}, {}, {}});
    // xFont is overwritten only when a font was scripted; a cancel leaves the caller's font as it
    // was.
    if (answer.m_Font) xFont = *answer.m_Font;
    return answer.m_Font.has_value();
}

std::optional<std::string> CScriptedDialogs::AskText(const std::string& xCaption, const std::string& xPrompt,
                                                     const std::string&) {
    const CAnswer answer = Take({EDialogKind::Text, xPrompt, xCaption, {}});
    // The starting text in the third parameter is ignored; a given answer replaces it.
    if (!answer.m_Given) return std::nullopt;
    return answer.m_Text;
}

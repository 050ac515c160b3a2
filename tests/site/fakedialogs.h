#pragma once
// A stand-in for the main window's message boxes: it records what was shown or asked and
// answers questions from a script.

#include "site/program/userdialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class CFakeDialogs : public CUserDialogsAbs {
public:
    struct RShown {
        /// "message", "yes/no" (Yes the default), "yes/no, no by default" or "yes/no/cancel"
        std::string kind;
        std::string text;
        std::string caption;
    };

    void ShowMessage(const std::string& xText, const std::string& xCaption) override {
        m_Shown.push_back({"message", xText, xCaption});
    }
    bool AskYesNo(const std::string& xText, const std::string& xCaption, EDefaultButton xDefault) override {
        m_Shown.push_back(
            {xDefault == EDefaultButton::No ? "yes/no, no by default" : "yes/no", xText, xCaption});
        if (m_WhileAsked) m_WhileAsked();
        return Next() == EAnswer::Yes;
    }
    EAnswer AskYesNoCancel(const std::string& xText, const std::string& xCaption) override {
        m_Shown.push_back({"yes/no/cancel", xText, xCaption});
        return Next();
    }
    std::string ChooseProjectFileToSave() override {
        m_Shown.push_back({"save dialog", "", ""});
        return m_ChosenFile;
    }

    std::deque<EAnswer> m_Answers; ///< answers to the coming questions, in order
    std::string m_ChosenFile;      ///< what the save dialog answers; empty: cancelled
    std::vector<RShown> m_Shown;   ///< everything shown or asked, in order
    /// What happens while a yes/no question is open, as a change made meanwhile.
    std::function<void()> m_WhileAsked;

private:
    EAnswer Next() {
        if (m_Answers.empty()) return EAnswer::Cancel;
        const EAnswer answer = m_Answers.front();
        m_Answers.pop_front();
        return answer;
    }
};

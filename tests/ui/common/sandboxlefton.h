#pragma once
/// For one test: the browser engine's sandbox left on, as a user who never turned it off has
/// it. The suites turn it off, since they may run as root.

#include <QByteArray>
#include <QtGlobal>

class CSandboxLeftOn {
public:
    CSandboxLeftOn() { qunsetenv(Variable); }
    ~CSandboxLeftOn() {
        if (m_WasSet) qputenv(Variable, m_Saved);
    }
    CSandboxLeftOn(const CSandboxLeftOn&) = delete;
    CSandboxLeftOn& operator=(const CSandboxLeftOn&) = delete;

private:
    static constexpr const char* Variable = "QTWEBENGINE_DISABLE_SANDBOX";
    bool m_WasSet = qEnvironmentVariableIsSet(Variable);
    QByteArray m_Saved = qgetenv(Variable);
};

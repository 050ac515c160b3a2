#pragma once
// What the engine tests share: the stand-in library's probe, fakes of the event pump and the
// notifier, and a fixture with a string weaver bound to the stand-in.

#include "engine/Stringweaver.h"
#include "tests/engine/standin/StandInProbe.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

/// Keeps a stand-in library open for the test and gives its probe, emptied at the start.
class StandIn {
public:
    explicit StandIn(const char* xPath) : m_Handle(dlopen(xPath, RTLD_NOW | RTLD_LOCAL)) {
        if (m_Handle == nullptr) throw std::runtime_error(dlerror());
        m_Probe = reinterpret_cast<StandInProbeFn*>(dlsym(m_Handle, "StandIn_Probe"))();
        *m_Probe = StandInProbe();
    }
    ~StandIn() { dlclose(m_Handle); }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    StandInProbe& Probe() { return *m_Probe; }

private:
    void* m_Handle;
    StandInProbe* m_Probe;
};

/// An event pump whose Escape key is pressed at a chosen query.
class FakePump : public CEventPumpAbs {
public:
    void ProcessPendingEvents() override {
        ++pumped;
        if (onPump) onPump();
    }
    bool IsApplicationActive() const override { return active; }
    bool EscapePressed() override { return ++escapeQueries == escapeAtQuery; }

    int pumped = 0;
    bool active = true;
    int escapeQueries = 0;
    int escapeAtQuery = 0;        ///< the query (from 1) that finds Escape pressed; 0 never
    std::function<void()> onPump; ///< runs as a pending event
};

/// A notifier that keeps what it was told.
class FakeNotifier : public CNotifierAbs {
public:
    void ShowNotice(const std::string& xText) override { notices.push_back(xText); }
    std::vector<std::string> notices;
};

/// A string weaver on the complete stand-in library, with project "/p/a.lwp".
class WeaverTest : public ::testing::Test {
protected:
    WeaverTest() { weaver.SetProject("/p/a.lwp"); }
    void TearDown() override { EXPECT_EQ(Probe().misuse, 0) << "the binding used the engine out of order"; }
    StandInProbe& Probe() { return standIn.Probe(); }

    StandIn standIn{STANDIN_ENGINE};
    TLoom_Dll engine{STANDIN_ENGINE};
    FakePump pump;
    FakeNotifier notifier;
    TStringWeaver weaver{pump, notifier, engine};
};

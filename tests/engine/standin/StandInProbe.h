#pragma once
/// What the stand-in engine library records of its use, and the switches that make it fail.
/// The tests reach it through the library's extra export "StandIn_Probe".

#include <algorithm>
#include <string>
#include <vector>

/// The stand-in's record of calls and its behaviour switches.
struct StandInProbe {
    std::vector<std::string> calls; ///< every entry point called, by name, in order
    std::string sourceRoot;         ///< last values passed to the setters
    std::string targetRoot;
    std::string configParam;
    bool enableActions = false; ///< last value passed to _EnableActions
    int continueQuestions = 0;  ///< how often the continue function was asked
    int misuse = 0;             ///< entry points called while the engine was not started
    bool failLoad = false;      ///< _LoadProject answers false
    bool failCompile = false;   ///< _CompileProject answers false

    /// How often the entry point was called.
    int Count(const std::string& xName) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), xName));
    }
};

/// The function type of the export "StandIn_Probe".
using StandInProbeFn = StandInProbe*();

#pragma once
/// What a long run on the user-interface thread needs of the application's event loop: let
/// pending events run, and learn whether the user asked to stop with Escape. The user interface
/// implements it; tests fake it.

/// The application's event loop as seen from a long run.
class CEventPumpAbs {
public:
    virtual ~CEventPumpAbs() = default;
    /// Lets every pending event of the application run, then returns.
    virtual void ProcessPendingEvents() = 0;
    /// Whether this application is the active one, the one that receives the keyboard.
    virtual bool IsApplicationActive() const = 0;
    /// Whether Escape is down or was pressed since the last query; the query resets the latter.
    virtual bool EscapePressed() = 0;
};

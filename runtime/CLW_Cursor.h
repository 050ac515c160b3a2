#pragma once
/// Cursors of the runtime's containers. A container keeps a list of the cursors attached to
/// it; its owner resets them all after each change of the contents, and the container
/// detaches them when it goes away, so that no cursor is left pointing into changed storage.

#include <vector>

namespace loom {

/// A cursor as its container sees it: something to send back to rest or to detach.
class CLW_CursorAbs {
public:
    virtual ~CLW_CursorAbs() = default;
    /// With xDetach the cursor forgets its container; then, when it still has one, it goes
    /// to the rest position.
    virtual void Reset(bool xDetach) = 0;
};

/// The cursors attached to one container, in the order in which they attached themselves.
class CLW_CursorRegistry {
public:
    CLW_CursorRegistry() = default;
    CLW_CursorRegistry(const CLW_CursorRegistry&) = delete;
    CLW_CursorRegistry& operator=(const CLW_CursorRegistry&) = delete;

    /// Appends a cursor to the list.
    void RegisterCursor(CLW_CursorAbs* xCursor);
    /// Removes a cursor from the list; nothing when it is not there.
    void UnregisterCursor(CLW_CursorAbs* xCursor);
    /// Resets every registered cursor in order. With xDetach the cursors forget this
    /// container and the list is emptied, so that none of them is reset a second time.
    void ResetCursors(bool xDetach);

private:
    std::vector<CLW_CursorAbs*> m_Cursors; ///< attached cursors, not owned
};

/// The registration half of a cursor over a Container (a CLW_CursorRegistry) at a
/// Position; the derived cursor knows how to step and what its rest position is.
template <class Container, class Position> class CLW_Cursor : public CLW_CursorAbs {
public:
    ~CLW_Cursor() override { Leave(); }

    /// Leaves the old container's list and joins the new one's (null: detached); the cursor
    /// then stands at rest.
    void SetContainer(Container* xContainer) {
        Leave();
        Join(xContainer);
        this->Reset(false);
    }
    /// The container, or null when detached.
    Container* GetContainer() const { return m_pContainer; }

protected:
    explicit CLW_Cursor(Container* xContainer) { Join(xContainer); }
    CLW_Cursor(const CLW_Cursor& xOther) : m_Position(xOther.m_Position) { Join(xOther.m_pContainer); }
    CLW_Cursor& operator=(const CLW_Cursor& xOther) {
        if (this != &xOther) {
            Leave();
            Join(xOther.m_pContainer);
            m_Position = xOther.m_Position;
        }
        return *this;
    }

    /// Forgets the container without touching its list, which the container empties itself.
    void Forget() { m_pContainer = nullptr; }

    Container* m_pContainer = nullptr; ///< null when detached
    Position m_Position{};             ///< meaningful only while attached

private:
    void Join(Container* xContainer) {
        m_pContainer = xContainer;
        if (m_pContainer) m_pContainer->RegisterCursor(this);
    }
    void Leave() {
        if (m_pContainer) m_pContainer->UnregisterCursor(this);
        m_pContainer = nullptr;
    }
};

} // namespace loom

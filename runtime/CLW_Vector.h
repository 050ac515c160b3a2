#pragma once
/// A vector that knows the cursors attached to it, and the cursor over it.

#include <cstddef>
#include <memory>
#include <vector>

#include "runtime/CLW_Cursor.h"

namespace loom {

/// A cursor over a CLW_Vector. It holds an index, not an iterator, so growing the vector
/// never leaves it dangling. Its rest position stands before the first element and after
/// the last one at once.
template <class Vector> class CLW_VectorCursor : public CLW_Cursor<Vector, std::size_t> {
    using Base = CLW_Cursor<Vector, std::size_t>;
    static constexpr std::size_t REST = static_cast<std::size_t>(-1);

public:
    /// Attaches itself to xVector (null: detached) and stands at rest.
    explicit CLW_VectorCursor(Vector* xVector = nullptr) : Base(xVector) { Reset(false); }
    /// The copy stands on the same vector and element and attaches itself as well.
    CLW_VectorCursor(const CLW_VectorCursor&) = default;
    CLW_VectorCursor& operator=(const CLW_VectorCursor&) = default;

    /// With xDetach forgets the vector; then, when attached, goes to rest.
    void Reset(bool xDetach) override {
        if (xDetach) this->Forget();
        if (this->m_pContainer) this->m_Position = REST;
    }

    /// Steps rest → first → … → last → rest. True when it now stands on an element; false
    /// when it has come back to rest or is detached.
    bool Next() {
        if (!this->m_pContainer) return false;
        std::size_t& pos = this->m_Position;
        pos = pos == REST ? 0 : pos + 1;
        if (pos >= this->m_pContainer->size()) pos = REST;
        return pos != REST;
    }

    /// Whether it stands at rest (or behind a shrunken vector's end) or is detached.
    bool AtEnd() const { return !this->m_pContainer || this->m_Position >= this->m_pContainer->size(); }

    /// The element it stands on; a value-initialized element (0, empty text) otherwise.
    typename Vector::value_type Value() const {
        return AtEnd() ? typename Vector::value_type() : (*this->m_pContainer)[this->m_Position];
    }
};

/// A std::vector with a list of attached cursors and a cursor of its own. Whoever changes
/// the contents calls ResetCursors(false) afterwards. Not copyable: the cursors belong to
/// this one object.
template <class T, class Alloc = std::allocator<T>>
class CLW_Vector : public std::vector<T, Alloc>, public CLW_CursorRegistry {
public:
    /// The cursor type over this vector.
    using cursor_type = CLW_VectorCursor<CLW_Vector>;

    /// An empty vector with its own cursor attached and at rest.
    CLW_Vector() : m_pOwnCursor(std::make_unique<cursor_type>(this)) {}
    CLW_Vector(const CLW_Vector&) = delete;
    CLW_Vector& operator=(const CLW_Vector&) = delete;
    /// Detaches every cursor before the elements go.
    ~CLW_Vector() { ResetCursors(true); }

    /// The vector's own cursor.
    cursor_type& GetCursor() { return *m_pOwnCursor; }

private:
    std::unique_ptr<cursor_type> m_pOwnCursor; ///< lives exactly as long as the vector
};

} // namespace loom

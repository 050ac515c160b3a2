#pragma once
/// An ordered map that knows the cursors attached to it, and the cursor over it.

#include <functional>
#include <map>
#include <memory>

#include "runtime/CLW_Cursor.h"

namespace loom {

/// A cursor over a CLW_Map. Its rest position is the map's end, which stands before the
/// first entry and after the last one at once.
template <class Map> class CLW_MapCursor : public CLW_Cursor<Map, typename Map::iterator> {
    using Base = CLW_Cursor<Map, typename Map::iterator>;

public:
    /// Attaches itself to xMap (null: detached) and stands at rest.
    explicit CLW_MapCursor(Map* xMap = nullptr) : Base(xMap) { Reset(false); }
    /// The copy stands on the same map and entry and attaches itself as well.
    CLW_MapCursor(const CLW_MapCursor&) = default;
    CLW_MapCursor& operator=(const CLW_MapCursor&) = default;

    /// With xDetach forgets the map; then, when attached, goes to rest.
    void Reset(bool xDetach) override {
        if (xDetach) this->Forget();
        if (this->m_pContainer) this->m_Position = this->m_pContainer->end();
    }

    /// Steps rest → first → … → last → rest. True when it now stands on an entry; false
    /// when it has come back to rest or is detached.
    bool Next() {
        if (!this->m_pContainer) return false;
        auto& pos = this->m_Position;
        pos = pos == this->m_pContainer->end() ? this->m_pContainer->begin() : std::next(pos);
        return pos != this->m_pContainer->end();
    }

    /// Whether it stands at rest or is detached.
    bool AtEnd() const { return !this->m_pContainer || this->m_Position == this->m_pContainer->end(); }

    /// The value of the entry it stands on; an empty value at rest or when detached.
    typename Map::mapped_type Value() const {
        return AtEnd() ? typename Map::mapped_type() : this->m_Position->second;
    }

    /// Moves to the entry of xKey and answers true; false and no move when the key is
    /// absent or the cursor is detached.
    bool Find(const typename Map::key_type& xKey) {
        if (!this->m_pContainer) return false;
        auto it = this->m_pContainer->find(xKey);
        if (it == this->m_pContainer->end()) return false;
        this->m_Position = it;
        return true;
    }
};

/// A std::map with a list of attached cursors and a cursor of its own. Whoever changes
/// the contents calls ResetCursors(false) afterwards. Not copyable: the cursors belong to
/// this one object.
template <class Key, class Value, class Compare = std::less<Key>,
          class Alloc = std::allocator<std::pair<const Key, Value>>>
class CLW_Map : public std::map<Key, Value, Compare, Alloc>, public CLW_CursorRegistry {
public:
    /// The cursor type over this map.
    using cursor_type = CLW_MapCursor<CLW_Map>;

    /// An empty map with its own cursor attached and at rest.
    CLW_Map() : m_pOwnCursor(std::make_unique<cursor_type>(this)) {}
    CLW_Map(const CLW_Map&) = delete;
    CLW_Map& operator=(const CLW_Map&) = delete;
    /// Detaches every cursor before the entries go.
    ~CLW_Map() { ResetCursors(true); }

    /// The map's own cursor, used for lookups.
    cursor_type& GetCursor() { return *m_pOwnCursor; }

private:
    std::unique_ptr<cursor_type> m_pOwnCursor; ///< lives exactly as long as the map
};

} // namespace loom

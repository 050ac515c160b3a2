#pragma once
/// Look-ahead and sub-parse states: parse states derived from a running one that decide
/// what follows, or parse a piece of text, without moving the parent or raising its errors.

#include "runtime/CLW_ParseState.h"

namespace loom {

/// The parse state type the derived states share their plug-in with.
using CLW_StandardParseState = CLW_ParseState<char, CLW_ParseStatePlugin<char>>;

/// What look-ahead and sub-parse states share: a parent that stays where it is while they
/// live, lines and columns counted on from the parent's position, and the plug-in's
/// exception flag, off while they live and restored at their end.
class CLW_DerivedParseState : public CLW_StandardParseState {
public:
    int GetLine() override;
    int GetColumn() override;
    bool IsNested() override { return true; }

protected:
    /// A state over xBegin..xEnd from xCursor, a text of the identity xInput, with xParent's
    /// plug-in, exceptions off.
    CLW_DerivedParseState(CLW_StandardParseState& xParent, const char* xBegin, const char* xCursor,
                          const char* xEnd, CLW_InputId xInput);
    /// Restores the exception flag; never throws.
    ~CLW_DerivedParseState() override;

    CLW_StandardParseState* m_pParent; ///< not owned

private:
    bool m_SavedUseExcept; ///< the plug-in's exception flag at construction
};

/// A look-ahead over the parent's text from the end of the parent's current token. While it
/// lives the plug-in lists errors instead of throwing them and run-time tokens go to a level
/// of their own; its end restores the exception flag, drops that level and marks in the parent
/// the text it covered, on every way out.
class CLW_LAParseState : public CLW_DerivedParseState {
public:
    /// Starts the look-ahead at xParent's position; the parent is held by pointer.
    explicit CLW_LAParseState(CLW_StandardParseState& xParent);
    /// Never throws.
    ~CLW_LAParseState() override;

    bool IsLookahead() override { return true; }
    int GetLookaheadDepth() override { return m_Depth; }

private:
    int m_Depth; ///< the parent's look-ahead depth plus 1
};

/// A parse of the text from xBegin to xEnd inside a running parse, writing through the
/// parent's plug-in with its exceptions off; its end restores the exception flag.
class CLW_SubParseState : public CLW_DerivedParseState {
public:
    /// A part of the parent's text keeps its identity; any other text gets a new one.
    CLW_SubParseState(CLW_StandardParseState& xParent, const char* xBegin, const char* xEnd)
        : CLW_SubParseState(xParent, xBegin, xEnd, xParent.InputIdOf(xBegin, xEnd)) {}
    /// A parse of a part of the text named xInput, for parts of one copy parsed one after
    /// another: what the scanners learned about one part serves the next. xInput must not
    /// outlive the copy.
    CLW_SubParseState(CLW_StandardParseState& xParent, const char* xBegin, const char* xEnd,
                      CLW_InputId xInput)
        : CLW_DerivedParseState(xParent, xBegin, xBegin, xEnd, xInput) {}
};

} // namespace loom

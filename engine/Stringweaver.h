#pragma once
/// The engine component that the program uses to convert page texts: actions enabled,
/// no event bound.

#include "engine/Customweaver.h"

/// Converts texts with a converter project through `TransformString` or `TransformToTree`.
class TStringWeaver : public TCustomLoomwright {
public:
    using TCustomLoomwright::TCustomLoomwright;
};

#pragma once
/// The widget edge of the text: the core holds Windows-1252 bytes, widgets hold QString. Text that
/// Windows-1252 cannot hold is refused here, never stored with a substitute byte.

#include "ui/platform/windowdialogs.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Core bytes as a widget shows them.
QString FromCp1252(std::string_view xBytes);
/// Widget text as core bytes; nothing when a character of it has no Windows-1252 byte.
std::optional<std::string> ToCp1252(const QString& xText);
/// Widget text as core bytes, each UTF-16 unit that has no Windows-1252 byte written as "?" (a
/// character beyond U+FFFF as "??"). One pass, for texts of any size.
std::string ToCp1252Replacing(const QString& xText);
/// How many characters NotStorableMessage names before it only counts the others.
inline constexpr std::size_t kNamedCharacters = 5;
/// The message that refuses xText, as Unicode text, since it shows what Windows-1252 cannot hold:
/// each character that cannot be stored beside its code point ("\u65E5 (U+65E5)", joined by a
/// blank that never breaks the line), once, in the order they come; after kNamedCharacters of
/// them, how many more there are.
QString NotStorableMessage(const QString& xText);
/// Shows NotStorableMessage for xText as an error through xDialogs.
void RefuseNotStorable(const QString& xText, CWindowDialogsAbs& xDialogs);
/// ToCp1252, or nothing after RefuseNotStorable.
std::optional<std::string> ToCp1252OrRefuse(const QString& xText, CWindowDialogsAbs& xDialogs);
/// xText without carriage returns and line feeds, as a single-line field must hold it.
QString WithoutLineBreaks(QString xText);

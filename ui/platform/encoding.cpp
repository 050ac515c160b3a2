#include "ui/platform/encoding.h"

#include "site/program/programtexts.h"
#include "support/res/stringfactory.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <vector>

namespace {

constexpr const char* kCodec = "windows-1252";

/// The Windows-1252 byte of each character above ASCII that it holds.
const QHash<char16_t, char>& HighBytes() {
    static const QHash<char16_t, char> bytes = [] {
        QHash<char16_t, char> map;
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const char c = static_cast<char>(byte);
            const QString decoded = FromCp1252(std::string_view(&c, 1));
            if (decoded.size() == 1) map.insert(decoded.front().unicode(), c);
        }
        return map;
    }();
    return bytes;
}

/// The code points of xText that Windows-1252 cannot hold, each once, in the order they come.
std::vector<char32_t> NotStorable(const QString& xText) {
    std::vector<char32_t> refused;
    QSet<char32_t> decided;
    for (const char32_t codePoint : xText.toUcs4()) {
        // The encoder decides, once for each character that is not one of the code page's own.
        if (codePoint < 0x80 || (codePoint <= 0xFFFF && HighBytes().contains(char16_t(codePoint))) ||
            decided.contains(codePoint))
            continue;
        decided.insert(codePoint);
        if (!ToCp1252(QString::fromUcs4(&codePoint, 1))) refused.push_back(codePoint);
    }
    return refused;
}

/// The character as the refusal shows it: itself, then "U+" and its code point in at least four
/// hexadecimal digits, in brackets after a blank that never breaks the line. A mark stands on a
/// dotted circle, as it would join the character before it; one that shows nothing by itself, or
/// moves or breaks the text around it (a space, a line separator, a control or format character),
/// is shown by its code point alone.
QString CharacterName(char32_t xCodePoint) {
    const QString code = "U+" + QString::number(xCodePoint, 16).toUpper().rightJustified(4, '0');
    const QString character = QString::fromUcs4(&xCodePoint, 1);
    const QString withCode = QChar(0x00A0) + ("(" + code + ")");
    switch (QChar::category(xCodePoint)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return QChar(0x25CC) + character + withCode;
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return code;
    default:
        return character + withCode;
    }
}

} // namespace

QString FromCp1252(std::string_view xBytes) {
    QStringDecoder decoder(kCodec);
    return decoder.decode(QByteArrayView(xBytes.data(), static_cast<qsizetype>(xBytes.size())));
}

std::optional<std::string> ToCp1252(const QString& xText) {
    QStringEncoder encoder(kCodec);
    const QByteArray bytes = encoder.encode(xText);
    // The encoder writes a Ctrl-Z byte for what it cannot hold; only its error flag tells.
    if (encoder.hasError()) return std::nullopt;
    return bytes.toStdString();
}

std::string ToCp1252Replacing(const QString& xText) {
    const QHash<char16_t, char>& high = HighBytes();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(xText.size()));
    for (const QChar character : xText) {
        const char16_t unit = character.unicode();
        bytes += unit < 0x80 ? static_cast<char>(unit) : high.value(unit, '?');
    }
    return bytes;
}

QString NotStorableMessage(const QString& xText) {
    const std::vector<char32_t> refused = NotStorable(xText);
    const std::size_t named = std::min(refused.size(), kNamedCharacters);
    QStringList names;
    for (std::size_t i = 0; i < named; ++i)
        names << CharacterName(refused[i]);
    QString characters = names.join(", ");
    if (refused.size() > named)
        characters += FromCp1252(
            GetStringWithParams(ProgramText(txtAndMore), {std::to_string(refused.size() - named)}));
    return FromCp1252(ProgramText(refused.size() == 1 ? txtNotStorable : txtNotStorableSeveral))
        .replace("%s", characters);
}

void RefuseNotStorable(const QString& xText, CWindowDialogsAbs& xDialogs) {
    xDialogs.ShowUnicodeMessage(NotStorableMessage(xText), ProgramText(txtError));
}

std::optional<std::string> ToCp1252OrRefuse(const QString& xText, CWindowDialogsAbs& xDialogs) {
    std::optional<std::string> bytes = ToCp1252(xText);
    if (!bytes) RefuseNotStorable(xText, xDialogs);
    return bytes;
}

QString WithoutLineBreaks(QString xText) {
    return xText.remove('\r').remove('\n');
}

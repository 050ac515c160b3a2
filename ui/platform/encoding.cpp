#include "ui/platform/encoding.h"

#include "site/program/programtexts.h"
#include "support/resstringfactory.h"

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

/// "U+" and the code point in at least four hexadecimal digits.
std::string CodePointName(char32_t xCodePoint) {
    return "U+" + QString::number(xCodePoint, 16).toUpper().rightJustified(4, '0').toStdString();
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

std::string NotStorableMessage(const QString& xText) {
    const std::vector<char32_t> refused = NotStorable(xText);
    const std::size_t named = std::min(refused.size(), kNamedCharacters);
    std::string message = ProgramText(refused.size() == 1 ? txtNotStorable : txtNotStorableSeveral);
    for (std::size_t i = 0; i < named; ++i)
        message += (i == 0 ? "" : ", ") + CodePointName(refused[i]);
    if (refused.size() > named)
        message += GetStringWithParams(ProgramText(txtAndMore), {std::to_string(refused.size() - named)});
    return message;
}

void RefuseNotStorable(const QString& xText, CUserDialogsAbs& xDialogs) {
    xDialogs.ShowMessage(NotStorableMessage(xText), ProgramText(txtError));
}

std::optional<std::string> ToCp1252OrRefuse(const QString& xText, CUserDialogsAbs& xDialogs) {
    std::optional<std::string> bytes = ToCp1252(xText);
    if (!bytes) RefuseNotStorable(xText, xDialogs);
    return bytes;
}

QString WithoutLineBreaks(QString xText) {
    return xText.remove('\r').remove('\n');
}

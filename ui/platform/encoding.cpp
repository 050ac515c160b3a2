#include "ui/platform/encoding.h"

#include "site/program/programtexts.h"

#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr const char* kCodec = "windows-1252";

/// The first code point of xText that Windows-1252 cannot hold, or nothing.
std::optional<char32_t> FirstNotStorable(const QString& xText) {
    for (const uint codePoint : xText.toUcs4()) {
        QStringEncoder encoder(kCodec);
        const QByteArray bytes =
            encoder.encode(QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1));
        if (encoder.hasError()) return codePoint;
    }
    return std::nullopt;
}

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
    const char32_t codePoint = FirstNotStorable(xText).value_or(0);
    return ProgramText(txtNotStorable) + "U+" +
           QString::number(codePoint, 16).toUpper().rightJustified(4, '0').toStdString();
}

std::optional<std::string> ToCp1252OrRefuse(const QString& xText, CUserDialogsAbs& xDialogs) {
    std::optional<std::string> bytes = ToCp1252(xText);
    if (!bytes) xDialogs.ShowMessage(NotStorableMessage(xText), ProgramText(txtError));
    return bytes;
}

QString WithoutLineBreaks(QString xText) {
    return xText.remove('\r').remove('\n');
}

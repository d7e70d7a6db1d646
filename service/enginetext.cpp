/*
 * Converts between QString and UTF-8 bytes, with a second reading for undecodable input.
 */
#include "service/enginetext.h"

#include <QByteArrayView>
#include <QStringDecoder>

std::string toEngine(const QString &text) {
    return text.toUtf8().toStdString();
}

QString fromEngine(const std::string &text) {
    const QByteArrayView bytes(text.data(), qsizetype(text.size()));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // QString, not auto, forces the lazy decoding before hasError is asked.
    const QString decoded = decoder(bytes);
    if (!decoder.hasError()) {
        return decoded;
    }
    return QString::fromLatin1(bytes);
}

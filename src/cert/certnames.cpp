/*
 * Name helpers for certificates. The first builds the server name and customer code by stripping
 * spaces, cutting to a byte budget without splitting a UTF-8 character, and appending a
 * minute-precision timestamp. The second returns a translated reason why a name is not a plain
 * file name, or an empty text when it is one. The third reduces a chosen path to a base name by
 * dropping the folder and one known extension.
 */
#include "certnames.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velmora::cert {

namespace {
struct Translate {
    Q_DECLARE_TR_FUNCTIONS(velmora::cert::CertificateNames)
};
// The budget is in UTF-8 bytes, not characters.
constexpr int kCodeBytes = 9;
}  // namespace

QString datetostrf(const QString& text, const QDateTime& now, QString* customerCode) {
    QByteArray bytes = QString(text).remove(QLatin1Char(' ')).toUtf8();
    if (bytes.size() > kCodeBytes) {
        // Never inside a character: back off over continuation bytes.
        qsizetype end = kCodeBytes;
        // For example, "ABCDEFGHè" is 10 bytes, and byte 9 continues the "è". The cut steps back
        // to 8, giving "ABCDEFGH".
        while (end > 0 && (quint8(bytes.at(end)) & 0xC0) == 0x80) {
            --end;
        }
        bytes.truncate(end);
    }
    const QString code = QString::fromUtf8(bytes);
    if (customerCode != nullptr) {
        *customerCode = code;
    }
    // The timestamp is twelve digits, down to the minute, so two saves within one minute share a
    // name.
    return code + now.toString(QStringLiteral("yyyyMMddHHmm"));
}

QString plainNameProblem(const QString& name) {
    if (name.isEmpty()) {
        return Translate::tr("the name is empty");
    }
    if (name.contains(QStringLiteral(".."))) {
        return Translate::tr("the name contains \"..\"");
    }
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control) {
            return Translate::tr("the name contains a control character");
        }
        if (QStringLiteral("<>:\"/\\|?*").contains(c)) {
            return Translate::tr("the name contains the character %1").arg(c);
        }
    }
    // front() and back() are reached only after the empty case has returned.
    const QChar first = name.front();
    const QChar last = name.back();
    if (first == QLatin1Char('.') || first == QLatin1Char(' ') || last == QLatin1Char('.') ||
        last == QLatin1Char(' ')) {
        return Translate::tr("the name begins or ends with a dot or a space");
    }
    return {};
}

QString certificateBase(const QString& chosen) {
    // Either separator ends a folder, whatever system wrote the name.
    QString name = chosen;
    // With no separator, both searches give -1, and mid(0) keeps the whole name.
    const qsizetype cut =
        qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    name = name.mid(cut + 1);
    // At most one extension is dropped, so "a.vmr.vmt" gives "a.vmr".
    for (const QLatin1String extension : {QLatin1String(".vmr"), QLatin1String(".vmt")}) {
        if (name.endsWith(extension, Qt::CaseInsensitive)) {
            name.chop(extension.size());
            break;
        }
    }
    return name;
}

}  // namespace velmora::cert

#pragma once

#include <QDateTime>
#include <QString>

namespace velmora::cert {

// The name under which one save is sent to the maker's server: the given text
// without spaces, cut to its first 9 bytes (never inside a character), then
// the year, month, day, hour and minute of `now` ("CAeroLabM201903070905").
// `customerCode` receives the first part (the customer code "Progressivo").
QString datetostrf(const QString& text, const QDateTime& now, QString* customerCode = nullptr);

// Why a certificate or photo name is not a plain file name of the
// certificates folder, or an empty text when it is one. Refused: an empty
// name, a path separator, "..", a control character, one of <>:"/\|?*, and a
// leading or trailing dot or space.
QString plainNameProblem(const QString& name);

// The certificate's base name from a chosen file: the file-name part without
// its folder, with only a known extension (.vmr, .vmt, either case) dropped,
// so "Test.1.vmr" gives "Test.1".
QString certificateBase(const QString& chosen);

}  // namespace velmora::cert

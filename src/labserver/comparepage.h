#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "compare/comparison.h"
#include "labserver/htmlpage.h"

namespace velmora::labserver {

// The certificates a comparison is asked for: every "id" of the query, in
// order, a number once each; or what is wrong with them.
struct ChosenCertificates {
    enum Problem { None, NotANumber, TooFew, TooMany, Unknown };
    QList<qint64> ids;
    Problem problem = None;
    QString notANumber;  // the first value that is not a certificate number
    qint64 unknown = 0;  // the first id of no certificate (set by the caller)
};
ChosenCertificates chosenCertificates(const QByteArray& query);

namespace pages {

// The comparison of the certificates with these ids (in the order of
// comparison.certificates): the legend with the reference first, the four
// curves as SVG charts, the analysis figures side by side with each one's
// difference to the reference in %, and the certificates that could not be
// read with the reason. The texts of the compare library come in the
// language installed while this runs.
QByteArray comparison(const PageFrame& frame, const QList<qint64>& ids,
                      const compare::Comparison& comparison);

// Why the chosen certificates cannot be compared, as a whole page.
QByteArray compareRefused(const PageFrame& frame, const ChosenCertificates& chosen);

}  // namespace pages

}  // namespace velmora::labserver

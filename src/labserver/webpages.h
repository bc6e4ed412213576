#pragma once

#include <QList>
#include <QString>

#include "labserver/certificatestore.h"
#include "labserver/htmlpage.h"
#include "report/resultcharts.h"

namespace velmora::labserver {

// The bodies of the web pages. Every text that came with an upload is
// escaped here.
namespace pages {

QByteArray login(const PageFrame& frame, const QString& loginToken, const QString& problem);
QByteArray list(const PageFrame& frame, const QString& q, int page,
                const CertificateStore::ListPage& found);

struct CertificateView {
    CertificateRecord record;
    QList<StoredFile> files;
    // The labelled values read from the files (control name, value).
    QList<std::pair<QString, QString>> fields;
    report::ResultCharts charts;
    bool tableRead = false;
};
QByteArray certificate(const PageFrame& frame, const CertificateView& view);
QByteArray message(const PageFrame& frame, const QString& title, const QString& text);

// A figure as the list and the JSON show it ("1500.0").
QString figure(const std::optional<double>& value);

}  // namespace pages

}  // namespace velmora::labserver

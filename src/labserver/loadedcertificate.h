#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>

#include "app/orchestrator.h"
#include "core/batchprompts.h"
#include "core/systemclock.h"
#include "report/resultcharts.h"

namespace velmora::labserver {

// What the lab searches and lists a certificate by, read from its files.
struct CertificateFacts {
    QString customer;
    QString droneMake;
    QString droneModel;
    QString serial;
    QString testDate;
    QString operatorName;
    std::optional<double> maxThrust;  // g
    std::optional<double> payload;    // g
    QString energyWh;
    QString duration;
    int samples = 0;
};

// A certificate's summary and table read by the bench program's own readers
// (in a private temporary folder), with its analysis run: its facts, its
// result charts and its printed report in the given language (0 Italian,
// 1 English).
class LoadedCertificate {
  public:
    LoadedCertificate(const QByteArray& summary, const QByteArray& table, int language);

    bool summaryRead() const { return summaryRead_; }
    bool tableRead() const { return tableRead_; }
    // Why a file was not read (empty when both were).
    const QString& problem() const { return problem_; }

    CertificateFacts facts() const;
    // The labelled values shown on the certificate's page, in order.
    QList<std::pair<QString, QString>> shownFields() const;
    report::ResultCharts charts() const;
    // The printed report with its chart page; nothing, with the reason, when
    // it cannot be made.
    std::optional<QByteArray> reportPdf(QString* error);

  private:
    QTemporaryDir dir_;
    core::SystemClock clock_;
    core::SilentBeeper beeper_;
    core::BatchPrompts prompts_;
    app::Orchestrator app_;
    bool summaryRead_ = false;
    bool tableRead_ = false;
    QString problem_;
};

// A decimal as the bench wrote it ("1500", "1.234,5" is not one): the value,
// or nothing.
std::optional<double> decimalValue(const QString& text);

}  // namespace velmora::labserver

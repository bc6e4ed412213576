/*
 * Compares up to compare::kMostCertificates certificate files side by side: one chart per curve
 * kind, a list of the certificates with check boxes, a table of figures with percentage
 * differences against the first readable certificate, and a notes box. Choosing files stores their
 * paths and starts read(), which runs compare::compareCertificates on the program's worker pool
 * under a QFutureWatcher. Only one reading runs at a time; a request made during a reading is
 * replayed once it ends. showRead() keeps the result in shown_ and fills the list and the table at
 * once, then fills the charts one per event-loop turn. The CSV, PDF and PNG exports all work from
 * shown_.
 */
#include "comparepage.h"

#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QValueAxis>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "app/orchestrator.h"
#include "compare/comparisonexport.h"
#include "core/backgroundwork.h"
#include "render/picturefile.h"

namespace velmora::ui {

namespace {

// Colours are packed with red in the low byte, green in the next byte and blue in the third. For
// example, 0x00FF0000 gives full blue and no red or green.
QColor fromBgr(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// True only when every quantity has the same unit selected in both choices; showEvent() uses this
// to decide whether to read again.
bool sameUnits(const measure::UnitChoice& a, const measure::UnitChoice& b) {
    for (int q = 0; q < measure::kQuantityCount; ++q) {
        if (a.selected(measure::Quantity(q)) != b.selected(measure::Quantity(q))) {
            return false;
        }
    }
    return true;
}

}  // namespace

ComparePage::ComparePage(app::Orchestrator& app, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName(QStringLiteral("TabCompare"));
    // The file dialog is held in a member, so chooseClick() only calls chooser_ with the
    // certificates' folder and acts on the paths it returns.
    chooser_ = [this](const QString& folder) {
        return QFileDialog::getOpenFileNames(this, tr("Compare certificates"), folder,
                                             tr("Velmora certificate (*.vmr);;All files (*)"));
    };
    choose_ = new QPushButton(this);
    choose_->setObjectName(QStringLiteral("CompareChoose"));
    connect(choose_, &QPushButton::clicked, this, &ComparePage::chooseClick);
    csv_ = new QPushButton(this);
    csv_->setObjectName(QStringLiteral("CompareCsv"));
    connect(csv_, &QPushButton::clicked, this, [this] { exportClick(false); });
    pdf_ = new QPushButton(this);
    pdf_->setObjectName(QStringLiteral("ComparePdf"));
    connect(pdf_, &QPushButton::clicked, this, [this] { exportClick(true); });
    png_ = new QPushButton(this);
    png_->setObjectName(QStringLiteral("ComparePng"));
    connect(png_, &QPushButton::clicked, this, &ComparePage::pngClick);
    auto* buttons = new QHBoxLayout();
    for (QPushButton* b : {choose_, csv_, pdf_, png_}) {
        buttons->addWidget(b);
    }
    buttons->addStretch(1);

    content_ = new QWidget(this);
    auto* charts = new QGridLayout();
    charts->setSpacing(4);
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);
    // Each chart gets its own pair of axes and kMostCertificates series, built once here and
    // coloured by certificate place; later readings only replace their points. The charts fill a
    // two-column grid: curve c goes to row c/2, column c%2.
    for (int c = 0; c < compare::kCurveCount; ++c) {
        auto* chart = new QChart();
        chart->setAnimationOptions(QChart::NoAnimation);
        chart->setMargins(QMargins(2, 2, 2, 2));
        chart->setBackgroundRoundness(0);
        chart->setTitleFont(font());
        chart->legend()->setAlignment(Qt::AlignBottom);
        chart->legend()->setFont(small);
        horizontal_[c] = new QValueAxis(chart);
        vertical_[c] = new QValueAxis(chart);
        for (QValueAxis* axis : {horizontal_[c], vertical_[c]}) {
            axis->setLabelsFont(small);
            axis->setTitleFont(small);
            axis->setLabelFormat(QStringLiteral("%.4g"));
        }
        chart->addAxis(horizontal_[c], Qt::AlignBottom);
        chart->addAxis(vertical_[c], Qt::AlignLeft);
        for (int i = 0; i < compare::kMostCertificates; ++i) {
            auto* line = new QLineSeries(chart);
            line->setColor(fromBgr(compare::certificateColour(i)));
            line->setPointsVisible(true);
            chart->addSeries(line);
            line->attachAxis(horizontal_[c]);
            line->attachAxis(vertical_[c]);
            series_[i][c] = line;
        }
        views_[c] = new QChartView(chart, content_);
        views_[c]->setObjectName(QStringLiteral("CompareChart%1").arg(c));
        views_[c]->setRenderHint(QPainter::Antialiasing);
        views_[c]->setMinimumSize(200, 150);
        charts->addWidget(views_[c], c / 2, c % 2);
    }
    list_ = new QListWidget(content_);
    list_->setObjectName(QStringLiteral("CompareList"));
    list_->setMaximumHeight(6 * fontMetrics().height() + 8);
    // Ticking or unticking a certificate in the list shows or hides its curves and table columns.
    // showList() blocks this signal while it rebuilds the list.
    connect(list_, &QListWidget::itemChanged, this, &ComparePage::visibilityChanged);
    notes_ = new QPlainTextEdit(content_);
    notes_->setObjectName(QStringLiteral("CompareNotes"));
    notes_->setReadOnly(true);
    notes_->setMaximumHeight(4 * fontMetrics().height() + 8);
    table_ = new QTableWidget(content_);
    table_->setObjectName(QStringLiteral("CompareFigures"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->setVisible(false);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // The charts on the left; beside them the certificates, the figures and the notes.
    auto* side = new QVBoxLayout();
    side->addWidget(list_);
    side->addWidget(table_, 1);
    side->addWidget(notes_);
    auto* row = new QHBoxLayout(content_);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(charts, 3);
    row->addLayout(side, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(content_, 1);
    connect(&app_, &app::Orchestrator::languageChanged, this, &ComparePage::retranslate);
    retranslate();
}

ComparePage::~ComparePage() {
    // Blocks until a running comparison has ended, before the page and its watcher are destroyed.
    if (reading_ != nullptr) {
        reading_->waitForFinished();
    }
}

void ComparePage::chooseClick() {
    emit showRequested();
    const QStringList chosen = chooser_(app_.certificates().folder());
    if (chosen.isEmpty()) {
        return;
    }
    // When more paths are chosen than the limit, the operator is told and only the first paths up
    // to the limit are kept. With a limit of four, for example, choosing six files reads files one
    // to four.
    if (chosen.size() > compare::kMostCertificates) {
        app_.context().prompts.message(
            tr("At most %1 certificates can be compared; the first %1 are read.")
                .arg(compare::kMostCertificates));
    }
    compare(chosen.mid(0, compare::kMostCertificates));
}

void ComparePage::compare(const QStringList& paths) {
    paths_ = paths;
    read();
}

void ComparePage::read() {
    if (reading_ != nullptr) {
        // The reading in progress is shown, then the latest choice is read.
        readAgain_ = true;
        return;
    }
    // The units are taken now and travel with the result. showChart() and showTable() then label
    // with the units the figures were read in, and showEvent() can tell when the units have
    // changed since.
    compare::Settings settings;
    settings.units = app_.engine().units().choice();
    // The worker gets its own copy of the paths, so a later compare() that changes paths_ does not
    // affect the running job.
    const QStringList paths = paths_;
    notes_->setPlainText(tr("Reading %n certificate(s)...", nullptr, int(paths.size())));
    // The watcher is parented to the page; showRead() deletes it once its result has been taken.
    auto* watcher = new QFutureWatcher<compare::Comparison>(this);
    reading_ = watcher;
    connect(watcher, &QFutureWatcher<compare::Comparison>::finished, this, [this, watcher] {
        // A reading already shown by finishReading() is not shown again.
        if (reading_ == watcher) {
            showRead();
        }
    });
    // On the program's own workers: the global pool is the raster engine's,
    // which waits for it to fill large areas of the window.
    reading_->setFuture(QtConcurrent::run(&core::workerPool(), [paths, settings] {
        return compare::compareCertificates(paths, settings);
    }));
}

bool ComparePage::reading() const {
    return reading_ != nullptr;
}

// Only blocks until the result is ready; showing it is left to showRead().
void ComparePage::waitForReading() const {
    if (reading_ != nullptr) {
        reading_->waitForFinished();
    }
}

void ComparePage::finishReading() {
    // Drives everything to the end without the event loop: wait, show, then draw every remaining
    // chart at once. showRead() may have started a queued reading, so the loop repeats until none
    // is left. Timers still queued afterwards find no charts left and return at once.
    do {
        if (reading_ != nullptr) {
            waitForReading();
            showRead();
        }
        while (showingCharts()) {
            showNextChart();
        }
    } while (reading_ != nullptr);
}

void ComparePage::showRead() {
    if (reading_ == nullptr) {
        return;
    }
    // The watcher is deleted later rather than now, because this can run inside the watcher's own
    // finished signal.
    shown_ = reading_->result();
    reading_->deleteLater();
    reading_ = nullptr;
    showList();
    showTable();
    // One chart an event, so the window keeps answering in between.
    nextChart_ = 0;
    QTimer::singleShot(0, this, &ComparePage::showNextChart);
    // A request made during the reading is served now, with the latest paths_ and the current
    // units.
    if (readAgain_) {
        readAgain_ = false;
        read();
    }
}

void ComparePage::showList() {
    // Blocks itemChanged, so setting each item's check state does not run visibilityChanged()
    // while the list is half built.
    const QSignalBlocker quiet(list_);
    list_->clear();
    QStringList notes;
    // place counts only readable certificates. It therefore matches their index in
    // shown_.readOnes(), the series index and the table's column order.
    int place = 0;
    for (const compare::CertificateResult& c : shown_.certificates) {
        auto* item = new QListWidgetItem(c.label, list_);
        item->setToolTip(QDir::toNativeSeparators(c.path));
        // An unreadable certificate is listed in the disabled text colour and cannot be ticked. It
        // carries no place, and its problem is added to the notes.
        if (!c.read) {
            item->setFlags(Qt::ItemIsEnabled);
            item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            notes.append(c.label + QStringLiteral(": ") + c.problem);
            continue;
        }
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        item->setForeground(fromBgr(compare::certificateColour(place)));
        item->setData(Qt::UserRole, place);
        // The first readable certificate is the reference that the differences are taken against.
        if (place == 0) {
            item->setText(tr("%1 (reference)").arg(c.label));
        }
        for (const QString& note : c.notes) {
            notes.append(c.label + QStringLiteral(": ") + note);
        }
        ++place;
    }
    notes_->setPlainText(notes.join(QLatin1Char('\n')));
}

void ComparePage::showNextChart() {
    if (!showingCharts()) {
        return;
    }
    // Draws one chart and, while more remain, queues the next for a later event-loop turn.
    showChart(nextChart_++);
    if (showingCharts()) {
        QTimer::singleShot(0, this, &ComparePage::showNextChart);
    }
}

void ComparePage::showChart(int c) {
    QChart* chart = views_[c]->chart();
    const compare::CurveAxes axes =
        compare::curveAxes(compare::CurveKind(c), compare::unitNames(shown_.settings.units));
    chart->setTitle(axes.title);
    horizontal_[c]->setTitleText(axes.horizontal);
    vertical_[c]->setTitleText(axes.vertical);
    // The series stay; only their points and names change.
    const QList<const compare::CertificateResult*> read = shown_.readOnes();
    for (int i = 0; i < compare::kMostCertificates; ++i) {
        QLineSeries* line = series_[i][c];
        QList<QPointF> points;
        if (i < read.size()) {
            line->setName(read.at(i)->label);
            for (const compare::CurvePoint& p : read.at(i)->curves[c]) {
                points.append(QPointF(p.x, p.y));
            }
        }
        line->replace(points);
        // Visibility follows the list's check box, so a certificate unticked before a redraw stays
        // hidden.
        setShown(i, c, i < read.size() && shownInList(i));
    }
    fitAxes(c);
}

// Finds the list item that carries this place. If there is no such item, for example before the
// list is first filled, the curve counts as shown.
bool ComparePage::shownInList(int place) const {
    for (int row = 0; row < list_->count(); ++row) {
        const QListWidgetItem* item = list_->item(row);
        if (item->data(Qt::UserRole) == QVariant(place)) {
            return item->checkState() == Qt::Checked;
        }
    }
    return true;
}

void ComparePage::setShown(int place, int curve, bool shown) {
    QLineSeries* line = series_[place][curve];
    line->setVisible(shown);
    // The legend markers are hidden along with the line, so an unticked certificate leaves no
    // legend entry.
    for (QLegendMarker* marker : views_[curve]->chart()->legend()->markers(line)) {
        marker->setVisible(shown);
    }
}

void ComparePage::fitAxes(int curve) {
    // The first visible point replaces the starting bounds; with no visible points the range stays
    // 0 to 1.
    double lowX = 0, highX = 1, lowY = 0, highY = 1;
    bool any = false;
    for (const auto& lines : std::as_const(series_)) {
        const QLineSeries* line = lines[curve];
        if (!line->isVisible()) {
            continue;
        }
        for (const QPointF& p : line->points()) {
            lowX = any ? std::min(lowX, p.x()) : p.x();
            highX = any ? std::max(highX, p.x()) : p.x();
            lowY = any ? std::min(lowY, p.y()) : p.y();
            highY = any ? std::max(highY, p.y()) : p.y();
            any = true;
        }
    }
    // Thrust, power and current start from 0; an efficiency may not.
    lowX = std::min(lowX, 0.0);
    lowY = std::min(lowY, 0.0);
    // A single point, or values that are all equal, would give an empty range, so the high end is
    // set one unit above the low end.
    if (!(highX > lowX)) {
        highX = lowX + 1;
    }
    if (!(highY > lowY)) {
        highY = lowY + 1;
    }
    horizontal_[curve]->setRange(lowX, highX);
    // The top gets 5% headroom. Visible y values from 2 to 10 give a range of 0 to 10.5, which
    // applyNiceNumbers() then rounds to tidy ticks.
    vertical_[curve]->setRange(lowY, highY * 1.05);
    horizontal_[curve]->applyNiceNumbers();
    vertical_[curve]->applyNiceNumbers();
}

void ComparePage::showTable() {
    const measure::UnitChoice& units = shown_.settings.units;
    const QList<const compare::CertificateResult*> read = shown_.readOnes();
    QStringList headings{tr("Figure"), tr("Unit")};
    // placeOfColumn gives each column's certificate place, used for the heading colour, and -1 for
    // Figure and Unit. With three readable certificates the columns are Figure, Unit, A, B, Diff.
    // %, C, Diff. %, with places -1, -1, 0, 1, 1, 2, 2.
    QList<int> placeOfColumn{-1, -1};
    for (int i = 0; i < read.size(); ++i) {
        headings.append(read.at(i)->label);
        placeOfColumn.append(i);
        if (i > 0) {
            headings.append(tr("Diff. %1").arg(QStringLiteral("%")));
            placeOfColumn.append(i);
        }
    }
    table_->clear();
    table_->setColumnCount(int(headings.size()));
    table_->setRowCount(compare::kFigureCount);
    for (int column = 0; column < headings.size(); ++column) {
        auto* heading = new QTableWidgetItem(headings.at(column));
        if (placeOfColumn.at(column) >= 0) {
            heading->setForeground(fromBgr(compare::certificateColour(placeOfColumn.at(column))));
        }
        table_->setHorizontalHeaderItem(column, heading);
    }
    for (int f = 0; f < compare::kFigureCount; ++f) {
        const compare::Figure figure = compare::Figure(f);
        table_->setItem(f, 0, new QTableWidgetItem(compare::figureName(figure)));
        table_->setItem(f, 1, new QTableWidgetItem(compare::figureUnit(figure, units)));
        int column = 2;
        for (int i = 0; i < read.size(); ++i) {
            // A missing figure is an empty optional and is passed on as it is. Each difference
            // compares this certificate's figure with the figure of the reference, the first
            // readable certificate.
            const std::optional<double>& value = read.at(i)->figures[f];
            auto* cell = new QTableWidgetItem(compare::figureText(figure, value, units));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(f, column++, cell);
            if (i > 0) {
                auto* difference = new QTableWidgetItem(compare::differenceText(
                    compare::differencePercent(value, read.first()->figures[f])));
                difference->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                table_->setItem(f, column++, difference);
            }
        }
    }
    table_->resizeColumnsToContents();
}

void ComparePage::visibilityChanged(QListWidgetItem* item) {
    const QVariant place = item->data(Qt::UserRole);
    // Items of unreadable certificates carry no place, so changes to them are ignored.
    if (!place.isValid() || place.toInt() >= compare::kMostCertificates) {
        return;
    }
    const int i = place.toInt();
    const bool shown = item->checkState() == Qt::Checked;
    for (int c = 0; c < compare::kCurveCount; ++c) {
        setShown(i, c, shown);
        fitAxes(c);
    }
    // The certificate's columns of the table go with it.
    const int first = i == 0 ? 2 : 2 + 2 * i - 1;
    const int count = i == 0 ? 1 : 2;
    for (int column = first; column < first + count; ++column) {
        table_->setColumnHidden(column, !shown);
    }
}

void ComparePage::retranslate() {
    choose_->setText(tr("Choose certificates..."));
    csv_->setText(tr("Export CSV"));
    pdf_->setText(tr("Export PDF"));
    png_->setText(tr("Save PNG"));
    // With certificates chosen, they are read again, which rebuilds the charts, list, table and
    // notes. Without any, the empty charts and table just get their titles and headings; the
    // constructor's call takes this branch.
    if (!paths_.isEmpty()) {
        read();
    } else {
        for (int c = 0; c < compare::kCurveCount; ++c) {
            showChart(c);
        }
        showTable();
    }
}

void ComparePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The units chosen since the certificates were read apply to them.
    if (!paths_.isEmpty() && reading_ == nullptr &&
        !sameUnits(shown_.settings.units, app_.engine().units().choice())) {
        read();
    }
}

// Exports write shown_, the last comparison shown, never one still being read. On failure they
// return false and put the reason in error.
bool ComparePage::exportCsv(const QString& path, QString* error) const {
    return compare::writeFiguresCsv(shown_, path, error);
}

bool ComparePage::exportPdf(const QString& path, QString* error) const {
    return compare::writeComparisonPdf(shown_, path, error);
}

bool ComparePage::saveImage(const QString& path, QString* error) const {
    // Grabs content_ as drawn: the charts, list, table and notes, without the buttons.
    return render::writePng(content_->grab().toImage(), path, error);
}

void ComparePage::exportClick(bool pdf) {
    core::Prompts& prompts = app_.context().prompts;
    const auto chosen =
        pdf ? prompts.saveFileName(tr("Export the comparison"), tr("PDF file (*.pdf)"))
            : prompts.saveFileName(tr("Export the figures"), tr("CSV file (*.csv)"));
    // An empty result ends the export with no message.
    if (!chosen) {
        return;
    }
    QString error;
    if (!(pdf ? exportPdf(*chosen, &error) : exportCsv(*chosen, &error))) {
        // A failed export shows its reason to the operator.
        prompts.message(error);
    }
}

void ComparePage::pngClick() {
    core::Prompts& prompts = app_.context().prompts;
    const auto chosen = prompts.saveFileName(tr("Save the comparison"), tr("PNG picture (*.png)"));
    if (!chosen) {
        return;
    }
    QString error;
    if (!saveImage(*chosen, &error)) {
        prompts.message(error);
    }
}

}  // namespace velmora::ui

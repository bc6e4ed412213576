/*
 * Builds three certificate tabs. The data-input page holds grouped customer, certificate, drone
 * and battery fields; the detail page holds the components grid and two wiring-loss grids with
 * their totals; the photo page holds a photo list with context-menu actions and a preview.
 * Captions are looked up by control name in kCaptions and translated whenever retranslate() runs.
 * A name with no entry is shown as itself. Fields are created and bound through editor(), which
 * chooses the widget type and read-only state from the name. Grids are taken from the
 * orchestrator's grid collection by name.
 */
#include "certificatepages.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

#include "app/orchestrator.h"
#include "ui/fieldbinder.h"
#include "ui/gridview.h"

namespace velmora::ui {

namespace {

// This context must equal the one in every QT_TRANSLATE_NOOP entry below, or translate() finds no
// translation.
const char* const kContext = "velmora::ui::CertificatePages";

// The captions of the certificate pages' fields and groups, by control name.
const std::pair<const char*, const char*> kCaptions[] = {
    {"GruppoCliente", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Customer data")},
    {"tnomcliente", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Name")},
    {"tindcliente", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Address and city")},
    {"ttelcliente", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Phone")},
    {"tmailcliente", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Mail")},
    {"tcapcliente", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "ZIP code")},
    {"Progressivo", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Customer code")},
    {"GruppoDrone", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Drone's data")},
    {"tmarcadrone", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Brand")},
    {"tmodellodrone", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Model")},
    {"tseriale", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Serial")},
    {"tdiamin", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Rotor axes dia.")},
    {"tdiaeliche", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Propeller dia.")},
    {"tneliche", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Num.propellers")},
    {"tframedia", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Frame dia")},
    {"tframespess", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Frame thick.")},
    {"tdiamax", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Max size")},
    {"Sovrapp_eliche", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Propeller overlap %")},
    {"TperditeFrame", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Frame losses")},
    {"GruppoBatteria", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Battery")},
    {"tbatttype", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Batt.type")},
    {"nvbatt", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Batt.cells")},
    {"tbattc", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Batt.C")},
    {"tbattcmax", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Batt.C max")},
    {"batteryweight", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Battery weight")},
    {"tcapbattdrone", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Batt.cap. [mAh]")},
    {"tvbattdrone", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Batt.voltage")},
    {"tspuntobattdrone", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Batt.peak [A]")},
    {"GruppoCertificato", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Certificate")},
    {"NomeFileCertificato",
     QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Certificate file name")},
    {"PathFilesCertificati",
     QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Certificates folder")},
    {"tmisnota", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Operator's note")},
    {"Rumore", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Noise")},
    {"Rumore1", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Max noise")},
    {"BomDrone", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Components")},
    {"rcab", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Battery cables res. [ohm]")},
    {"rcab1", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Plugs res. [ohm]")},
    {"ListaFoto", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Photo list")},
    {"NomeFile", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "File name")},
    {"DimK", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Size [K]")},
    {"MenuItem19", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "View")},
    {"MenuItem23", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Load file")},
    {"MenuItem26", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Compress")},
    {"MenuItem24", QT_TRANSLATE_NOOP("velmora::ui::CertificatePages", "Delete")}};

// Computed by the program, never typed. The certificates folder is the
// program's own ("certificati" under the working folder), where every load,
// save and start-up looks.
const char* const kReadOnly[] = {
    "Progressivo",      "tdiamax", "Sovrapp_eliche",      "TperditeFrame", "tvbattdrone",
    "tspuntobattdrone", "rcab",    "NomeFileCertificato", "rcab1",         "PathFilesCertificati"};

// Linear search through kCaptions. For example, "tneliche" yields the translation of
// "Num.propellers", while a name not in the table comes back unchanged as its own caption.
QString caption(const QString& name) {
    for (const auto& [control, source] : kCaptions) {
        if (name == QLatin1String(control)) {
            return QCoreApplication::translate(kContext, source);
        }
    }
    return name;
}

// qstrcmp compares the text rather than the pointer, so any string with the same characters
// matches.
bool readOnly(const char* name) {
    for (const char* r : kReadOnly) {
        if (qstrcmp(r, name) == 0) {
            return true;
        }
    }
    return false;
}

// A bound editor for a field: a list for the battery, a line for the rest.
QWidget* editor(const char* name, FieldBinder& binder, QWidget* parent) {
    // The combo box is never made read-only; only line edits check kReadOnly.
    QWidget* w = nullptr;
    if (qstrcmp(name, "nvbatt") == 0) {
        w = new QComboBox(parent);
    } else {
        auto* edit = new QLineEdit(parent);
        edit->setReadOnly(readOnly(name));
        w = edit;
    }
    // The name is set before bind(), so the binder sees the widget already named.
    w->setObjectName(QLatin1String(name));
    binder.bind(w);
    return w;
}

// Each label's text is rebuilt from its control name on every call, so calling this again after a
// language change replaces the old translation.
void retranslateLabels(const QList<std::pair<QLabel*, QString>>& labels) {
    for (const auto& [label, name] : labels) {
        label->setText(caption(name));
    }
}

}  // namespace

DataInputPage::DataInputPage(app::Orchestrator&, FieldBinder& binder, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet5"));
    // Three columns of equal stretch: customer and certificate on the left, drone in the middle,
    // battery on the right. The stretch at the bottom of each column keeps the groups at the top.
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(group(
        "GruppoCliente",
        {"tnomcliente", "tindcliente", "ttelcliente", "tmailcliente", "tcapcliente", "Progressivo"},
        binder));
    left->addWidget(group(
        "GruppoCertificato",
        {"NomeFileCertificato", "PathFilesCertificati", "tmisnota", "Rumore", "Rumore1"}, binder));
    left->addStretch(1);
    layout->addLayout(left, 1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(
        group("GruppoDrone",
              {"tmarcadrone", "tmodellodrone", "tseriale", "tdiamin", "tdiaeliche", "tneliche",
               "tframedia", "tframespess", "tdiamax", "Sovrapp_eliche", "TperditeFrame"},
              binder));
    middle->addStretch(1);
    layout->addLayout(middle, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(group("GruppoBatteria",
                           {"tbatttype", "nvbatt", "tbattc", "tbattcmax", "batteryweight",
                            "tcapbattdrone", "tvbattdrone", "tspuntobattdrone"},
                           binder));
    right->addStretch(1);
    layout->addLayout(right, 1);
    retranslate();
}

// Each label's buddy is its editor, so a mnemonic in the caption moves focus to the field. The
// label is stored with the field name for retranslation. The box's object name doubles as its
// caption key.
QGroupBox* DataInputPage::group(const char* name, std::initializer_list<const char*> fields,
                                FieldBinder& binder) {
    auto* box = new QGroupBox(this);
    box->setObjectName(QLatin1String(name));
    auto* form = new QFormLayout(box);
    for (const char* field : fields) {
        auto* label = new QLabel(box);
        QWidget* edit = editor(field, binder, box);
        label->setBuddy(edit);
        form->addRow(label, edit);
        labels_.append({label, QLatin1String(field)});
    }
    groups_.append(box);
    return box;
}

void DataInputPage::retranslate() {
    for (QGroupBox* box : std::as_const(groups_)) {
        // For example, the box named "GruppoDrone" gets the title "Drone's data".
        box->setTitle(caption(box->objectName()));
    }
    retranslateLabels(labels_);
}

DetailPage::DetailPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet11"));
    auto* layout = new QVBoxLayout(this);
    // Grids on this page can be edited by double-click, by the edit key, or simply by typing.
    auto grid = [&](const char* name) {
        auto* view = new GridView(app.grids()[QLatin1String(name)], this);
        view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
        return view;
    };
    auto* title = new QLabel(this);
    // The title uses "BomDrone" as its caption key, which gives "Components".
    labels_.append({title, QStringLiteral("BomDrone")});
    layout->addWidget(title);
    // The components grid takes 3 parts of the height and the wiring row takes 2.
    layout->addWidget(grid("BomDrone"), 3);
    auto* wiring = new QHBoxLayout;
    // Each pair names a loss grid and the total field below it. Both totals are listed in
    // kReadOnly, so they cannot be typed in.
    for (const auto& [name, total] :
         {std::pair{"PerditeDrone", "rcab"}, std::pair{"PerditeDrone1", "rcab1"}}) {
        auto* column = new QVBoxLayout;
        column->addWidget(grid(name), 1);
        auto* form = new QFormLayout;
        auto* label = new QLabel(this);
        form->addRow(label, editor(total, binder, this));
        labels_.append({label, QLatin1String(total)});
        column->addLayout(form);
        wiring->addLayout(column, 1);
    }
    layout->addLayout(wiring, 2);
    retranslate();
}

void DetailPage::retranslate() {
    retranslateLabels(labels_);
}

PhotoPage::PhotoPage(app::Orchestrator& app, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName(QStringLiteral("TabSheet10"));
    cert::PhotoList& photos = app.certificates().photos();
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* titles = new QHBoxLayout;
    nameTitle_ = new QLabel(this);
    sizeTitle_ = new QLabel(this);
    titles->addWidget(nameTitle_, 3);
    titles->addWidget(sizeTitle_, 1);
    left->addLayout(titles);
    list_ = new GridView(app.grids()[QStringLiteral("ListaFoto")], this);
    // The list is never edited in place; changes go only through the actions.
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With ActionsContextMenu, the actions added to the list form its right-click menu.
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // With no current item, row() is -1; qMax turns that into 0, so the actions act on the first
    // row.
    auto row = [this] { return qMax(0, list_->currentIndex().row()); };
    // The load action takes no row; the others read the selection through row when they are
    // clicked, not when they are built.
    const std::pair<const char*, std::function<void()>> items[] = {
        {"MenuItem19", [&photos, row] { photos.MenuItem19Click(row()); }},
        {"MenuItem23", [&photos] { photos.MenuItem23Click(); }},
        {"MenuItem26", [&photos, row] { photos.MenuItem26Click(row()); }},
        {"MenuItem24", [&photos, row] { photos.MenuItem24Click(row()); }}};
    for (const auto& [name, handler] : items) {
        auto* action = new QAction(list_);
        action->setObjectName(QLatin1String(name));
        // With this as context, the connection ends when the page is destroyed.
        connect(action, &QAction::triggered, this, handler);
        list_->addAction(action);
        actions_.append({action, QLatin1String(name)});
    }
    // A double-click does the same as View, but on the clicked row rather than the current one.
    connect(list_, &QAbstractItemView::doubleClicked, this,
            [&photos](const QModelIndex& index) { photos.MenuItem19Click(index.row()); });
    left->addWidget(list_, 1);
    layout->addLayout(left, 1);
    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("Image4"));
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setMinimumSize(320, 240);
    preview_->installEventFilter(this);
    layout->addWidget(preview_, 2);
    // Every previewChanged redraws the preview; the direct call below shows whatever preview
    // exists at construction.
    connect(&photos, &cert::PhotoList::previewChanged, this, &PhotoPage::showPreview);
    showPreview();
    retranslate();
}

void PhotoPage::retranslate() {
    nameTitle_->setText(caption(QStringLiteral("NomeFile")));
    sizeTitle_->setText(caption(QStringLiteral("DimK")));
    for (const auto& [action, name] : std::as_const(actions_)) {
        action->setText(caption(name));
    }
}

// A null image clears the label. Otherwise the image is scaled to the label's present size with
// its aspect ratio kept: a 1600x1200 image in a 640x400 label is scaled by the smaller ratio, 1/3,
// to 533x400.
void PhotoPage::showPreview() {
    const QImage& image = app_.certificates().photos().preview();
    if (image.isNull()) {
        preview_->clear();
        return;
    }
    preview_->setPixmap(QPixmap::fromImage(image).scaled(preview_->size(), Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation));
}

void PhotoPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Scaling again from the source image on each resize means growing after a shrink loses no
    // sharpness.
    showPreview();
}

// Preview clicks go to Image4Click(). Returning the base result (false) lets the press continue on
// to the label.
bool PhotoPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == preview_ && event->type() == QEvent::MouseButtonPress) {
        app_.certificates().photos().Image4Click();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace velmora::ui

/*
 * Builds the settings group where the operator and the certifying company are typed and where the
 * report's two pictures are chosen. The constructor lays out one form: a bound line edit for each
 * text field, then, for each picture, a caption row over a full-width row built by pictureRow. The
 * field store's changed signal redraws a picture's folder line and preview unless its edit has
 * focus. choosePicture writes the chosen path into the field store rather than into the edit, and
 * showPicture resolves the stored text against the data folder before loading it. retranslate
 * depends on labels_ being filled in the same order as its caption list.
 */
#include "operatorgroup.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/orchestrator.h"
#include "render/picturefile.h"
#include "report/reportpictures.h"
#include "ui/fieldbinder.h"

namespace velmora::ui {

namespace {
// The operator's and the company's fields, in the order shown.
const char* const kTextFields[] = {
    "toperatore",        "tnomecertificatore",     "Tindirizzocertificatore",
    "tcapcertificatore", "Ttelefonocertificatore", "TMailCertificatore"};
// The fields the window caption and the status bar show.
const char* const kCaptionFields[] = {"toperatore", "tnomecertificatore", "Ttelefonocertificatore",
                                      "TMailCertificatore"};
// Each name gets a row from pictureRow, and their order matches the last two captions in
// retranslate.
const char* const kPictureFields[] = {"tlogo", "timmaginefiera"};
// The preview's fixed size; showPicture scales into 4 pixels less each way (92 by 46), which
// leaves room for the label's frame.
constexpr QSize kPreviewSize(96, 50);
}  // namespace

OperatorGroup::OperatorGroup(app::Orchestrator& app, FieldBinder& binder, QWidget* parent)
    : QGroupBox(parent), app_(app) {
    setObjectName(QStringLiteral("GruppoOperatore"));
    auto* form = new QFormLayout(this);
    // Appending each label as its row is added keeps labels_ in row order: six text fields, then
    // two pictures, giving eight labels for retranslate's eight captions.
    auto row = [this, form](QWidget* field) {
        auto* label = new QLabel(this);
        labels_.append(label);
        form->addRow(label, field);
    };
    for (const char* name : kTextFields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        binder.bind(edit);
        row(edit);
    }
    // Each name here must also be in kTextFields, because the edit is looked up among the children
    // created by the loop above.
    for (const char* name : kCaptionFields) {
        // The caption follows an edit once it is done, not at every key.
        auto* edit = findChild<QLineEdit*>(QLatin1String(name));
        connect(edit, &QLineEdit::editingFinished, &app_.settings(),
                &app::BenchSettings::showCertifier);
    }
    // A picture's caption over its row, which takes the group's whole width.
    for (const char* name : kPictureFields) {
        auto* label = new QLabel(this);
        labels_.append(label);
        // A lone widget in a form row spans both columns, so the caption stands above the
        // picture's row.
        form->addRow(label);
        form->addRow(pictureRow(name, binder));
    }
    // The signal fires for every field, so the handler keeps only the picture edits whose object
    // name matches. This also covers paths written by choosePicture and by any other writer of the
    // store.
    connect(&app_.fields(), &core::FieldStore::changed, this, [this](const QString& name) {
        // While the operator types, the preview waits for the edit's end.
        for (const PictureRow& r : std::as_const(pictures_)) {
            if (r.field->objectName() == name && !r.field->hasFocus()) {
                showPicture(r);
            }
        }
    });
    retranslate();
}

// r holds only widget pointers, so the copy kept in pictures_ and the copies captured by the
// lambdas below all point at the same three widgets.
QWidget* OperatorGroup::pictureRow(const char* name, FieldBinder& binder) {
    // The field with its button over the folder, the preview beside both.
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    auto* line = new QHBoxLayout;
    PictureRow r;
    r.field = new QLineEdit(box);
    r.field->setObjectName(QLatin1String(name));
    binder.bind(r.field);
    auto* choose = new QPushButton(box);
    // The child names derive from the field, for example "tlogoChoose", "tlogoFolder" and
    // "tlogoPreview".
    choose->setObjectName(QLatin1String(name) + QStringLiteral("Choose"));
    line->addWidget(r.field, 1);
    line->addWidget(choose);
    column->addLayout(line);
    // A long folder scrolls in its line rather than widening the tab.
    r.folder = new QLineEdit(box);
    r.folder->setObjectName(QLatin1String(name) + QStringLiteral("Folder"));
    r.folder->setReadOnly(true);
    r.folder->setFrame(false);
    column->addWidget(r.folder);
    row->addLayout(column, 1);
    r.preview = new QLabel(box);
    r.preview->setObjectName(QLatin1String(name) + QStringLiteral("Preview"));
    // The fixed size keeps the row's height the same whatever the picture is, or whatever message
    // replaces it.
    r.preview->setFixedSize(kPreviewSize);
    r.preview->setAlignment(Qt::AlignCenter);
    r.preview->setFrameShape(QFrame::StyledPanel);
    // Wrapping lets messages such as "Not a readable picture" fit in 96 pixels.
    r.preview->setWordWrap(true);
    row->addWidget(r.preview);
    pictures_.append(r);
    chooseButtons_.append(choose);
    connect(choose, &QPushButton::clicked, this, [this, r] { choosePicture(r); });
    // This shows the picture once typing ends, because the store's changed handler skips an edit
    // that has focus.
    connect(r.field, &QLineEdit::editingFinished, this, [this, r] { showPicture(r); });
    // The first preview comes from whatever text the binder has already put in the field.
    showPicture(r);
    return box;
}

// Relative picture names are resolved against this folder, both for the preview and for the
// dialog's start folder.
QString OperatorGroup::dataFolder() const {
    return app_.bench().CURRENTDIR;
}

void OperatorGroup::choosePicture(const PictureRow& row) {
    const QString current = report::picturePath(row.field->text(), dataFolder());
    // The dialog opens in the current picture's folder when that folder still exists; otherwise it
    // opens in the data folder.
    const QString start = current.isEmpty() || !QFileInfo(current).dir().exists()
                              ? dataFolder()
                              : QFileInfo(current).absolutePath();
    const auto chosen = app_.context().prompts.openFileNameIn(
        tr("Choose the picture"), start,
        tr("Pictures (*.jpg *.jpeg *.png *.bmp *.gif);;All files (*)"));
    // A cancelled dialog, or an empty choice, leaves the field unchanged.
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    const QFileInfo info(*chosen);
    // A picture in the data folder is kept by its name, as the default is.
    const bool inDataFolder =
        QDir(info.absolutePath()) == QDir(QFileInfo(dataFolder()).absoluteFilePath());
    const QString stored =
        inDataFolder ? info.fileName() : QDir::toNativeSeparators(info.absoluteFilePath());
    // Writing to the store rather than to the edit lets the store's changed signal update the
    // binder and redraw the preview, through the constructor's handler.
    app_.fields().setText(row.field->objectName(), stored);
}

void OperatorGroup::showPicture(const PictureRow& row) {
    const QString path = report::picturePath(row.field->text(), dataFolder());
    // Clearing the pixmap first means no earlier picture survives a branch that only sets text.
    row.preview->setPixmap(QPixmap());
    // An empty resolved path clears the folder line and shows "No picture".
    if (path.isEmpty()) {
        row.folder->clear();
        row.preview->setText(tr("No picture"));
        return;
    }
    row.folder->setText(
        tr("Folder: %1").arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    // Putting the cursor at the start shows the beginning of a long path; the tooltip holds all of
    // it.
    row.folder->setCursorPosition(0);
    row.folder->setToolTip(row.folder->text());
    const render::LoadedPicture picture = render::PictureFile::load(path);
    if (picture.image.isNull()) {
        // A null image means either the file is missing or it could not be read; the loader's own
        // reason goes into the tooltip.
        row.preview->setText(QFileInfo::exists(path) ? tr("Not a readable picture")
                                                     : tr("Not found"));
        row.preview->setToolTip(picture.problem);
        return;
    }
    row.preview->setToolTip(QDir::toNativeSeparators(path));
    // The scaling keeps the aspect ratio inside 92 by 46. For example, a 800×200 picture becomes
    // 92×23.
    row.preview->setPixmap(QPixmap::fromImage(picture.image.scaled(
        kPreviewSize - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void OperatorGroup::retranslate() {
    setTitle(tr("Operator"));
    // The order must match labels_: six text fields, then the logo and the fair picture.
    const QStringList captions{tr("Operator's name"), tr("Certifying company"),
                               tr("Address"),         tr("Postcode"),
                               tr("Phone"),           tr("Email"),
                               tr("Logo picture"),    tr("Fair picture")};
    for (int i = 0; i < labels_.size(); ++i) {
        labels_.at(i)->setText(captions.at(i));
    }
    for (QPushButton* button : std::as_const(chooseButtons_)) {
        button->setText(tr("Choose…"));
    }
    // Showing each picture again puts "No picture", "Folder:" and the error texts into the new
    // language.
    for (const PictureRow& r : std::as_const(pictures_)) {
        showPicture(r);
    }
}

}  // namespace velmora::ui

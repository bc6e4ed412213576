#pragma once

#include <QRect>
#include <QString>

#include "core/fieldstore.h"
#include "report/reportdocument.h"

namespace velmora::report {

// The certifier's pictures on page 1: the logo in the certifier block, beside
// the operator, and the fair picture beside the signature. Their files are
// named in the fields `tlogo` and `timmaginefiera`, a plain name standing for
// a file in the data folder.
struct FirstPagePictures {
    QString logo;   // the file's full path; empty: no logo
    QString image;  //
};

// A picture field's file: empty stays empty, a relative name is taken in
// `folder`; backslashes of a Windows path become slashes.
QString picturePath(const QString& fieldText, const QString& folder);
FirstPagePictures firstPagePictures(const core::FieldStore& fields, const QString& folder);

// The boxes the pictures fit into (1/600 inch).
QRect logoBox(int pageWidth);
QRect imageBox();

// The picture operations for page 1. Texts of `page` that would run into a
// picture's box are limited to end before it.
Page pictureOperations(const FirstPagePictures& pictures, int pageWidth, Page* page);

}  // namespace velmora::report

#include "screenshots.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QRegularExpression>
#include <QTabWidget>
#include <cstdio>

#include "core/language.h"
#include "ui/quietwindow.h"

namespace velmora::ui {

QSize parseWindowSize(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{3,5})x(\\d{3,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

int takeScreenshots(QuietWindow& quiet, const QString& folder, QSize size) {
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "velmora: cannot create the folder %s\n",
                     qPrintable(QDir::toNativeSeparators(folder)));
        return -1;
    }
    MainWindow& window = quiet.window();
    window.resize(size);
    window.show();
    if (QAction* example = window.action(QStringLiteral("MenuItem8"))) {
        example->trigger();
    }
    QTabWidget* tabs = window.tabs();
    int written = 0;
    for (int language : {0, 1}) {
        quiet.app().lingua(language);
        quiet.clearNotices();
        for (int page = 0; page < tabs->count(); ++page) {
            // A page the view keeps hidden shows with its tab, as it does
            // when the operator opens it from the View menu.
            const bool tabShown = tabs->isTabVisible(page);
            tabs->setTabVisible(page, true);
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            const QPixmap picture = window.grab();
            tabs->setTabVisible(page, tabShown);
            if (picture.size() != size) {
                std::fprintf(stderr, "velmora: on %s the window is %dx%d, not %dx%d\n",
                             qPrintable(tabs->widget(page)->objectName()), picture.width(),
                             picture.height(), size.width(), size.height());
            }
            const QString file = QDir(folder).filePath(QStringLiteral("%1x%2-%3-%4-%5.png")
                                                           .arg(size.width())
                                                           .arg(size.height())
                                                           .arg(core::Language::code(language))
                                                           .arg(page, 2, 10, QLatin1Char('0'))
                                                           .arg(tabs->widget(page)->objectName()));
            if (!picture.save(file, "PNG")) {
                std::fprintf(stderr, "velmora: cannot write %s\n",
                             qPrintable(QDir::toNativeSeparators(file)));
                return -1;
            }
            ++written;
        }
    }
    return written;
}

}  // namespace velmora::ui

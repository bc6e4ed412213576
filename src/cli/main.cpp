// velmora-cli: the bench without its window, for scripts and logging.
#include <QCoreApplication>
#include <QTextStream>

#include "app/ports.h"

namespace {

int usage(QTextStream& err) {
    err << "usage: velmora-cli ports\n"
           "  ports   list the serial ports of this system, one per line\n";
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-cli"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.value(0) == QLatin1String("ports")) {
        for (const QString& port : velmora::app::systemPortLister()()) {
            out << port << '\n';
        }
        out << velmora::app::simulatedPortName() << '\n';
        return 0;
    }
    return usage(err);
}

#include "runtimetexts.h"

#include <QCoreApplication>

#include "core/fieldstore.h"
#include "link/fieldnames.h"

namespace velmora::app {

namespace {
struct RunTimeText {
    const QString& field;
    const char* context;
    const char* source;
};

const RunTimeText kTexts[] = {
    {link::names::kLinkPanel, "velmora::app::Orchestrator", "CONNECT"},
    {link::names::kStatusLink, "velmora::app::LinkWatchdog", "LINK BREAKED"},
    {link::names::kStatusLink, "velmora::app::LinkWatchdog", "Velmora not found!"},
    {link::names::kStatusLink, "velmora::link::SerialLink", "Serial port opened 115200,8,2"},
    {link::names::kStatusLink, "velmora::link::SerialLink", "No serial port available"},
    {link::names::kStatusInfo, "velmora::link::SerialLink", "Error: serial port disconnected"},
};
}  // namespace

RunTimeTexts::RunTimeTexts(core::FieldStore& fields) : fields_(fields) {
    for (const RunTimeText& t : kTexts) {
        const QString before = QCoreApplication::translate(t.context, t.source);
        if (fields_.text(t.field) == before) {
            shown_.append({t.field, t.context, t.source, before});
        }
    }
}

void RunTimeTexts::retranslate() {
    for (const Shown& s : shown_) {
        if (fields_.text(s.field) == s.before) {
            fields_.setText(s.field, QCoreApplication::translate(s.context, s.source));
        }
    }
}

}  // namespace velmora::app

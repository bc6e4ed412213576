#include "runtimetexts.h"

#include <QCoreApplication>

#include "core/fieldstore.h"
#include "link/fieldnames.h"

namespace velmora::app {

namespace {
const QString kWindowCaption = QStringLiteral("FVelmora");

struct RunTimeText {
    const QString& field;
    const char* context;
    const char* source;
    bool leading = false;  // a figure follows the text
};

const RunTimeText kTexts[] = {
    {link::names::kLinkPanel, "velmora::app::Orchestrator", "CONNECT"},
    {link::names::kStatusLink, "velmora::app::LinkWatchdog", "LINK BREAKED"},
    {link::names::kStatusLink, "velmora::app::LinkWatchdog", "Velmora not found!"},
    {link::names::kStatusLink, "velmora::link::SerialLink", "Serial port opened 115200,8,2"},
    {link::names::kStatusLink, "velmora::link::SerialLink", "No serial port available"},
    {link::names::kStatusInfo, "velmora::link::SerialLink", "Error: serial port disconnected"},
    {link::names::kStatusLink, "velmora::runs::TestRun", "Autonomy: ", true},
    {kWindowCaption, "velmora::app::ExampleSet", "Velmora  User Interface"},
};
}  // namespace

RunTimeTexts::RunTimeTexts(core::FieldStore& fields) : fields_(fields) {
    for (const RunTimeText& t : kTexts) {
        const QString before = QCoreApplication::translate(t.context, t.source);
        const QString text = fields_.text(t.field);
        if (text == before || (t.leading && text.startsWith(before))) {
            shown_.append({t.field, t.context, t.source, text, text.mid(before.size())});
        }
    }
}

void RunTimeTexts::retranslate() {
    for (const Shown& s : shown_) {
        if (fields_.text(s.field) == s.before) {
            fields_.setText(s.field, QCoreApplication::translate(s.context, s.source) + s.figure);
        }
    }
}

}  // namespace velmora::app

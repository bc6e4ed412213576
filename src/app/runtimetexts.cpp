/*
 * Makes run-time texts follow a language switch. The constructor has to run while the old
 * catalogue is still installed: it translates each entry of the table with that catalogue and
 * keeps the entries whose field shows that text, either exactly or, for a leading text, at its
 * start. retranslate() is called after the new catalogue is installed. It rewrites only the fields
 * that still read exactly as they did when noted.
 */
#include "runtimetexts.h"

#include <QCoreApplication>

#include "core/fieldstore.h"
#include "link/fieldnames.h"

namespace velmora::app {

namespace {
const QString kWindowCaption = QStringLiteral("FVelmora");
const QString kQueueLabel = QStringLiteral("Label2");
const QString kHeadError = QStringLiteral("showerr2");

// One text that may be shown at run time. field refers to a name constant, and context and source
// are the pair that the translation is looked up by.
struct RunTimeText {
    const QString& field;
    const char* context;
    const char* source;
    bool leading = false;  // a figure follows the text
};

// A field can appear in several entries, one for each context and source that may write it. Only
// the entries whose current translation the field shows are kept.
const RunTimeText kTexts[] = {
    {link::names::kLinkPanel, "velmora::app::Orchestrator", "CONNECT"},
    {link::names::kStatusLink, "velmora::app::LinkWatchdog", "LINK BREAKED"},
    {link::names::kStatusLink, "velmora::app::LinkWatchdog", "Velmora not found!"},
    {link::names::kStatusLink, "velmora::link::SerialLink", "Serial port opened 115200,8,2"},
    {link::names::kStatusLink, "velmora::link::SerialLink", "No serial port available"},
    {link::names::kStatusInfo, "velmora::link::SerialLink", "Error: serial port disconnected"},
    {link::names::kStatusLink, "velmora::link::SerialLink", "Serial port closed"},
    {link::names::kStatusInfo, "velmora::app::LinkWatchdog", "Closing the serial port!"},
    {link::names::kStatusLink, "velmora::app::LinkWatchdog", "Interface disconnected"},
    {link::names::kStatusLink, "velmora::app::LinkWatchdog", "Measure head cable disconnected"},
    {link::names::kStatusLink, "velmora::app::LinkWatchdog",
     "The port brings data but no valid frames"},
    {link::names::kStatusLink, "velmora::link::ReceiveLoop", "Measure head cable disconnected"},
    {link::names::kLinkPanel, "velmora::app::LinkControls", "Link stopped"},
    {link::names::kLinkPanel, "velmora::link::ReceiveLoop", "Error ", true},
    {kQueueLabel, "velmora::link::ReceiveLoop", "Queue:", true},
    {link::names::kStatusLink, "velmora::link::QtSerialDevice", "The port does not exist"},
    {link::names::kStatusLink, "velmora::link::QtSerialDevice",
     "The port is in use or not permitted"},
    {link::names::kStatusLink, "velmora::link::QtSerialDevice", "The port is already open"},
    {link::names::kStatusLink, "velmora::link::QtSerialDevice", "The port is no longer available"},
    {kHeadError, "velmora::app::FrameInterpreter", "Accelerometer error"},
    {kHeadError, "velmora::app::FrameInterpreter", "Load cells error"},
    {link::names::kStatusLink, "velmora::runs::TestRun", "Autonomy: ", true},
    {kWindowCaption, "velmora::app::ExampleSet", "Velmora  User Interface"},
};
}  // namespace

RunTimeTexts::RunTimeTexts(core::FieldStore& fields) : fields_(fields) {
    for (const RunTimeText& t : kTexts) {
        // Translated with the catalogue installed now, so this gives the old language's reading.
        const QString before = QCoreApplication::translate(t.context, t.source);
        const QString text = fields_.text(t.field);
        if (text == before || (t.leading && text.startsWith(before))) {
            // For a leading text, the rest is the figure. Example: "Queue:12" keeps "12", and an
            // exact match keeps an empty figure.
            shown_.append({t.field, t.context, t.source, text, text.mid(before.size())});
        }
    }
}

void RunTimeTexts::retranslate() {
    for (const Shown& s : shown_) {
        // The whole old text is compared, figure included. So a queue label rewritten since with
        // another count is skipped.
        if (fields_.text(s.field) == s.before) {
            fields_.setText(s.field, QCoreApplication::translate(s.context, s.source) + s.figure);
        }
    }
}

}  // namespace velmora::app

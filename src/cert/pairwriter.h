#pragma once

#include <QString>
#include <functional>

namespace velmora::cert {

// Writes one file; false with the reason in *error.
using FileWriter = std::function<bool(const QString& path, QString* error)>;

// A certificate's pair of files (summary and table) is replaced so that a
// stop at any moment, the process killed included, leaves a whole pair for
// the next load: the old one or the new one, never one file of each.
//
// The protocol, beside the summary NAME.vmr and the table NAME.vmt:
//   1. the new summary is written whole to the hidden .NAME.vmr.new;
//   2. the new table is written whole to the hidden .NAME.vmt.new. From here
//      the new pair counts as saved: the table's temporary is written last, so
//      its presence says that both new files are complete;
//   3. .NAME.vmr.new replaces NAME.vmr, and 4. .NAME.vmt.new replaces
//      NAME.vmt, each in one rename that replaces the old file (the main name
//      is never missing on the way).
// recoverPair reads that state from the hidden files: with .NAME.vmt.new
// present it finishes steps 3 and 4; with only .NAME.vmr.new present the save
// had not reached step 2 and the old pair stands. The program's earlier writer
// kept the old files as .NAME.vmr.old and .NAME.vmt.old while it renamed;
// those are recovered too: with .NAME.vmr.new still present its save had not
// finished and the old files go back in place, otherwise its new pair was
// already in place and the old copies go. A leftover is deleted only when the
// main file it stood for is in place; a new summary whose pair has no old
// files at all is put in place rather than lost. A temporary the writers left
// half-written (.NAME.vmr.new.XXXXXX) is removed.

// The steps of a replacement, in order.
enum class PairStep {
    Recovered,       // the leftovers of an earlier replacement were recovered
    SummaryWritten,  // step 1
    TableWritten,    // step 2: the new pair is saved
    SummaryInPlace,  // step 3
    TableInPlace,    // step 4: the replacement is complete
};
// Called after each step; false stops the replacement right there, as if the
// process had died, with nothing cleaned up (used to test the recovery).
using PairStepHook = std::function<bool(PairStep step)>;

// Replaces the pair by the protocol above, starting with recoverPair. False
// with the reason in *error when it did not end: on a failure before step 2
// the old pair stays and the new temporaries are removed; a failure after it
// (a file that cannot be moved) leaves the new pair under the hidden names,
// to be put in place by the next recovery, and sets *newPairWaiting.
bool replacePair(const QString& summaryPath, const QString& tablePath,
                 const FileWriter& writeSummary, const FileWriter& writeTable, QString* error,
                 const PairStepHook& afterStep = {}, bool* newPairWaiting = nullptr);

// Puts the pair of an interrupted replacement in order (see above). Called by
// every load of a pair before it reads, and by replacePair before it writes.
// True when nothing was left or all was put in order; false with the reason
// in *error when a file could not be moved (the leftovers stay for the next
// try). Running it again after a stop half-way is safe.
bool recoverPair(const QString& summaryPath, const QString& tablePath, QString* error = nullptr);

// Removes a pair with every hidden file a replacement of it may have left, so
// nothing of it comes back at the next recovery.
void removePair(const QString& summaryPath, const QString& tablePath);

}  // namespace velmora::cert

/*
 * Splits a byte stream into bracketed commands, keeping the partial command and whether a "[" is
 * open between calls, so a command split across feeds still comes out whole.
 */
#include "sim/commandparser.h"

namespace velmora::sim {

QList<QByteArray> CommandParser::feed(const QByteArray& bytes) {
    QList<QByteArray> commands;
    for (char c : bytes) {
        if (c == '[') {
            inside_ = true;
            pending_.clear();
        } else if (!inside_) {
            continue;
        } else if (c == ']') {
            commands << pending_;
            pending_.clear();
            inside_ = false;
        } else if (pending_.size() < kMaxCommandLength) {
            pending_ += c;
        } else {
            inside_ = false;  // far too long: noise, not a command
            pending_.clear();
        }
    }
    return commands;
}

}  // namespace velmora::sim

#pragma once

#include <QByteArray>
#include <QList>

namespace velmora::sim {

// Cuts the PC's byte stream into commands. A command is the text between "["
// and "]" (brackets excluded); it may arrive in pieces or several at once.
// Bytes outside brackets are line noise and dropped; a "[" inside an
// unfinished command starts over.
class CommandParser {
  public:
    // Longest command the head accepts (the memory write is 101 characters).
    static constexpr int kMaxCommandLength = 128;

    // Feeds bytes and returns the commands they complete, in order.
    QList<QByteArray> feed(const QByteArray& bytes);

  private:
    QByteArray pending_;
    bool inside_ = false;
};

}  // namespace velmora::sim

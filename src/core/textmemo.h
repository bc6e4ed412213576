#pragma once

#include <QObject>
#include <QStringList>

namespace velmora::core {

// A memo of text lines: the trace memo of the engineering view and the
// operator logbook. Long traces are capped so a day of streaming stays small:
// only the last maxLines lines are kept, and a line longer than maxLineLength
// characters keeps its beginning and says how long it was (0: no limit).
class TextMemo : public QObject {
    Q_OBJECT
  public:
    explicit TextMemo(int maxLines = 0, int maxLineLength = 0, QObject* parent = nullptr)
        : QObject(parent), maxLines_(maxLines), maxLineLength_(maxLineLength) {}

    const QStringList& lines() const { return lines_; }
    QString text() const { return lines_.join(QLatin1Char('\n')); }
    void append(const QString& line);
    void setLines(const QStringList& lines);
    void clear();

  signals:
    void lineAppended(const QString& line);
    void reset();

  private:
    int maxLines_;
    int maxLineLength_;
    QStringList lines_;
};

}  // namespace velmora::core

#pragma once

#include <QString>
#include <memory>

namespace velmora::files {

// An INI file as the bench keeps its settings: sections and keys compared
// without regard to case, "key=value" lines, sections and keys written in the
// order they are set, no byte-order mark. Values are texts; numbers are read
// by the caller.
class IniFile {
  public:
    IniFile();
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    // Parses the file; false, with the reason in error(), when it is missing,
    // not a regular file, far too large or cannot be read.
    bool load(const QString& path);
    bool loadText(const QByteArray& text);
    // Writes to a temporary file and replaces the old one only when complete;
    // refuses a path that holds a folder, device or pipe. On failure returns
    // false with the reason in error().
    bool save(const QString& path);
    QByteArray text() const;
    const QString& error() const { return error_; }

    bool contains(const QString& section, const QString& key) const;
    QString value(const QString& section, const QString& key, const QString& fallback) const;
    // An integer key; absent or not a whole number gives the fallback.
    int integer(const QString& section, const QString& key, int fallback) const;
    void setValue(const QString& section, const QString& key, const QString& value);

  private:
    struct Data;
    std::unique_ptr<Data> data_;
    QString error_;
};

}  // namespace velmora::files

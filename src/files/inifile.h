#pragma once

#include <QString>
#include <memory>

#include "core/textencoding.h"

namespace velmora::files {

// An INI file as the bench keeps its settings: sections and keys compared
// without regard to case, "key=value" lines, sections and keys written in the
// order they are set. Values are texts; numbers are read by the caller.
// A file is read in the encoding its bytes show (UTF-8, or Windows-1252 for
// one made on a Windows machine) and saved in the encoding it was read in; a
// new object saves UTF-8 without a byte-order mark.
class IniFile {
  public:
    IniFile();
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    // Parses the file; false, with the reason in error(), when it is missing,
    // not a regular file, far too large or cannot be read.
    bool load(const QString& path);
    // Parses a file's bytes and takes their encoding.
    bool loadText(const QByteArray& bytes);
    // Writes to a temporary file and replaces the old one only when complete;
    // refuses a path that holds a folder, device or pipe. On failure returns
    // false with the reason in error().
    bool save(const QString& path);
    // The same, with the reason also in *error.
    bool save(const QString& path, QString* error);
    // The contents as UTF-8 text, whatever the encoding of the file.
    QByteArray text() const;
    // The encoding save() writes: the one read, or the one set.
    core::TextEncoding encoding() const { return encoding_; }
    void setEncoding(core::TextEncoding encoding) { encoding_ = encoding; }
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
    core::TextEncoding encoding_ = core::TextEncoding::Utf8;
};

}  // namespace velmora::files

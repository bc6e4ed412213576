#include "inifile.h"

#include <QStringEncoder>

#include "files/fileaccess.h"

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace velmora::files {

struct IniFile::Data {
    // The case-insensitive flavour, multi-line values off, no repeated keys.
    CSimpleIniA ini{/*a_bIsUtf8=*/true, /*a_bMultiKey=*/false, /*a_bMultiLine=*/false};
};

namespace {

// A section or key name as the UTF-8 text SimpleIni compares. The names the
// program asks for are short: those are encoded into a buffer of their own
// rather than a new array.
class Utf8Name {
  public:
    explicit Utf8Name(const QString& name) {
        QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        if (utf8.requiredSpace(name.size()) < qsizetype(sizeof buffer_)) {
            *utf8.appendToBuffer(buffer_, name) = '\0';
            text_ = buffer_;
        } else {
            spill_ = name.toUtf8();
            text_ = spill_.constData();
        }
    }
    Utf8Name(const Utf8Name&) = delete;
    Utf8Name& operator=(const Utf8Name&) = delete;
    const char* get() const { return text_; }

  private:
    char buffer_[96];
    QByteArray spill_;
    const char* text_ = nullptr;
};

}  // namespace

IniFile::IniFile() : data_(std::make_unique<Data>()) {
    data_->ini.SetSpaces(false);
}

IniFile::~IniFile() = default;

bool IniFile::load(const QString& path) {
    // Settings and summaries take a few kilobytes; anything near this size is
    // not one of them.
    constexpr qint64 kLargest = 8 * 1024 * 1024;
    QByteArray bytes;
    if (!readWholeFile(path, kLargest, &bytes, &error_)) {
        return false;
    }
    return loadText(bytes);
}

bool IniFile::loadText(const QByteArray& bytes) {
    const core::DecodedText decoded = core::decodeText(bytes);
    const QByteArray text = decoded.text.toUtf8();
    encoding_ = decoded.encoding;
    data_->ini.Reset();
    const SI_Error result = data_->ini.LoadData(text.constData(), size_t(text.size()));
    if (result < 0) {
        error_ = QStringLiteral("not a readable INI text");
        return false;
    }
    return true;
}

QByteArray IniFile::text() const {
    std::string out;
    data_->ini.Save(out, /*a_bAddSignature=*/false);
    return QByteArray::fromStdString(out);
}

bool IniFile::save(const QString& path, QString* error) {
    if (save(path)) {
        return true;
    }
    if (error != nullptr) {
        *error = error_;
    }
    return false;
}

bool IniFile::save(const QString& path) {
    return writeWholeFile(path, core::encodeText(QString::fromUtf8(text()), encoding_), &error_);
}

bool IniFile::contains(const QString& section, const QString& key) const {
    return data_->ini.GetValue(Utf8Name(section).get(), Utf8Name(key).get(), nullptr) != nullptr;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const {
    const char* v = data_->ini.GetValue(Utf8Name(section).get(), Utf8Name(key).get(), nullptr);
    return v == nullptr ? fallback : QString::fromUtf8(v);
}

int IniFile::integer(const QString& section, const QString& key, int fallback) const {
    bool ok = false;
    const int v = value(section, key, QString()).trimmed().toInt(&ok);
    return ok ? v : fallback;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    // Texts stay on one line.
    QString single = value;
    single.replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));
    data_->ini.SetValue(section.toUtf8().constData(), key.toUtf8().constData(),
                        single.toUtf8().constData());
}

}  // namespace velmora::files

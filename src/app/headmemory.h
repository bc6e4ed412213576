#pragma once

#include <QObject>
#include <functional>

#include "app/appcontext.h"
#include "link/frameparser.h"

namespace velmora::app {

// The head's parameter memory on the PC side: the grid ParamTesta (word as
// hex and as signed decimal), the step that applies it to the bench state, a
// received memory frame with the head's identity and equipment, the write
// and the check of its echo.
class HeadMemory : public QObject {
    Q_OBJECT
  public:
    explicit HeadMemory(AppContext& ctx, QObject* parent = nullptr);

    // Applies the bench parameters (set by the orchestrator).
    std::function<void()> SetConfig;

    // Rewrites the hex column and applies rows 1 to 21 to the bench state.
    void TestaParametriMisure();
    // A memory frame whose checksum word is right (L).
    void memoryFrame(const QString& frame, const link::MemoryFrame& memory);
    // The head's echo after a write (l).
    void echoFrame(const QString& frame, const link::MemoryFrame& memory);
    // Scrivi: writes the grid to the head.
    void ScriviTestaClick();
    // The write command for the grid as it stands: "[s" + 24 words + sum + "]".
    QString writeCommand() const;

    static const QStringList& headTypes();
    // The head line of the status bar: type, serial, firmware and date.
    QString headLine() const;

  private:
    double value(int row) const;
    qint32 wholeValue(int row) const;
    void applyIdentity(const link::HeadIdentityText& id);
    void applyEquipment(const std::array<bool, 12>& fitted);
    void apply(int row);

    AppContext& ctx_;
};

}  // namespace velmora::app

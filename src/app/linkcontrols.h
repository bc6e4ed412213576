#pragma once

#include <QObject>
#include <functional>

#include "app/appcontext.h"

namespace velmora::app {

// The operator's controls of the bench link: the port selector, the link
// panel and check box, the Link menu, the power relay, the run modes, the
// streaming and demo toggles, and the local zeroing actions of the Misura menu.
class LinkControls : public QObject {
    Q_OBJECT
  public:
    explicit LinkControls(AppContext& ctx, QObject* parent = nullptr);

    // True when a head answers; otherwise shows the not-connected notice.
    bool TestConnesso();
    // An operator's command that needs the head's answer (menu items, the
    // head and calibration tabs' buttons): run only while a head answers,
    // otherwise the not-connected notice says why nothing happens. A closed
    // port counts as no head, however recently one answered.
    void withHead(const std::function<void()>& command);

    // The port selector: a new item chosen, or a port name typed and confirmed.
    void SerialChannelChange();
    void SerialChannelClick();
    // The link panel, menu Link > Connect (F2, Ctrl+O) and window activation.
    void LFrequenzaRxClick();
    void MenuItem31Click() { LFrequenzaRxClick(); }
    // The link check box and its label. byOperator: the operator changed the
    // box (it had the focus); changes made by the program do nothing here.
    void link1Change(bool byOperator);
    void LLINKClick(bool byOperator);
    // Link > Close link (Shift+F11).
    void clinkClick();

    // The drone power relay; check asks the operator before switching on.
    void ReleBanco(bool on, bool check);
    void PowerClick();
    void MenuPowerClick();
    void Button2Click();
    bool relayOn() const;

    // Run modes.
    void Runmodo00();
    void MenuItem45Click();
    void MenuItem46Click();
    void MenuItem47Click();
    // Streaming (Link > Data, Ctrl+D) and demo toggles.
    void MenuItem27Click();
    void MenuItem33Click();

    // Local zeroing: Misura > Azzera offset (Ctrl+A), Azzera corrente, Centra bolla.
    void ConnexClick();
    void MenuItem7Click();
    void MenuItem29Click();

    // Asks the head for its identity and parameter memory.
    void FirmwareClick();

    // The name of the in-program simulated head, when the program offers one.
    void setSimulatedPort(const QString& name);

  private:
    void openChosen(const QString& name);

    AppContext& ctx_;
    QString simulatedPort_;
};

}  // namespace velmora::app

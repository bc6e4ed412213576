#pragma once

#include <QString>
#include <QStringList>

namespace velmora::sim {

class SimulatedHead;

// Text commands of the person running the simulated head, one per line:
//   weight G        drone of G grams on the head (0 takes it off)
//   load G          known mass of G grams on the head (0 takes it off)
//   centre X Y      where the loads stand, fractions of the cell radius
//   throttle T      throttle 0 to 1
//   profile S:T,... throttle T at S seconds, straight lines between; "repeat" at the end loops
//   relay on|off    drone supply relay
//   tilt R P        roll and pitch of the head, degrees
//   supply MV       the head's own supply, mV (5000 or less is USB only)
//   rate N          measurement frames per second
//   rate line       as many as a line of 115200 baud carries
//   sent            the measurement frames sent so far: "sent M=.. N=.. A=.."
//   silent on|off   send nothing at all
//   damage N        spoil the next N measurement frames
//   event [P]       send a head event frame (propeller text P, default 1)
//   message TEXT    send a message frame
//   identity        send an identity frame
//   status          show the model's true values
//   quit            end the program
class OperatorConsole {
  public:
    explicit OperatorConsole(SimulatedHead& head) : head_(head) {}

    // Runs one line and returns the reply: "ok", "error: ..." or the status.
    QString execute(const QString& line);
    bool quitRequested() const { return quit_; }
    static QString help();

  private:
    QString status() const;
    QString framesSent() const;
    QString setProfile(const QStringList& words);

    SimulatedHead& head_;
    bool quit_ = false;
};

}  // namespace velmora::sim

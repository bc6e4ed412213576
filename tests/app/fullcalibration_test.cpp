// A whole calibration of load cell 1 against the simulated head: two known
// weights over the cell, "Conferma", "Salva" to the head, the memory read
// back, and the cell then weighs what is placed on it.
#include "simfixture.h"

namespace velmora::app {
namespace {

class FullCalibrationTest : public SimulatedBench {
  protected:
    void SetUp() override { app.lingua(1); }
    // Runs long enough for the sample filter to settle on the new load.
    void settle() { run(6000); }
};

TEST_F(FullCalibrationTest, CellOneWeighsWhatIsPlacedOnItAfterCalibration) {
    // The cell's converter has drifted from what the head's memory says.
    sim::SensorTruth truth = head->model().sensors();
    truth.gramsPerCount[0] *= 1.25;
    head->model().setSensors(truth);
    app.Timer3Timer();
    run(1000);
    ASSERT_TRUE(app.linkState().TESTALETTA);
    app.fields().setText(QStringLiteral("PageControl1"), QStringLiteral("TabCalibrazione"));
    app.fields().setText(QStringLiteral("tpesov15"), QStringLiteral("0"));
    app.fields().setText(QStringLiteral("tpesov25"), QStringLiteral("1000"));
    app.fields().setText(QStringLiteral("tpesobraccetto"), QStringLiteral("0"));
    head->model().setLoadCentre(0, 1);  // weights hang over cell 1

    settle();
    app.calibration().firstAcquisition(calib::Channel::Sensor1);
    head->model().setPlacedLoad(1000 * 1.021);  // a share of the load goes through the frame
    settle();
    app.calibration().secondAcquisition(calib::Channel::Sensor1);
    app.calibration().confirm(calib::Channel::Sensor1);
    app.calibration().SalvaCalibrazioneClick();
    run(1000);

    // Another session reads the memory back from the head.
    app.grids()[QStringLiteral("ParamTesta")].setCell(2, 4, QStringLiteral("1"));
    app.linkControls().FirmwareClick();
    run(1000);
    const double zero = app.bench().OFFSTRAIN1;
    EXPECT_NEAR(app.bench().F1, 1000, 15);
    head->model().setPlacedLoad(500 * 1.021);
    settle();
    EXPECT_NEAR(app.bench().F1, 500, 15);
    head->model().setPlacedLoad(0);
    settle();
    EXPECT_NEAR(app.bench().F1, 0, 15);
    EXPECT_EQ(app.bench().OFFSTRAIN1, zero);
}

}  // namespace
}  // namespace velmora::app

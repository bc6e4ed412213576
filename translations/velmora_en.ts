<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BenchConfig</name>
    <message>
        <source>Error: configuration file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder is </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Headings</name>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drone V. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch [degree]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll [degree]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D.X load </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D.Y load </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D. XY load </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction [degree]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z load </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z thrust </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spec.power std </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VM Index std </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head voltage </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head current </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head power </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max drone weight </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add resistance [mOhm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure loss [W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VM influence [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atmospheric pressure </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air humidity [%] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise [db] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air density </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variation thrust witth standard air density 1.225 kg/m3 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variation VMI with standard air density 1.225 kg/m3 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hortogonal load on the strain gage </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset hortogonal load </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load - offset </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Z </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load XY </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strain gage tilt [°]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spring&apos;s deformation [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical movement [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spring&apos;s load </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizzontal load on the head </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage [mV]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current [mA]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VM Index [gf/W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X load [gf]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y load [gf]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z load [gf]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery V. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S.power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spec.power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <comment>analysis results</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::app::FrameInterpreter</name>
    <message>
        <source>Message from head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level zeroed on the measure head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head event table full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows: further events go to the trace only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::app::HeadMemory</name>
    <message>
        <source>Data imported from head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data save on head ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::app::LinkControls</name>
    <message>
        <source>Head not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not valid operation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: drone supply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In case of fault the propellers could move alone, work at least 3 meter from the drone: do you continue? </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::app::LinkWatchdog</name>
    <message>
        <source>LINK BREAKED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port brings data but no valid frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong device or wrong speed?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::app::Orchestrator</name>
    <message>
        <source>Measures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bench voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bench current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drone voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drone current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spec.power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the test before quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving log file error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you to have worked with me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>have a nice day :)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving configuration file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving configuration file error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurazione Velmora (*.ini);;Tutti i files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save data table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora table (*.vmt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server connection error </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::app::WaitingPanel</name>
    <message>
        <source>Too many notices from the head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older notices dropped: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::calib::ConnectionLosses</name>
    <message>
        <source>is not a valid number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current must be &gt; 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::calib::Zeroing</name>
    <message>
        <source>Zeroing not possible during the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the drone from the head of measure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::link::SerialLink</name>
    <message>
        <source>Serial port opened 115200,8,2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: serial port disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::measure::ValueChecks</name>
    <message>
        <source>Allarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure head overload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrust too high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load cell overload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overload drone weigth</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::runs::TestRun</name>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before to begin, put and center the drone on the head and capture the weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weigh of drone = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weigh &lt; 50 gr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic setting of the filter at 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History table full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows: the test goes on, no more rows are added</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::AboutPanel</name>
    <message>
        <source>Test bench for multirotor drones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora bench support
support@velmora.example
Click anywhere on this panel to close it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>given with --data-dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the start folder holds Velmora.ini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run from its build folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the user&apos;s data folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data folder: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::AdcPage</name>
    <message>
        <source>F1+F2+F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset f1+f2+f3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset f4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight on the head </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resulting weight [g] </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::AnalysisPage</name>
    <message>
        <source>Drone weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Wh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity mAh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean power W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hovering samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMIs error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max thrust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max payload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/P standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toll. Hovering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::CalibrationPage</name>
    <message>
        <source>Load cell 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load cell 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load cell 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower strain gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level zeroing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current 1 [mA]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight 1 [g]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current 2 [mA]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage [mV]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight 2 [g]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm weight [g]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present n0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New n0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistive losses of the connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error recovery </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight on the head </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known weight [gr]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::HeadPage</name>
    <message>
        <source>Raw values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head parameter memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head type list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::HistoryPage</name>
    <message>
        <source>Delete row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autonomy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drone weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air temp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save head events</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::HomePage</name>
    <message>
        <source>Drone weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drone weight [gr]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::LiveCharts</name>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::MainWindow</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All measures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Zeroing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Zeroing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero forces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measures table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meas.details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head of measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset zeroing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeroing with drone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set drones weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulated head console...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save data table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send file to server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::SettingsPage</name>
    <message>
        <source>Units of measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VM index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imper.brit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>American</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradients and alarms </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hov. range gr</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::SimulatorConsole</name>
    <message>
        <source>Simulated head</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::TextPage</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::server::CertificateUpload</name>
    <message>
        <source>Answer from server: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save data on the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent to server summary file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent to server table file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture not sent because too large %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimention: %1 Kbyte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture sended %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::server::ServerClient</name>
    <message>
        <source>File: %1 not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::server::ServerLink</name>
    <message>
        <source>No keychain service: the password is kept for this session only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No server address: the program works offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the address of the server in the settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No password for the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type it in the settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the new release of the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection to the server, enabled certifications!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection to the server, user enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before save insert the customer name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send file to server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora certificate (*.vlb);;Static data (*.vl1);;Test table (*.vl2);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer from server: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::ServerGroup</name>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept in the keychain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept for this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address must start with http:// or https:// and name a host; the program stays offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server address (URL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty: offline, e.g. http://127.0.0.1:8080</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

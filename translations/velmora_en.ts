<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</context>
<context>
    <name>velmora::ui::HomePage</name>
    <message>
        <source>Live measures</source>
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
        <source>Pause</source>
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
</context>
<context>
    <name>velmora::ui::TextPage</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BenchConfig</name>
    <message>
        <source>Error: configuration file %1  not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: configuration file %1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not saved: the file could not be read (%2), so the settings in it would be lost. Make the file readable and read it again (File &gt; Leggi cfg), or move it aside, then save.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompareExport</name>
    <message>
        <source>Thrust [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrust against power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrust against current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efficiency against thrust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efficiency [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrust against time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 difference [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison of tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot draw the comparison</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompareFigures</name>
    <message>
        <source>Maximum thrust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hovering power</source>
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
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrust/weight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>%1 holds none of the keys of a summary file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate %1 has no table file %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a table file</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n row(s): too few for the analysis</source>
        <translation>
            <numerusform>%1 holds %n row: too few for the analysis</numerusform>
            <numerusform>%1 holds %n rows: too few for the analysis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) without a number left out of the curves</source>
        <translation>
            <numerusform>%n row without a number left out of the curves</numerusform>
            <numerusform>%n rows without a number left out of the curves</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportTexts</name>
    <message>
        <source>Comparison of tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (reference)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis figures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>%1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large for this kind of file (more than %2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists and is not a regular file; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Headings</name>
    <message>
        <source>Offset straingage 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset straingage 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset straingage 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K straingage 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K straingage 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K straingage 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum strain gage strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum drone&apos;s weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head resistance [mOhm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current n0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K straingauge 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset straingauge 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance before head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance after head</source>
        <translation type="unfinished"></translation>
    </message>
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
        <translation>Variation thrust with standard air density 1.225 kg/m3 </translation>
    </message>
    <message>
        <source>Variation VMI with standard air density 1.225 kg/m3 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hortogonal load on the strain gage </source>
        <translation>Orthogonal load on the strain gage </translation>
    </message>
    <message>
        <source>Offset hortogonal load </source>
        <translation>Offset orthogonal load </translation>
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
        <translation>Horizontal load on the head </translation>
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
        <source>VM Index [mN/W]</source>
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
    <message>
        <source>Cut-off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot draw the report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Picture not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a readable picture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be made into a PNG picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Test certificate through Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificator data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drone&apos;s data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drone weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time and hour</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Test time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment condictions</source>
        <translation>Environment conditions</translation>
    </message>
    <message>
        <source>Temperature </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umidity</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Air density </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Std air density variation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General test condiction</source>
        <translation>General test conditions</translation>
    </message>
    <message>
        <source>Samples number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hovering samples number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hovering tollerance</source>
        <translation>Hovering tolerance</translation>
    </message>
    <message>
        <source>Electrical measures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium power</source>
        <translation>Mean power</translation>
    </message>
    <message>
        <source>Medium voltage</source>
        <translation>Mean voltage</translation>
    </message>
    <message>
        <source>Medium current</source>
        <translation>Mean current</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Velmora index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMIs error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio thrust/weigth</source>
        <translation>Ratio thrust/weight</translation>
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
        <source>Operator sign</source>
        <translation>Operator&apos;s signature</translation>
    </message>
    <message>
        <source>Measurements table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength Y</source>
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
        <source>Spec.Power</source>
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
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportDialogs</name>
    <message>
        <source>Add the result charts page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultCharts</name>
    <message>
        <source>Time [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage </source>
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
        <source>Blue -&gt; Thrust </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  / Red -&gt; Load </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue -&gt; VMI </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  / Red -&gt; VMIs </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableFile</name>
    <message>
        <source>%1, line 3: the row count &quot;%2&quot; is not a whole number from 0 to %3; the table was not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 announces %2 rows on line 3 but holds %3; the rows present were read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large for a table file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>Certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drone make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drone model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propellers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propeller diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drone weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator&apos;s note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test duration (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy (Wh)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity (mAh)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean voltage (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean current (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean power (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard index IVMs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum thrust (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum payload (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrust to weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thrust to weight, standard air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer, drone, serial, bench, operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bench</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the chosen ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed report (PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form has expired: log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong user or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a certificate number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose at most %1 certificates to compare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no certificate %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose at least two certificates to compare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the certificates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::app::Appearance</name>
    <message>
        <source>Text colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editable fields colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-editable fields colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descriptions colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::app::ExampleSet</name>
    <message>
        <source>End the test before loading the example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The example values would mix with the test&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drone data already entered will be replaced by the example&apos;s. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora  User Interface</source>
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
    <message>
        <source>Accelerometer error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load cells error</source>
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
        <source>Link stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the drone&apos;s supply on? In case of fault the propellers could move by themselves: stay at least 3 metres from the drone.</source>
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
    <message>
        <source>Closing the serial port!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure head cable disconnected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::app::Orchestrator</name>
    <message>
        <source>Waiting for the work in progress to end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting the CSV data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the data table</source>
        <translation type="unfinished"></translation>
    </message>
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
    <message>
        <source>Configuration saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::app::SafetyCutOff</name>
    <message>
        <source>Cut-off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frames before a cut-off are a whole number from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cut-off settings cannot be changed while a test runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drone supply cut off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledge the cut-off on the red banner first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMERGENCY STOP: the drone&apos;s supply is off until you acknowledge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thrust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>head overload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRONE SUPPLY CUT OFF: %1 %2, limit %3. It stays off until you acknowledge.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::app::UnsavedWork</name>
    <message>
        <source>The recovery copy of the test could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test and certificate data changed since they were last saved or loaded. Save them first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved test found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program ended on %1 without saving a test (certificate &quot;%2&quot;). Restore it? No discards it.</source>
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
    <name>velmora::calib::Calibration</name>
    <message>
        <source>Calibration not possible: the acquisition or the voltage is 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration not possible: the two acquisitions or the two weights are equal</source>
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
        <source>Remove the drone from the head of measure. Zero the measures now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::cert::CertificateGrids</name>
    <message>
        <source>Components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <comment>components row 1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor</source>
        <comment>components row 2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propeller</source>
        <comment>components row 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC</source>
        <comment>components row 4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imu</source>
        <comment>components row 5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>components row 6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM</source>
        <comment>components row 7</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver</source>
        <comment>components row 8</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX radio</source>
        <comment>components row 9</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R [ohm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor plugs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery plugs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::cert::CertificateNames</name>
    <message>
        <source>the name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name contains &quot;..&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name contains the character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name begins or ends with a dot or a space</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::cert::Certificates</name>
    <message>
        <source>Saving the certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the data during the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in saving data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name given: nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file name %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data file name already used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files deleting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificates folder %1 cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration file saving (Velmora.ini)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving configuration file error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process of saving completed, no saving on the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have a nice day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process of saving completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have a nice day :)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary file saving (.vmr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table file saving (.vmt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files were not written, the previous ones are kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table data file: %1 is not a table file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary file: %1 doesn&apos;t exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary file: %1 readed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table data file: %1 doesn&apos;t exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table data file: %1 readed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load data is not possible during test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora certificate (*.vmr);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora certificate (*.vmr *.vmt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither a Velmora summary file nor a table file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new files were written but wait beside the old ones; they take their place at the next load or save: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate %1 already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::cert::DroneValues</name>
    <message>
        <source>Data of the drone missing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong geometric data of the drone!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometric data of the drone missing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlapping propellers on the head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calculations of the thrust reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotor axes dia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propeller dia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batt.type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in on the Data input tab: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::cert::PairWriter</name>
    <message>
        <source>%1 cannot be moved to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::cert::PhotoList</name>
    <message>
        <source>%1 is not a picture that can be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the file to view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The photo %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo name already used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificates folder already holds another %1. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum 10 picture for any test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drone photos (*.jpg);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The photo name %1 cannot be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::cert::RecoveryCopy</name>
    <message>
        <source>Writing the recovery copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::cert::SummaryFile</name>
    <message>
        <source>%1 holds none of the keys of a summary file; it was not read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::core::BackgroundWork</name>
    <message>
        <source>Please wait for the work in progress to end</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::link::QtSerialDevice</name>
    <message>
        <source>The port does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port is in use or not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port is already open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port is no longer available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::link::ReceiveLoop</name>
    <message>
        <source>Error </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure head cable disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue:</source>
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
    <message>
        <source>Serial port closed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::measure::StabilityStatistics</name>
    <message>
        <source>Full scale is not a number above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The error % shows --- until a full scale is entered</source>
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
        <translation>Overload drone weight</translation>
    </message>
</context>
<context>
    <name>velmora::runs::FlightChecklist</name>
    <message>
        <source>Rest the drone with the center of gravity centered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the drones to the supports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm the drone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lift the drone at 3 meter and hovering there for 3 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll a bit on the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll a bit on the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch a bit forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch a bit backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landing slowly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disarm the drone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the test before resetting the flight test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measures table of a running test is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows in the measures table: %1. Rows not saved are lost. Reset the flight test?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::runs::TestAnalysis</name>
    <message>
        <source>Analysing the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pwr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take-off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air density not recorded during the test! The standard density is used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drone weight missing</source>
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
        <translation>Before you begin, put the drone on the head, center it and capture its weight</translation>
    </message>
    <message>
        <source>Weigh of drone = 0</source>
        <translation>Weight of drone = 0</translation>
    </message>
    <message>
        <source>Weigh &lt; 50 gr</source>
        <translation>Weight &lt; 50 gr</translation>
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
    <message>
        <source>Autonomy: </source>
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
        <translation>Dimension: %1 Kbyte</translation>
    </message>
    <message>
        <source>Picture sended %1</source>
        <translation>Picture sent %1</translation>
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
    <message>
        <source>A login to the server is under way</source>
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
        <translation>Hovering tol.</translation>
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
    <message>
        <source>Vbatt [mV]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Vout [mV]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vdrone [mV]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vvm [mV]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ivm [mA]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R before [mOhm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R head [mOhm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R after [mOhm]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::CertificatePages</name>
    <message>
        <source>Customer data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address and city</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZIP code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drone&apos;s data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotor axes dia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propeller dia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num.propellers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame dia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame thick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propeller overlap %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame losses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batt.type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batt.cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batt.C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batt.C max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batt.cap. [mAh]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batt.voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batt.peak [A]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificates folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator&apos;s note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery cables res. [ohm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugs res. [ohm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size [K]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::ChecklistPage</name>
    <message>
        <source>Flight test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::ColourCodesBox</name>
    <message>
        <source>Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-edit fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::CompactLoadBar</name>
    <message>
        <source>Bench load %1 g of %2 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bench load %1 g</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::ComparePage</name>
    <message>
        <source>Compare certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora certificate (*.vmr);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most %1 certificates can be compared; the first %1 are read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Reading %n certificate(s)...</source>
        <translation>
            <numerusform>Reading %n certificate...</numerusform>
            <numerusform>Reading %n certificates...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (reference)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diff. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose certificates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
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
    <message>
        <source>New relay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower strain gauge</source>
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
    <message>
        <source>Charts</source>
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
    <message>
        <source>Clean</source>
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
        <source>Data import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Certif.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF</source>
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
    <message>
        <source>Send data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare certificates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::OperatorGroup</name>
    <message>
        <source>Choose the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.bmp *.gif);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a readable picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certifying company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fair picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::PowerPanel</name>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::QtPrompts</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::ReportPrinting</name>
    <message>
        <source>Operation not possible during the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A report is being printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was printed without a picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::ResultChartsPage</name>
    <message>
        <source>Save PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the charts as PNG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::SafetyLook</name>
    <message>
        <source>Emergency stop: the drone&apos;s supply off at once (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledge</source>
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
<context>
    <name>velmora::ui::SettingsPage</name>
    <message>
        <source>Metro, kilo, system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimetre, gram, second system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British imperial system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United States customary system</source>
        <translation type="unfinished"></translation>
    </message>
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
        <translation>Imperial UK</translation>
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
    <message>
        <source>Beep enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the drone off on an alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drone&apos;s supply is cut off when a limit ticked in the Cut-off column is passed; applied with Confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut off on the head&apos;s overload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety cut-off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames beyond a limit</source>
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
    <name>velmora::ui::StabilityPanel</name>
    <message>
        <source>Scale flicker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power flicker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMI flicker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(fmax-fmin)*100/full scale force </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(power max - power min)*100/ power full scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(VMI max-VMImin)*100/VMI fs</source>
        <translation>(VMI max-VMI min)*100/VMI full scale</translation>
    </message>
    <message>
        <source>Full scale [kg]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full scale [W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full scale [g/W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max-Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::StaleLook</name>
    <message>
        <source>No data from the head for %1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ui::TestGuide</name>
    <message>
        <source>Steps of a test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drone data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing on the %1 tab:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drone weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 g captured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not captured:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>put the drone on the head, then %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the head is not connected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose its port in the top bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the drone&apos;s supply is OFF:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 switches it on after asking, or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the drone&apos;s supply is ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in the bottom bar begins the test and its history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ends the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on the %2 tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, or %2</source>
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
    <name>velmora::ui::ViewLooks</name>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduced view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measures only: %1 brings back the full view</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

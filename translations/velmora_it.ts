<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BenchConfig</name>
    <message>
        <source>Error: configuration file </source>
        <translation>Errore: file di configurazione </translation>
    </message>
    <message>
        <source>  not found</source>
        <translation>  non trovato</translation>
    </message>
    <message>
        <source>The folder is </source>
        <translation>La cartella di riferimento è :</translation>
    </message>
</context>
<context>
    <name>Headings</name>
    <message>
        <source>Measure</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Drone V. </source>
        <translation>V.drone </translation>
    </message>
    <message>
        <source>Current </source>
        <translation>Corrente </translation>
    </message>
    <message>
        <source>Power </source>
        <translation>Potenza </translation>
    </message>
    <message>
        <source>Pitch [degree]</source>
        <translation>Beccheggio [gradi]</translation>
    </message>
    <message>
        <source>Roll [degree]</source>
        <translation>Rollio [gradi]</translation>
    </message>
    <message>
        <source>D.X load </source>
        <translation>D.Forza X </translation>
    </message>
    <message>
        <source>D.Y load </source>
        <translation>D.Forza Y </translation>
    </message>
    <message>
        <source>D. XY load </source>
        <translation>D.Forza XY </translation>
    </message>
    <message>
        <source>Direction [degree]</source>
        <translation>Direzione [gradi]</translation>
    </message>
    <message>
        <source>Z load </source>
        <translation>Forza Z </translation>
    </message>
    <message>
        <source>Z thrust </source>
        <translation>Spinta Z </translation>
    </message>
    <message>
        <source>Spec.power std </source>
        <translation>Potenza spec.s</translation>
    </message>
    <message>
        <source>VM Index std </source>
        <translation>Indice VMIs</translation>
    </message>
    <message>
        <source>Head voltage </source>
        <translation>Tensione testa </translation>
    </message>
    <message>
        <source>Head current </source>
        <translation>Corrente testa </translation>
    </message>
    <message>
        <source>Head power </source>
        <translation>Potenza testa </translation>
    </message>
    <message>
        <source>Max drone weight </source>
        <translation>Peso max drone </translation>
    </message>
    <message>
        <source>Add resistance [mOhm]</source>
        <translation>Resist.aggiunta [mOhm]</translation>
    </message>
    <message>
        <source>Measure loss [W]</source>
        <translation>Perdite misura [W]</translation>
    </message>
    <message>
        <source>VM influence [%]</source>
        <translation>Influenza VM [%]</translation>
    </message>
    <message>
        <source>Temperature </source>
        <translation>Temperatura </translation>
    </message>
    <message>
        <source>Atmospheric pressure </source>
        <translation>Pressione atmosferica </translation>
    </message>
    <message>
        <source>Air humidity [%] </source>
        <translation>Umidità dell&apos;aria [%] </translation>
    </message>
    <message>
        <source>Noise [db] </source>
        <translation>Rumore [db] </translation>
    </message>
    <message>
        <source>Air density </source>
        <translation>Densità aria </translation>
    </message>
    <message>
        <source>Variation thrust witth standard air density 1.225 kg/m3 </source>
        <translation>Variazione forze per densità std 1.225 kg/m3 %</translation>
    </message>
    <message>
        <source>Variation VMI with standard air density 1.225 kg/m3 </source>
        <translation>Variazione VMI per densità std 1.225 kg/m3 %</translation>
    </message>
    <message>
        <source>Hortogonal load on the strain gage </source>
        <translation>Forza ortogonale al trasduttore </translation>
    </message>
    <message>
        <source>Offset hortogonal load </source>
        <translation>Offset forza ortogonale al trasduttore </translation>
    </message>
    <message>
        <source>Load - offset </source>
        <translation>Forza - offset ortogonale al trasd.</translation>
    </message>
    <message>
        <source>Load Z </source>
        <translation>Forza Z </translation>
    </message>
    <message>
        <source>Load XY </source>
        <translation>Forza XY </translation>
    </message>
    <message>
        <source>Strain gage tilt [°]</source>
        <translation>Inclinazione strain gage [°]</translation>
    </message>
    <message>
        <source>Spring&apos;s deformation [mm]</source>
        <translation>Deformazione molla %1</translation>
    </message>
    <message>
        <source>Vertical movement [mm]</source>
        <translation>Spostamento verticale %1</translation>
    </message>
    <message>
        <source>Spring&apos;s load </source>
        <translation>Forza sulla molla </translation>
    </message>
    <message>
        <source>Horizzontal load on the head </source>
        <translation>Forza orizzontale sulla testa </translation>
    </message>
    <message>
        <source>Voltage [mV]</source>
        <translation>Tensione [mV]</translation>
    </message>
    <message>
        <source>Current [mA]</source>
        <translation>Corrente [mA]</translation>
    </message>
    <message>
        <source>VM Index [gf/W]</source>
        <translation>Indice VMI [mN/W]</translation>
    </message>
    <message>
        <source>X load [gf]</source>
        <translation>Forza X [gr]</translation>
    </message>
    <message>
        <source>Y load [gf]</source>
        <translation>Forza Y [gr]</translation>
    </message>
    <message>
        <source>Z load [gf]</source>
        <translation>Forza Z [gr]</translation>
    </message>
    <message>
        <source>Period [s]</source>
        <translation>Periodo [s]</translation>
    </message>
    <message>
        <source>Battery V. </source>
        <translation>V.batteria </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rumore</translation>
    </message>
    <message>
        <source>Load Z</source>
        <translation>Forza Z</translation>
    </message>
    <message>
        <source>Load X</source>
        <translation>Forza X</translation>
    </message>
    <message>
        <source>Load Y</source>
        <translation>Forza Y</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensione</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>S.power</source>
        <translation>Pot.spec.</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Perdite</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Causa</translation>
    </message>
    <message>
        <source>Spec.power</source>
        <translation>Pot.spec.</translation>
    </message>
    <message>
        <source>Measure</source>
        <comment>analysis results</comment>
        <translation>Misura</translation>
    </message>
</context>
<context>
    <name>velmora::app::FrameInterpreter</name>
    <message>
        <source>Message from head</source>
        <translation>Messaggio dalla testa di misura</translation>
    </message>
    <message>
        <source>Level zeroed on the measure head</source>
        <translation>Azzerata bolla sulla testa di misura</translation>
    </message>
    <message>
        <source>Head event table full</source>
        <translation>Tabella eventi della testa piena</translation>
    </message>
    <message>
        <source>%1 rows: further events go to the trace only</source>
        <translation>%1 righe: gli eventi successivi vanno solo nella traccia</translation>
    </message>
</context>
<context>
    <name>velmora::app::HeadMemory</name>
    <message>
        <source>Data imported from head</source>
        <translation>Importati dati di configurazione da testa</translation>
    </message>
    <message>
        <source>Data save on head ok</source>
        <translation>Scrittura dati sulla testa ok</translation>
    </message>
</context>
<context>
    <name>velmora::app::LinkControls</name>
    <message>
        <source>Head not connected</source>
        <translation>Testa di misura non connessa</translation>
    </message>
    <message>
        <source>Not valid operation!</source>
        <translation>Operazione non valida!</translation>
    </message>
    <message>
        <source>Warning: drone supply</source>
        <translation>Attenzione: alimentazione drone</translation>
    </message>
    <message>
        <source>In case of fault the propellers could move alone, work at least 3 meter from the drone: do you continue? </source>
        <translation>In caso di guasti alcune parti si potrebbero mettere in movimento, allontanarsi ad almeno 3 metri: continuare?</translation>
    </message>
</context>
<context>
    <name>velmora::app::LinkWatchdog</name>
    <message>
        <source>LINK BREAKED</source>
        <translation>LINK INTERROTTO</translation>
    </message>
    <message>
        <source>Velmora not found!</source>
        <translation>Velmora non trovato!</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>CONNETTI</translation>
    </message>
    <message>
        <source>The port brings data but no valid frames</source>
        <translation>La porta riceve dati ma nessun frame valido</translation>
    </message>
    <message>
        <source>Wrong device or wrong speed?</source>
        <translation>Dispositivo sbagliato o velocità errata?</translation>
    </message>
</context>
<context>
    <name>velmora::app::Orchestrator</name>
    <message>
        <source>Measures</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>humidity</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rumore</translation>
    </message>
    <message>
        <source>Compass X</source>
        <translation>Bussola X</translation>
    </message>
    <message>
        <source>Compass Y</source>
        <translation>Bussola Y</translation>
    </message>
    <message>
        <source>Compass Z</source>
        <translation>Bussola Z</translation>
    </message>
    <message>
        <source>Air temp.</source>
        <translation>Temp.aria</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Bench voltage</source>
        <translation>Tensione Banco</translation>
    </message>
    <message>
        <source>Bench current</source>
        <translation>Corrente Banco</translation>
    </message>
    <message>
        <source>Drone voltage</source>
        <translation>Tensione Drone</translation>
    </message>
    <message>
        <source>Drone current</source>
        <translation>Corrente Drone</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Load Z</source>
        <translation>Forza Z</translation>
    </message>
    <message>
        <source>Load X</source>
        <translation>Forza X</translation>
    </message>
    <message>
        <source>Load Y</source>
        <translation>Forza Y</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensione</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Spec.power</source>
        <translation>Pot.spec.</translation>
    </message>
    <message>
        <source>Propell.</source>
        <translation>Elica</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation>Errore lettura file di log</translation>
    </message>
    <message>
        <source>End the test before quit</source>
        <translation>Terminare il test prima di uscire</translation>
    </message>
    <message>
        <source>Saving log file</source>
        <translation>Salvataggio file di log</translation>
    </message>
    <message>
        <source>Saving log file error</source>
        <translation>Errore salvataggio file di log</translation>
    </message>
    <message>
        <source>Thank you to have worked with me</source>
        <translation>Grazie di aver lavorato con me</translation>
    </message>
    <message>
        <source>have a nice day :)</source>
        <translation>ti auguro una buona giornata :)</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>CONNETTI</translation>
    </message>
    <message>
        <source>Saving configuration file</source>
        <translation>Salvataggio file di configurazione</translation>
    </message>
    <message>
        <source>Saving configuration file error</source>
        <translation>Errore salvataggio file di configurzione</translation>
    </message>
    <message>
        <source>Load config</source>
        <translation>Leggi config</translation>
    </message>
    <message>
        <source>Configurazione Velmora (*.ini);;Tutti i files (*)</source>
        <translation>Configurazione Velmora (*.ini);;Tutti i files (*)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Export CSV data</source>
        <translation>Esporta dati CSV</translation>
    </message>
    <message>
        <source>Save data table</source>
        <translation>Salva tabella dati</translation>
    </message>
    <message>
        <source>Velmora table (*.vmt)</source>
        <translation>Tabella Velmora (*.vmt)</translation>
    </message>
    <message>
        <source>Server connection error </source>
        <translation>Problemi di connessione al server </translation>
    </message>
    <message>
        <source>Server connection</source>
        <translation>Connessione al server</translation>
    </message>
</context>
<context>
    <name>velmora::app::WaitingPanel</name>
    <message>
        <source>Too many notices from the head</source>
        <translation>Troppi avvisi dalla testa di misura</translation>
    </message>
    <message>
        <source>Older notices dropped: %1</source>
        <translation>Avvisi precedenti scartati: %1</translation>
    </message>
</context>
<context>
    <name>velmora::calib::ConnectionLosses</name>
    <message>
        <source>is not a valid number</source>
        <translation>non è un numero valido</translation>
    </message>
    <message>
        <source>Current must be &gt; 0</source>
        <translation>La corrente deve essere &gt;0</translation>
    </message>
</context>
<context>
    <name>velmora::calib::Zeroing</name>
    <message>
        <source>Zeroing not possible during the test</source>
        <translation>Azzeramento non possibile durante il test</translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation>Azzeramento</translation>
    </message>
    <message>
        <source>Remove the drone from the head of measure</source>
        <translation>Togliere il drone dalla testa di misura</translation>
    </message>
</context>
<context>
    <name>velmora::link::SerialLink</name>
    <message>
        <source>Serial port opened 115200,8,2</source>
        <translation>Apertura porta seriale 115200,8,2</translation>
    </message>
    <message>
        <source>No such port</source>
        <translation>Porta inesistente</translation>
    </message>
    <message>
        <source>Error: serial port disconnected</source>
        <translation>Attenzione errore apertura porta seriale</translation>
    </message>
    <message>
        <source>No serial port available</source>
        <translation>Nessuna porta seriale disponibile!</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>CONNETTI</translation>
    </message>
</context>
<context>
    <name>velmora::measure::ValueChecks</name>
    <message>
        <source>Allarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Measure head overload</source>
        <translation>Sovraccarico testa di misura</translation>
    </message>
    <message>
        <source>Thrust too high</source>
        <translation>Spinta troppo elevata</translation>
    </message>
    <message>
        <source>Load cell overload</source>
        <translation>Sovraccarico cella di carico</translation>
    </message>
    <message>
        <source>Overload drone weigth</source>
        <translation>Peso drone sopra portata del banco</translation>
    </message>
</context>
<context>
    <name>velmora::runs::TestRun</name>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Before to begin, put and center the drone on the head and capture the weight</source>
        <translation>Prima di iniziare, posizionare e centrare il drone sopra la testa di misura e misurare il peso</translation>
    </message>
    <message>
        <source>Weigh of drone = 0</source>
        <translation>Peso del drone = 0</translation>
    </message>
    <message>
        <source>Weigh &lt; 50 gr</source>
        <translation>Peso &lt; 50 gr</translation>
    </message>
    <message>
        <source>Automatic setting of the filter at 1</source>
        <translation>Impostazione automatica del filtro misure a 1</translation>
    </message>
    <message>
        <source>History table full</source>
        <translation>Tabella storico piena</translation>
    </message>
    <message>
        <source>%1 rows: the test goes on, no more rows are added</source>
        <translation>%1 righe: il test continua, non si aggiungono altre righe</translation>
    </message>
</context>
<context>
    <name>velmora::ui::AboutPanel</name>
    <message>
        <source>Test bench for multirotor drones</source>
        <translation>Banco prova per droni multirotore</translation>
    </message>
    <message>
        <source>Velmora bench support
support@velmora.example
Click anywhere on this panel to close it</source>
        <translation>Assistenza banchi Velmora
support@velmora.example
Fare clic sul pannello per chiuderlo</translation>
    </message>
    <message>
        <source>given with --data-dir</source>
        <translation>indicata con --data-dir</translation>
    </message>
    <message>
        <source>the start folder holds Velmora.ini</source>
        <translation>la cartella di avvio contiene Velmora.ini</translation>
    </message>
    <message>
        <source>run from its build folder</source>
        <translation>avviato dalla sua cartella di compilazione</translation>
    </message>
    <message>
        <source>the user&apos;s data folder</source>
        <translation>la cartella dati dell&apos;utente</translation>
    </message>
    <message>
        <source>Data folder: %1 (%2)</source>
        <translation>Cartella dati: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>velmora::ui::AdcPage</name>
    <message>
        <source>F1+F2+F3</source>
        <translation>F1+F2+F3</translation>
    </message>
    <message>
        <source>Offset f1+f2+f3</source>
        <translation>Offset f1+f2+f3</translation>
    </message>
    <message>
        <source>Offset f4</source>
        <translation>Offset f4</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Weight on the head </source>
        <translation>Peso sulla testa </translation>
    </message>
    <message>
        <source>Resulting weight [g] </source>
        <translation>Peso risultante [g] </translation>
    </message>
</context>
<context>
    <name>velmora::ui::AnalysisPage</name>
    <message>
        <source>Drone weight</source>
        <translation>Peso drone</translation>
    </message>
    <message>
        <source>Air density</source>
        <translation>Densità aria</translation>
    </message>
    <message>
        <source>Air temp.</source>
        <translation>Temp.aria</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>N. campioni</translation>
    </message>
    <message>
        <source>Energy Wh</source>
        <translation>Energia wh</translation>
    </message>
    <message>
        <source>Capacity mAh</source>
        <translation>Capacità mAh</translation>
    </message>
    <message>
        <source>Mean voltage</source>
        <translation>Tensione media</translation>
    </message>
    <message>
        <source>Mean current</source>
        <translation>Corrente media</translation>
    </message>
    <message>
        <source>Mean power W</source>
        <translation>Potenza media W</translation>
    </message>
    <message>
        <source>Test duration</source>
        <translation>Durata prova</translation>
    </message>
    <message>
        <source>Hovering samples</source>
        <translation>N. camp.hov</translation>
    </message>
    <message>
        <source>VMIs error</source>
        <translation>Errore IVMs</translation>
    </message>
    <message>
        <source>Max thrust</source>
        <translation>Spinta max</translation>
    </message>
    <message>
        <source>Max payload</source>
        <translation>Payload max</translation>
    </message>
    <message>
        <source>S/P standard</source>
        <translation>S/P standard</translation>
    </message>
    <message>
        <source>Toll. Hovering</source>
        <translation>Toll. Hovering</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>velmora::ui::CalibrationPage</name>
    <message>
        <source>Load cell 1</source>
        <translation>Cella di carico 1</translation>
    </message>
    <message>
        <source>Load cell 2</source>
        <translation>Cella di carico 2</translation>
    </message>
    <message>
        <source>Load cell 3</source>
        <translation>Cella di carico 3</translation>
    </message>
    <message>
        <source>Lower strain gauge</source>
        <translation>Strain gauge inferiore</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Level zeroing</source>
        <translation>Eq. bolla</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Perdite</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Acquisition 1</source>
        <translation>Acquisizione 1</translation>
    </message>
    <message>
        <source>Acquisition 2</source>
        <translation>Acquisizione 2</translation>
    </message>
    <message>
        <source>Current 1 [mA]</source>
        <translation>Corrente [mA]</translation>
    </message>
    <message>
        <source>Weight 1 [g]</source>
        <translation>Peso 1 [g]</translation>
    </message>
    <message>
        <source>Current 2 [mA]</source>
        <translation>Corrente [mA]</translation>
    </message>
    <message>
        <source>Voltage [mV]</source>
        <translation>Tensione [mV]</translation>
    </message>
    <message>
        <source>Weight 2 [g]</source>
        <translation>Peso 2 [g]</translation>
    </message>
    <message>
        <source>Arm weight [g]</source>
        <translation>Peso braccetto</translation>
    </message>
    <message>
        <source>Present m</source>
        <translation>m attuale</translation>
    </message>
    <message>
        <source>Present n0</source>
        <translation>n0 attuale</translation>
    </message>
    <message>
        <source>New m</source>
        <translation>Nuovo m</translation>
    </message>
    <message>
        <source>New n0</source>
        <translation>Nuovo n0</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Resistive losses of the connections</source>
        <translation>Calibrazione perdite resistive sui collegamenti</translation>
    </message>
    <message>
        <source>Error recovery</source>
        <translation>Recupero errori</translation>
    </message>
    <message>
        <source>Error recovery </source>
        <translation>Recupero errori </translation>
    </message>
    <message>
        <source>Weight on the head </source>
        <translation>Peso sulla testa </translation>
    </message>
    <message>
        <source>Known weight [gr]</source>
        <translation>Peso noto [gr]</translation>
    </message>
</context>
<context>
    <name>velmora::ui::HeadPage</name>
    <message>
        <source>Raw values</source>
        <translation>Valori grezzi</translation>
    </message>
    <message>
        <source>Head events</source>
        <translation>Eventi della testa</translation>
    </message>
    <message>
        <source>Head parameter memory</source>
        <translation>Memoria parametri testa</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Dotazione</translation>
    </message>
    <message>
        <source>Head serial</source>
        <translation>Seriale testa</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versione fw</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Data fw</translation>
    </message>
    <message>
        <source>Head type</source>
        <translation>Tipo Testa</translation>
    </message>
    <message>
        <source>Head type list</source>
        <translation>Modello testa</translation>
    </message>
</context>
<context>
    <name>velmora::ui::HistoryPage</name>
    <message>
        <source>Delete row</source>
        <translation>Cancella riga</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Autonomy</source>
        <translation>Autonomia</translation>
    </message>
    <message>
        <source>Drone weight</source>
        <translation>Peso drone</translation>
    </message>
    <message>
        <source>Air temp.</source>
        <translation>Temp.aria</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rumore</translation>
    </message>
    <message>
        <source>Air density</source>
        <translation>Densità aria</translation>
    </message>
    <message>
        <source>Save table</source>
        <translation>Salva tabella</translation>
    </message>
    <message>
        <source>Save head events</source>
        <translation>Salva eventi testa</translation>
    </message>
</context>
<context>
    <name>velmora::ui::HomePage</name>
    <message>
        <source>Drone weight</source>
        <translation>Peso drone</translation>
    </message>
    <message>
        <source>Drone weight [gr]</source>
        <translation>Peso drone [gr]</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
</context>
<context>
    <name>velmora::ui::LiveCharts</name>
    <message>
        <source>Voltage</source>
        <translation>Tensione</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Thrust</source>
        <translation>Spinta</translation>
    </message>
    <message>
        <source>VMI</source>
        <translation>VMI</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Freeze</translation>
    </message>
</context>
<context>
    <name>velmora::ui::MainWindow</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Quick exit</source>
        <translation>Esci veloce</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Close link</source>
        <translation>Close link</translation>
    </message>
    <message>
        <source>All measures</source>
        <translation>Tutte le misure</translation>
    </message>
    <message>
        <source>Fast mode</source>
        <translation>Fast mode</translation>
    </message>
    <message>
        <source>Environment only</source>
        <translation>Solo Ambiente</translation>
    </message>
    <message>
        <source>No tx</source>
        <translation>No tx</translation>
    </message>
    <message>
        <source>Load from head</source>
        <translation>Leggi da testa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Current Zeroing</source>
        <translation>Azzeramento corrente</translation>
    </message>
    <message>
        <source>Level Zeroing</source>
        <translation>Azzeramento bolla</translation>
    </message>
    <message>
        <source>Zero forces</source>
        <translation>Azzera forze</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Informazioni su Velmora</translation>
    </message>
    <message>
        <source>Measures table</source>
        <translation>Tabella misure</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Data input</source>
        <translation>Inserimento dati</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Flight test</source>
        <translation>Test di volo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Config.</translation>
    </message>
    <message>
        <source>Meas.details</source>
        <translation>Dettagli mis.</translation>
    </message>
    <message>
        <source>Head of measure</source>
        <translation>Testa di misura</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Offset zeroing</source>
        <translation>Azzera offset</translation>
    </message>
    <message>
        <source>Save config</source>
        <translation>Salva config</translation>
    </message>
    <message>
        <source>Load config</source>
        <translation>Leggi config</translation>
    </message>
    <message>
        <source>Save to head</source>
        <translation>Salva su testa</translation>
    </message>
    <message>
        <source>Zeroing with drone</source>
        <translation>Azzera col drone</translation>
    </message>
    <message>
        <source>Set drones weight</source>
        <translation>Imposta peso drone</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>equilibra</translation>
    </message>
    <message>
        <source>New data</source>
        <translation>Nuovo lavoro</translation>
    </message>
    <message>
        <source>Simulated head console...</source>
        <translation>Console della testa simulata...</translation>
    </message>
    <message>
        <source>Export CSV data</source>
        <translation>Esporta dati CSV</translation>
    </message>
    <message>
        <source>Save data table</source>
        <translation>Salva tabella dati</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>Connetti al server</translation>
    </message>
    <message>
        <source>Send file to server</source>
        <translation>Invio file al server</translation>
    </message>
    <message>
        <source>Connect server</source>
        <translation>Connetti Server</translation>
    </message>
</context>
<context>
    <name>velmora::ui::SettingsPage</name>
    <message>
        <source>Units of measure</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Air density</source>
        <translation>Densità aria</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Forza</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Specific power</source>
        <translation>Potenza specifica</translation>
    </message>
    <message>
        <source>VM index</source>
        <translation>Indice VMI</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensione</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacità</translation>
    </message>
    <message>
        <source>Imper.brit.</source>
        <translation>Imper.brit.</translation>
    </message>
    <message>
        <source>American</source>
        <translation>Americano</translation>
    </message>
    <message>
        <source>Gradients and alarms </source>
        <translation>Gradienti e allarmi </translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter threshold</source>
        <translation>Soglia filtro</translation>
    </message>
    <message>
        <source>Hov. range gr</source>
        <translation>Hov. range gr</translation>
    </message>
</context>
<context>
    <name>velmora::ui::SimulatorConsole</name>
    <message>
        <source>Simulated head</source>
        <translation>Testa simulata</translation>
    </message>
</context>
<context>
    <name>velmora::ui::TextPage</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>velmora::server::CertificateUpload</name>
    <message>
        <source>Answer from server: </source>
        <translation>Risposta dal server: </translation>
    </message>
    <message>
        <source>Save data on the server</source>
        <translation>Salva dati su server</translation>
    </message>
    <message>
        <source>Sent to server summary file</source>
        <translation>Inviato al server file di riepilogo prova</translation>
    </message>
    <message>
        <source>Sent to server table file</source>
        <translation>Inviato al server file tabella dati</translation>
    </message>
    <message>
        <source>Picture not sent because too large %1</source>
        <translation>Foto non inviata perchè troppo grande%1</translation>
    </message>
    <message>
        <source>Dimention: %1 Kbyte</source>
        <translation>Dimensioni: %1 Kbyte</translation>
    </message>
    <message>
        <source>Picture sended %1</source>
        <translation>Inviata foto %1</translation>
    </message>
</context>
<context>
    <name>velmora::server::ServerClient</name>
    <message>
        <source>File: %1 not found</source>
        <translation>File: %1 non trovato</translation>
    </message>
</context>
<context>
    <name>velmora::server::ServerLink</name>
    <message>
        <source>No keychain service: the password is kept for this session only</source>
        <translation>Nessun portachiavi di sistema: la password resta solo per questa sessione</translation>
    </message>
    <message>
        <source>No server address: the program works offline</source>
        <translation>Nessun indirizzo del server: il programma lavora senza server</translation>
    </message>
    <message>
        <source>Set the address of the server in the settings</source>
        <translation>Impostare l&apos;indirizzo del server nelle impostazioni</translation>
    </message>
    <message>
        <source>No password for the server</source>
        <translation>Nessuna password per il server</translation>
    </message>
    <message>
        <source>Type it in the settings</source>
        <translation>Inserirla nelle impostazioni</translation>
    </message>
    <message>
        <source>Download the new release of the program</source>
        <translation>Scaricare la versione più aggiornata del programma</translation>
    </message>
    <message>
        <source>Connection to the server, enabled certifications!</source>
        <translation>Connessione al server, permessi abilitati alle certificazioni</translation>
    </message>
    <message>
        <source>Connection to the server, user enabled</source>
        <translation>Connessione al server, utente abilitato</translation>
    </message>
    <message>
        <source>Before save insert the customer name</source>
        <translation>Inserire il nominativo del cliente</translation>
    </message>
    <message>
        <source>Send file to server</source>
        <translation>Invio file al server</translation>
    </message>
    <message>
        <source>Velmora certificate (*.vlb);;Static data (*.vl1);;Test table (*.vl2);;All files (*)</source>
        <translation>Certificato Velmora (*.vlb);;Dati statici (*.vl1);;Tabella prove (*.vl2);;Tutti i files (*)</translation>
    </message>
    <message>
        <source>Answer from server: </source>
        <translation>Risposta dal server: </translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
</context>
<context>
    <name>velmora::ui::ServerGroup</name>
    <message>
        <source>not set</source>
        <translation>non impostata</translation>
    </message>
    <message>
        <source>kept in the keychain</source>
        <translation>conservata nel portachiavi</translation>
    </message>
    <message>
        <source>kept for this session</source>
        <translation>conservata per questa sessione</translation>
    </message>
    <message>
        <source>The address must start with http:// or https:// and name a host; the program stays offline.</source>
        <translation>L&apos;indirizzo deve iniziare con http:// o https:// e indicare un host; il programma resta senza server.</translation>
    </message>
    <message>
        <source>Server address (URL)</source>
        <translation>Indirizzo del server (URL)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Indirizzo ip</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>empty: offline, e.g. http://127.0.0.1:8080</source>
        <translation>vuoto: senza server, es. http://127.0.0.1:8080</translation>
    </message>
    <message>
        <source>Remember the password</source>
        <translation>Ricorda la password</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
</context>
</TS>

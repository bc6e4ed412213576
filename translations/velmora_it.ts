<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
</context>
<context>
    <name>velmora::ui::HomePage</name>
    <message>
        <source>Live measures</source>
        <translation>Misure in tempo reale</translation>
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
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Offset zeroing</source>
        <translation>Azzera offset</translation>
    </message>
</context>
<context>
    <name>velmora::ui::TextPage</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BenchConfig</name>
    <message>
        <source>Error: configuration file %1  not found</source>
        <translation>Errore: file di configurazione %1  non trovato</translation>
    </message>
    <message>
        <source>The folder is %1</source>
        <translation>La cartella di riferimento è :%1</translation>
    </message>
    <message>
        <source>Error: configuration file %1 cannot be read</source>
        <translation>Errore: il file di configurazione %1 non si può leggere</translation>
    </message>
    <message>
        <source>%1 was not saved: the file could not be read (%2), so the settings in it would be lost. Make the file readable and read it again (File &gt; Leggi cfg), or move it aside, then save.</source>
        <translation>%1 non è stato salvato: il file non si è potuto leggere (%2) e le impostazioni che contiene andrebbero perse. Rendere il file leggibile e rileggerlo (File &gt; Leggi cfg), oppure spostarlo altrove, poi salvare.</translation>
    </message>
</context>
<context>
    <name>CompareExport</name>
    <message>
        <source>Thrust [%1]</source>
        <translation>Spinta [%1]</translation>
    </message>
    <message>
        <source>Thrust against power</source>
        <translation>Spinta in funzione della potenza</translation>
    </message>
    <message>
        <source>Power [%1]</source>
        <translation>Potenza [%1]</translation>
    </message>
    <message>
        <source>Thrust against current</source>
        <translation>Spinta in funzione della corrente</translation>
    </message>
    <message>
        <source>Current [%1]</source>
        <translation>Corrente [%1]</translation>
    </message>
    <message>
        <source>Efficiency against thrust</source>
        <translation>Efficienza in funzione della spinta</translation>
    </message>
    <message>
        <source>Efficiency [%1]</source>
        <translation>Efficienza [%1]</translation>
    </message>
    <message>
        <source>Thrust against time</source>
        <translation>Spinta in funzione del tempo</translation>
    </message>
    <message>
        <source>Time [%1]</source>
        <translation>Tempo [%1]</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Grandezza</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>%1 difference [%]</source>
        <translation>%1 differenza [%]</translation>
    </message>
    <message>
        <source>Comparison of tests</source>
        <translation>Confronto delle prove</translation>
    </message>
    <message>
        <source>Cannot draw the comparison</source>
        <translation>Impossibile disegnare il confronto</translation>
    </message>
</context>
<context>
    <name>CompareFigures</name>
    <message>
        <source>Maximum thrust</source>
        <translation>Spinta massima</translation>
    </message>
    <message>
        <source>Payload</source>
        <translation>Payload</translation>
    </message>
    <message>
        <source>Mean power</source>
        <translation>Potenza media</translation>
    </message>
    <message>
        <source>Mean current</source>
        <translation>Corrente media</translation>
    </message>
    <message>
        <source>Hovering power</source>
        <translation>Potenza in hovering</translation>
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
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Thrust/weight</source>
        <translation>Spinta/peso</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>%1 holds none of the keys of a summary file</source>
        <translation>%1 non contiene nessuna delle chiavi di un file di riepilogo</translation>
    </message>
    <message>
        <source>The certificate %1 has no table file %2</source>
        <translation>Il certificato %1 non ha il file tabella %2</translation>
    </message>
    <message>
        <source>%1 is not a table file</source>
        <translation>%1 non è un file tabella</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n row(s): too few for the analysis</source>
        <translation>
            <numerusform>%1 contiene %n riga: troppo poche per l&apos;analisi</numerusform>
            <numerusform>%1 contiene %n righe: troppo poche per l&apos;analisi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) without a number left out of the curves</source>
        <translation>
            <numerusform>%n riga senza un numero esclusa dalle curve</numerusform>
            <numerusform>%n righe senza un numero escluse dalle curve</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportTexts</name>
    <message>
        <source>Comparison of tests</source>
        <translation>Confronto delle prove</translation>
    </message>
    <message>
        <source>%1 (reference)</source>
        <translation>%1 (riferimento)</translation>
    </message>
    <message>
        <source>Analysis figures</source>
        <translation>Risultati dell&apos;analisi</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 non esiste</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 è una cartella, non un file</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file regolare</translation>
    </message>
    <message>
        <source>%1 is too large for this kind of file (more than %2 bytes)</source>
        <translation>%1 è troppo grande per questo tipo di file (più di %2 byte)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 non si può leggere: %2</translation>
    </message>
    <message>
        <source>%1 is a folder; nothing was written</source>
        <translation>%1 è una cartella; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>%1 exists and is not a regular file; nothing was written</source>
        <translation>%1 esiste e non è un file regolare; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 non si può scrivere: %2</translation>
    </message>
</context>
<context>
    <name>Headings</name>
    <message>
        <source>Offset straingage 1</source>
        <translation>Offset cella di carico 1</translation>
    </message>
    <message>
        <source>Offset straingage 2</source>
        <translation>Offset cella di carico 2</translation>
    </message>
    <message>
        <source>Offset straingage 3</source>
        <translation>Offset cella di carico 3</translation>
    </message>
    <message>
        <source>K straingage 1</source>
        <translation>m cella di carico 1</translation>
    </message>
    <message>
        <source>K straingage 2</source>
        <translation>m cella di carico 2</translation>
    </message>
    <message>
        <source>K straingage 3</source>
        <translation>m cella di carico 3</translation>
    </message>
    <message>
        <source>Head diameter</source>
        <translation>Diametro testa</translation>
    </message>
    <message>
        <source>Head weight</source>
        <translation>Peso testa</translation>
    </message>
    <message>
        <source>Maximum strain gage strength</source>
        <translation>Massima forza sensore</translation>
    </message>
    <message>
        <source>Maximum drone&apos;s weight</source>
        <translation>Massimo carico</translation>
    </message>
    <message>
        <source>Head resistance [mOhm]</source>
        <translation>Resistenza testa [mOhm]</translation>
    </message>
    <message>
        <source>Current n0</source>
        <translation>n0 corrente</translation>
    </message>
    <message>
        <source>Current m</source>
        <translation>m corrente</translation>
    </message>
    <message>
        <source>Voltage m</source>
        <translation>m tensione</translation>
    </message>
    <message>
        <source>Arm weight</source>
        <translation>peso braccetti</translation>
    </message>
    <message>
        <source>Arm length</source>
        <translation>lunghezza braccetti</translation>
    </message>
    <message>
        <source>K straingauge 4</source>
        <translation>m cella di carico 4</translation>
    </message>
    <message>
        <source>Offset straingauge 4</source>
        <translation>Offset cella di carico 4</translation>
    </message>
    <message>
        <source>Measure compensation</source>
        <translation>Coefficiente correttivo</translation>
    </message>
    <message>
        <source>Resistance before head</source>
        <translation>Resistenza prima testa</translation>
    </message>
    <message>
        <source>Resistance after head</source>
        <translation>Resistenza dopo testa</translation>
    </message>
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
        <source>VM Index [mN/W]</source>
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
        <translation>Perd.</translation>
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
    <message>
        <source>Cut-off</source>
        <translation>Sgancio</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Cannot draw the report</source>
        <translation>Impossibile disegnare il rapporto</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Picture not found: %1</source>
        <translation>Immagine non trovata: %1</translation>
    </message>
    <message>
        <source>Not a readable picture: %1</source>
        <translation>Immagine non leggibile: %1</translation>
    </message>
    <message>
        <source>%1 could not be made into a PNG picture</source>
        <translation>Impossibile creare l&apos;immagine PNG %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Test certificate through Velmora</source>
        <translation>Certificato test tramite banco di misura Velmora</translation>
    </message>
    <message>
        <source>Certificator data</source>
        <translation>Dati certificatore</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>Dati cliente</translation>
    </message>
    <message>
        <source>Drone&apos;s data</source>
        <translation>Dati drone</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Drone weight</source>
        <translation>Peso drone</translation>
    </message>
    <message>
        <source>Time and hour</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Test time</source>
        <translation>Durata prova</translation>
    </message>
    <message>
        <source>Environment condictions</source>
        <translation>Condizioni ambientali</translation>
    </message>
    <message>
        <source>Temperature </source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Umidity</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Air density </source>
        <translation>Densità dell&apos;aria </translation>
    </message>
    <message>
        <source>Std air density variation</source>
        <translation>Variazione densità std</translation>
    </message>
    <message>
        <source>General test condiction</source>
        <translation>Condizioni generali della prova</translation>
    </message>
    <message>
        <source>Samples number</source>
        <translation>Numero campioni</translation>
    </message>
    <message>
        <source>Hovering samples number</source>
        <translation>Numero campioni in hovering</translation>
    </message>
    <message>
        <source>Hovering tollerance</source>
        <translation>Tolleranza hovering</translation>
    </message>
    <message>
        <source>Electrical measures</source>
        <translation>Misure elettriche</translation>
    </message>
    <message>
        <source>Used energy</source>
        <translation>Energia consumata</translation>
    </message>
    <message>
        <source>Used capacity</source>
        <translation>Capacità consumata</translation>
    </message>
    <message>
        <source>Medium power</source>
        <translation>Potenza media</translation>
    </message>
    <message>
        <source>Medium voltage</source>
        <translation>tensione media</translation>
    </message>
    <message>
        <source>Medium current</source>
        <translation>Corrente media</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Risultati prova</translation>
    </message>
    <message>
        <source>Standard Velmora index</source>
        <translation>Indice Velmora standard</translation>
    </message>
    <message>
        <source>VMIs error</source>
        <translation>Variaz. VMIs</translation>
    </message>
    <message>
        <source>Ratio thrust/weigth</source>
        <translation>Rapporto spinta/peso</translation>
    </message>
    <message>
        <source>Max thrust</source>
        <translation>Spinta massima</translation>
    </message>
    <message>
        <source>Max payload</source>
        <translation>Massimo payload</translation>
    </message>
    <message>
        <source>Operator sign</source>
        <translation>Firma operatore</translation>
    </message>
    <message>
        <source>Measurements table</source>
        <translation>Tabella misure</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rumore</translation>
    </message>
    <message>
        <source>Strength Z</source>
        <translation>Forza Z</translation>
    </message>
    <message>
        <source>Strength X</source>
        <translation>Forza X</translation>
    </message>
    <message>
        <source>Strength Y</source>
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
        <source>Spec.Power</source>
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
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>ReportDialogs</name>
    <message>
        <source>Add the result charts page</source>
        <translation>Aggiungi la pagina dei grafici dei risultati</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Certificato</translation>
    </message>
</context>
<context>
    <name>ResultCharts</name>
    <message>
        <source>Time [s]</source>
        <translation>Tempo [s]</translation>
    </message>
    <message>
        <source>Voltage </source>
        <translation>Tensione </translation>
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
        <source>Blue -&gt; Thrust </source>
        <translation>Blu -&gt; Spinta </translation>
    </message>
    <message>
        <source>  / Red -&gt; Load </source>
        <translation>  / Rosso -&gt; Forza </translation>
    </message>
    <message>
        <source>Blue -&gt; VMI </source>
        <translation>Blu -&gt; VMI </translation>
    </message>
    <message>
        <source>  / Red -&gt; VMIs </source>
        <translation>  / Rosso -&gt; VMIs </translation>
    </message>
</context>
<context>
    <name>TableFile</name>
    <message>
        <source>%1, line 3: the row count &quot;%2&quot; is not a whole number from 0 to %3; the table was not read</source>
        <translation>%1, riga 3: il numero di righe &quot;%2&quot; non è un numero intero da 0 a %3; la tabella non è stata letta</translation>
    </message>
    <message>
        <source>%1 announces %2 rows on line 3 but holds %3; the rows present were read</source>
        <translation>%1 annuncia %2 righe alla riga 3 ma ne contiene %3; sono state lette le righe presenti</translation>
    </message>
    <message>
        <source>%1 is too large for a table file</source>
        <translation>%1 è troppo grande per un file tabella</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>Certificates</source>
        <translation>Certificati</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Drone make</source>
        <translation>Marca drone</translation>
    </message>
    <message>
        <source>Drone model</source>
        <translation>Modello drone</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Propellers</source>
        <translation>Numero eliche</translation>
    </message>
    <message>
        <source>Propeller diameter</source>
        <translation>Diametro eliche</translation>
    </message>
    <message>
        <source>Battery type</source>
        <translation>Tipo batteria</translation>
    </message>
    <message>
        <source>Battery capacity</source>
        <translation>Capacità batteria</translation>
    </message>
    <message>
        <source>Test date</source>
        <translation>Data prova</translation>
    </message>
    <message>
        <source>Test time</source>
        <translation>Ora prova</translation>
    </message>
    <message>
        <source>Air temperature</source>
        <translation>Temperatura aria</translation>
    </message>
    <message>
        <source>Air pressure</source>
        <translation>Pressione aria</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Air density</source>
        <translation>Densità aria</translation>
    </message>
    <message>
        <source>Drone weight</source>
        <translation>Peso drone</translation>
    </message>
    <message>
        <source>Operator&apos;s note</source>
        <translation>Nota dell&apos;operatore</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>Test duration (s)</source>
        <translation>Durata prova (s)</translation>
    </message>
    <message>
        <source>Energy (Wh)</source>
        <translation>Energia (Wh)</translation>
    </message>
    <message>
        <source>Capacity (mAh)</source>
        <translation>Capacità (mAh)</translation>
    </message>
    <message>
        <source>Mean voltage (V)</source>
        <translation>Tensione media (V)</translation>
    </message>
    <message>
        <source>Mean current (A)</source>
        <translation>Corrente media (A)</translation>
    </message>
    <message>
        <source>Mean power (W)</source>
        <translation>Potenza media (W)</translation>
    </message>
    <message>
        <source>Standard index IVMs</source>
        <translation>Indice standard IVMs</translation>
    </message>
    <message>
        <source>Maximum thrust (g)</source>
        <translation>Spinta massima (g)</translation>
    </message>
    <message>
        <source>Maximum payload (g)</source>
        <translation>Payload massimo (g)</translation>
    </message>
    <message>
        <source>Thrust to weight</source>
        <translation>Spinta/peso</translation>
    </message>
    <message>
        <source>Thrust to weight, standard air</source>
        <translation>Spinta/peso, aria standard</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Certificate server</source>
        <translation>Server dei certificati</translation>
    </message>
    <message>
        <source>Customer, drone, serial, bench, operator</source>
        <translation>Cliente, drone, seriale, banco, operatore</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>certificates</source>
        <translation>certificati</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Drone</source>
        <translation>Drone</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Caricato</translation>
    </message>
    <message>
        <source>Compare the chosen ones</source>
        <translation>Confronta i selezionati</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Più recenti</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Meno recenti</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Printed report (PDF)</source>
        <translation>Rapporto stampato (PDF)</translation>
    </message>
    <message>
        <source>Result charts</source>
        <translation>Grafici dei risultati</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Rifiutato</translation>
    </message>
    <message>
        <source>The form has expired: log in again.</source>
        <translation>Il modulo è scaduto: accedere di nuovo.</translation>
    </message>
    <message>
        <source>Wrong user or password.</source>
        <translation>Utente o password errati.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>There is no such page.</source>
        <translation>Questa pagina non esiste.</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>riferimento</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Non letti</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Grandezza</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Difference [%]</source>
        <translation>Differenza [%]</translation>
    </message>
    <message>
        <source>Performance curves</source>
        <translation>Curve di prestazione</translation>
    </message>
    <message>
        <source>Analysis figures</source>
        <translation>Risultati dell&apos;analisi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a certificate number.</source>
        <translation>&quot;%1&quot; non è un numero di certificato.</translation>
    </message>
    <message>
        <source>Choose at most %1 certificates to compare.</source>
        <translation>Scegliere al massimo %1 certificati da confrontare.</translation>
    </message>
    <message>
        <source>There is no certificate %1.</source>
        <translation>Il certificato %1 non esiste.</translation>
    </message>
    <message>
        <source>Choose at least two certificates to compare.</source>
        <translation>Scegliere almeno due certificati da confrontare.</translation>
    </message>
    <message>
        <source>Back to the certificates</source>
        <translation>Torna ai certificati</translation>
    </message>
</context>
<context>
    <name>velmora::app::Appearance</name>
    <message>
        <source>Text colours</source>
        <translation>Colori testo</translation>
    </message>
    <message>
        <source>Editable fields colour</source>
        <translation>Colore campi editabili</translation>
    </message>
    <message>
        <source>Non-editable fields colour</source>
        <translation>Colore campi non editabili</translation>
    </message>
    <message>
        <source>Descriptions colour</source>
        <translation>Colore descrizioni</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Colore sfondo</translation>
    </message>
</context>
<context>
    <name>velmora::app::ExampleSet</name>
    <message>
        <source>End the test before loading the example</source>
        <translation>Terminare il test prima di caricare l&apos;esempio</translation>
    </message>
    <message>
        <source>The example values would mix with the test&apos;s</source>
        <translation>I valori di esempio si mescolerebbero con quelli del test</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>The drone data already entered will be replaced by the example&apos;s. Continue?</source>
        <translation>I dati del drone già inseriti saranno sostituiti da quelli dell&apos;esempio. Continuare?</translation>
    </message>
    <message>
        <source>Velmora  User Interface</source>
        <translation>Velmora  Interfaccia utente</translation>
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
    <message>
        <source>Accelerometer error</source>
        <translation>Errore Accellerometro</translation>
    </message>
    <message>
        <source>Load cells error</source>
        <translation>Errore celle di carico</translation>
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
        <source>Link stopped</source>
        <translation>Link fermato</translation>
    </message>
    <message>
        <source>Switch the drone&apos;s supply on? In case of fault the propellers could move by themselves: stay at least 3 metres from the drone.</source>
        <translation>Accendere l&apos;alimentazione del drone? In caso di guasti alcune parti si potrebbero mettere in movimento: allontanarsi ad almeno 3 metri.</translation>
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
    <message>
        <source>Closing the serial port!</source>
        <translation>Chiudo la porta seriale!</translation>
    </message>
    <message>
        <source>Interface disconnected</source>
        <translation>Interfaccia disconnessa</translation>
    </message>
    <message>
        <source>Measure head cable disconnected</source>
        <translation>Cavo testa di misura disconnesso</translation>
    </message>
</context>
<context>
    <name>velmora::app::Orchestrator</name>
    <message>
        <source>Waiting for the work in progress to end</source>
        <translation>In attesa della fine del lavoro in corso</translation>
    </message>
    <message>
        <source>Saving the table</source>
        <translation>Salvataggio della tabella</translation>
    </message>
    <message>
        <source>Exporting the CSV data</source>
        <translation>Esportazione dei dati CSV</translation>
    </message>
    <message>
        <source>Saving the data table</source>
        <translation>Salvataggio della tabella dati</translation>
    </message>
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
    <message>
        <source>Configuration saved</source>
        <translation>Configurazione salvata</translation>
    </message>
</context>
<context>
    <name>velmora::app::SafetyCutOff</name>
    <message>
        <source>Cut-off</source>
        <translation>Sgancio</translation>
    </message>
    <message>
        <source>The frames before a cut-off are a whole number from 1 to %1.</source>
        <translation>I frame prima dello sgancio sono un numero intero da 1 a %1.</translation>
    </message>
    <message>
        <source>Test running</source>
        <translation>Test in corso</translation>
    </message>
    <message>
        <source>The cut-off settings cannot be changed while a test runs.</source>
        <translation>Le impostazioni dello sgancio non si possono cambiare durante un test.</translation>
    </message>
    <message>
        <source>Drone supply cut off</source>
        <translation>Alimentazione drone sganciata</translation>
    </message>
    <message>
        <source>Acknowledge the cut-off on the red banner first.</source>
        <translation>Prima prendere visione dello sgancio sulla barra rossa.</translation>
    </message>
    <message>
        <source>EMERGENCY STOP: the drone&apos;s supply is off until you acknowledge.</source>
        <translation>ARRESTO DI EMERGENZA: l&apos;alimentazione del drone resta spenta fino alla presa visione.</translation>
    </message>
    <message>
        <source>current</source>
        <translation>corrente</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>tensione</translation>
    </message>
    <message>
        <source>power</source>
        <translation>potenza</translation>
    </message>
    <message>
        <source>thrust</source>
        <translation>spinta</translation>
    </message>
    <message>
        <source>X load</source>
        <translation>carico X</translation>
    </message>
    <message>
        <source>Y load</source>
        <translation>carico Y</translation>
    </message>
    <message>
        <source>Z load</source>
        <translation>carico Z</translation>
    </message>
    <message>
        <source>head overload</source>
        <translation>sovraccarico testa</translation>
    </message>
    <message>
        <source>DRONE SUPPLY CUT OFF: %1 %2, limit %3. It stays off until you acknowledge.</source>
        <translation>DRONE SPENTO: %1 %2, limite %3. Resta spento fino alla presa visione.</translation>
    </message>
</context>
<context>
    <name>velmora::app::UnsavedWork</name>
    <message>
        <source>The recovery copy of the test could not be written</source>
        <translation>Non è stato possibile scrivere la copia di recupero della prova</translation>
    </message>
    <message>
        <source>Unsaved data</source>
        <translation>Dati non salvati</translation>
    </message>
    <message>
        <source>The test and certificate data changed since they were last saved or loaded. Save them first?</source>
        <translation>I dati della prova e del certificato sono cambiati dall&apos;ultimo salvataggio o caricamento. Salvarli prima?</translation>
    </message>
    <message>
        <source>Unsaved test found</source>
        <translation>Trovata una prova non salvata</translation>
    </message>
    <message>
        <source>The program ended on %1 without saving a test (certificate &quot;%2&quot;). Restore it? No discards it.</source>
        <translation>Il programma è terminato il %1 senza salvare una prova (certificato &quot;%2&quot;). Ripristinarla? No la scarta.</translation>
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
    <name>velmora::calib::Calibration</name>
    <message>
        <source>Calibration not possible: the acquisition or the voltage is 0</source>
        <translation>Calibrazione non possibile: l&apos;acquisizione o la tensione è 0</translation>
    </message>
    <message>
        <source>Calibration not possible: the two acquisitions or the two weights are equal</source>
        <translation>Calibrazione non possibile: le due acquisizioni o i due pesi sono uguali</translation>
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
        <source>Remove the drone from the head of measure. Zero the measures now?</source>
        <translation>Togliere il drone dalla testa di misura. Azzerare ora le misure?</translation>
    </message>
</context>
<context>
    <name>velmora::cert::CertificateGrids</name>
    <message>
        <source>Components</source>
        <translation>Componenti</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Battery</source>
        <comment>components row 1</comment>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Motor</source>
        <comment>components row 2</comment>
        <translation>Motori</translation>
    </message>
    <message>
        <source>Propeller</source>
        <comment>components row 3</comment>
        <translation>Eliche</translation>
    </message>
    <message>
        <source>ESC</source>
        <comment>components row 4</comment>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Imu</source>
        <comment>components row 5</comment>
        <translation>Imu</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>components row 6</comment>
        <translation>Frame</translation>
    </message>
    <message>
        <source>GSM</source>
        <comment>components row 7</comment>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Receiver</source>
        <comment>components row 8</comment>
        <translation>Ricevitore</translation>
    </message>
    <message>
        <source>TX radio</source>
        <comment>components row 9</comment>
        <translation>Telecomando</translation>
    </message>
    <message>
        <source>Cables</source>
        <translation>Cavi</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lungh.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Sez.</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qtà</translation>
    </message>
    <message>
        <source>R [ohm]</source>
        <translation>Rt[ohm]</translation>
    </message>
    <message>
        <source>Motor cable</source>
        <translation>Cavi motore</translation>
    </message>
    <message>
        <source>Battery cable</source>
        <translation>Cavi batteria</translation>
    </message>
    <message>
        <source>Plugs</source>
        <translation>Connettori</translation>
    </message>
    <message>
        <source>Motor plugs</source>
        <translation>Conn.motore</translation>
    </message>
    <message>
        <source>Battery plugs</source>
        <translation>Conn. batteria</translation>
    </message>
</context>
<context>
    <name>velmora::cert::CertificateNames</name>
    <message>
        <source>the name is empty</source>
        <translation>il nome è vuoto</translation>
    </message>
    <message>
        <source>the name contains &quot;..&quot;</source>
        <translation>il nome contiene &quot;..&quot;</translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation>il nome contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>the name contains the character %1</source>
        <translation>il nome contiene il carattere %1</translation>
    </message>
    <message>
        <source>the name begins or ends with a dot or a space</source>
        <translation>il nome inizia o finisce con un punto o uno spazio</translation>
    </message>
</context>
<context>
    <name>velmora::cert::Certificates</name>
    <message>
        <source>Saving the certificate</source>
        <translation>Salvataggio del certificato</translation>
    </message>
    <message>
        <source>Reading the table</source>
        <translation>Lettura della tabella</translation>
    </message>
    <message>
        <source>Cannot save the data during the test</source>
        <translation>Operazione non consentita a test attivo</translation>
    </message>
    <message>
        <source>Saving data</source>
        <translation>Salvataggio dati</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>Error in saving data</source>
        <translation>Processo di salvataggio non concluso</translation>
    </message>
    <message>
        <source>Saving cancelled</source>
        <translation>Salvataggio annullato</translation>
    </message>
    <message>
        <source>No file name given: nothing was written</source>
        <translation>Nessun nome file: nulla è stato scritto</translation>
    </message>
    <message>
        <source>Invalid file name %1: %2</source>
        <translation>Nome file non valido %1: %2</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Salvataggio in atto</translation>
    </message>
    <message>
        <source>Data file name already used</source>
        <translation>Nome file dati già usato</translation>
    </message>
    <message>
        <source>Files deleting</source>
        <translation>Cancellazione files</translation>
    </message>
    <message>
        <source>The certificates folder %1 cannot be created</source>
        <translation>Impossibile creare la cartella certificati %1</translation>
    </message>
    <message>
        <source>Configuration file saving (Velmora.ini)</source>
        <translation>Salva file configurazione (Velmora.ini)</translation>
    </message>
    <message>
        <source>Saving configuration file error</source>
        <translation>Errore salvataggio file di configurzione</translation>
    </message>
    <message>
        <source>Process of saving completed, no saving on the server</source>
        <translation>Processo di salvataggio su disco completato, nessun salvataggio su server</translation>
    </message>
    <message>
        <source>Have a nice day</source>
        <translation>Grazie e buon lavoro</translation>
    </message>
    <message>
        <source>Process of saving completed</source>
        <translation>Processo di salvataggio su disco completato</translation>
    </message>
    <message>
        <source>Have a nice day :)</source>
        <translation>Grazie e buon lavoro</translation>
    </message>
    <message>
        <source>Summary file saving (.vmr)</source>
        <translation>Salvataggio file di riepilogo</translation>
    </message>
    <message>
        <source>Table file saving (.vmt)</source>
        <translation>Salvataggio file tabella (.vmt)</translation>
    </message>
    <message>
        <source>The files were not written, the previous ones are kept: %1</source>
        <translation>I file non sono stati scritti, restano quelli precedenti: %1</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Lettura in corso</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura in corso</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Lettura in corso</translation>
    </message>
    <message>
        <source>Table data file: %1 is not a table file</source>
        <translation>File dati tabella: %1 non è un file tabella</translation>
    </message>
    <message>
        <source>File name missing</source>
        <translation>Specificare il nome file</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>File: </translation>
    </message>
    <message>
        <source>Summary file: %1 doesn&apos;t exist!</source>
        <translation>File dati riepilogativo: %1 non esistente!</translation>
    </message>
    <message>
        <source>Summary file: %1 readed!</source>
        <translation>File dati riepilogativo: %1 letto!</translation>
    </message>
    <message>
        <source>Table data file: %1 doesn&apos;t exist!</source>
        <translation>File dati tabella: %1 non esistente!</translation>
    </message>
    <message>
        <source>Table data file: %1 readed!</source>
        <translation>File dati tabella: %1 letto!</translation>
    </message>
    <message>
        <source>Reading completed</source>
        <translation>Lettura completata</translation>
    </message>
    <message>
        <source>Load data is not possible during test</source>
        <translation>Caricamento dati non possibile a test attivo</translation>
    </message>
    <message>
        <source>Load Data</source>
        <translation>Leggi Lavoro</translation>
    </message>
    <message>
        <source>Velmora certificate (*.vmr);;All files (*)</source>
        <translation>Certificato Velmora (*.vmr);;Tutti i files (*)</translation>
    </message>
    <message>
        <source>Data import</source>
        <translation>Importa Lavoro</translation>
    </message>
    <message>
        <source>Velmora certificate (*.vmr *.vmt);;All files (*)</source>
        <translation>Certificato Velmora (*.vmr *.vmt);;Tutti i files (*)</translation>
    </message>
    <message>
        <source>%1 is neither a Velmora summary file nor a table file</source>
        <translation>%1 non è né un file di riepilogo né un file tabella Velmora</translation>
    </message>
    <message>
        <source>The new files were written but wait beside the old ones; they take their place at the next load or save: %1</source>
        <translation>I nuovi file sono stati scritti ma attendono accanto ai vecchi; ne prendono il posto alla prossima lettura o al prossimo salvataggio: %1</translation>
    </message>
    <message>
        <source>The certificate %1 already exists. Replace it?</source>
        <translation>Il certificato %1 esiste già. Sostituirlo?</translation>
    </message>
</context>
<context>
    <name>velmora::cert::DroneValues</name>
    <message>
        <source>Data of the drone missing!</source>
        <translation>Dati del drone mancanti!</translation>
    </message>
    <message>
        <source>Wrong geometric data of the drone!</source>
        <translation>Dati geometrici del drone incongruenti!</translation>
    </message>
    <message>
        <source>Geometric data of the drone missing!</source>
        <translation>Dati geometrici del drone mancanti!</translation>
    </message>
    <message>
        <source>Overlapping propellers on the head</source>
        <translation>Calcolata sovrapposizione delle eliche sulla testa di misura</translation>
    </message>
    <message>
        <source>calculations of the thrust reduction</source>
        <translation>verrà calcolata la riduzione dell&apos;effetto delle eliche</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Rotor axes dia.</source>
        <translation>Dia assi rot.</translation>
    </message>
    <message>
        <source>Propeller dia.</source>
        <translation>Dia eliche</translation>
    </message>
    <message>
        <source>Batt.type</source>
        <translation>Batt.tipo</translation>
    </message>
    <message>
        <source>Fill in on the Data input tab: %1</source>
        <translation>Da compilare nella scheda Inserimento dati: %1</translation>
    </message>
</context>
<context>
    <name>velmora::cert::PairWriter</name>
    <message>
        <source>%1 cannot be moved to %2: %3</source>
        <translation>impossibile spostare %1 in %2: %3</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrotto</translation>
    </message>
</context>
<context>
    <name>velmora::cert::PhotoList</name>
    <message>
        <source>%1 is not a picture that can be read: %2</source>
        <translation>%1 non è un&apos;immagine leggibile: %2</translation>
    </message>
    <message>
        <source>Select the file to view</source>
        <translation>Selezionare il file da visualizzare</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>The photo %1 could not be written: %2</source>
        <translation>Impossibile scrivere la foto %1: %2</translation>
    </message>
    <message>
        <source>Photo name already used</source>
        <translation>Nome foto già usato</translation>
    </message>
    <message>
        <source>The certificates folder already holds another %1. Replace it?</source>
        <translation>La cartella certificati contiene già un altro %1. Sostituirlo?</translation>
    </message>
    <message>
        <source>Maximum 10 picture for any test</source>
        <translation>Massimo 10 foto per ogni prova</translation>
    </message>
    <message>
        <source>Load file</source>
        <translation>Carica file</translation>
    </message>
    <message>
        <source>Drone photos (*.jpg);;All files (*)</source>
        <translation>Foto drone (*.jpg);;Tutti i files (*)</translation>
    </message>
    <message>
        <source>The photo name %1 cannot be used: %2</source>
        <translation>Il nome foto %1 non può essere usato: %2</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimi</translation>
    </message>
</context>
<context>
    <name>velmora::cert::RecoveryCopy</name>
    <message>
        <source>Writing the recovery copy</source>
        <translation>Scrittura della copia di recupero</translation>
    </message>
</context>
<context>
    <name>velmora::cert::SummaryFile</name>
    <message>
        <source>%1 holds none of the keys of a summary file; it was not read</source>
        <translation>%1 non contiene nessuna delle chiavi di un file di riepilogo; non è stato letto</translation>
    </message>
</context>
<context>
    <name>velmora::core::BackgroundWork</name>
    <message>
        <source>Please wait for the work in progress to end</source>
        <translation>Attendere la fine del lavoro in corso</translation>
    </message>
</context>
<context>
    <name>velmora::link::QtSerialDevice</name>
    <message>
        <source>The port does not exist</source>
        <translation>La porta non esiste</translation>
    </message>
    <message>
        <source>The port is in use or not permitted</source>
        <translation>La porta è in uso o non accessibile</translation>
    </message>
    <message>
        <source>The port is already open</source>
        <translation>La porta è già aperta</translation>
    </message>
    <message>
        <source>The port is no longer available</source>
        <translation>La porta non è più disponibile</translation>
    </message>
</context>
<context>
    <name>velmora::link::ReceiveLoop</name>
    <message>
        <source>Error </source>
        <translation>Errore </translation>
    </message>
    <message>
        <source>Measure head cable disconnected</source>
        <translation>Cavo testa di misura disconnesso</translation>
    </message>
    <message>
        <source>Queue:</source>
        <translation>Coda:</translation>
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
    <message>
        <source>Serial port closed</source>
        <translation>Porta seriale chiusa</translation>
    </message>
</context>
<context>
    <name>velmora::measure::StabilityStatistics</name>
    <message>
        <source>Full scale is not a number above 0</source>
        <translation>Il fondo scala non è un numero maggiore di 0</translation>
    </message>
    <message>
        <source>The error % shows --- until a full scale is entered</source>
        <translation>L&apos;errore % mostra --- finché non si inserisce un fondo scala</translation>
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
    <name>velmora::runs::FlightChecklist</name>
    <message>
        <source>Rest the drone with the center of gravity centered</source>
        <translation>Poggiare il drone col il baricentro al centro</translation>
    </message>
    <message>
        <source>Hold the drones to the supports</source>
        <translation>Fissare il drone ai supporti</translation>
    </message>
    <message>
        <source>Arm the drone</source>
        <translation>Armare il drone</translation>
    </message>
    <message>
        <source>Lift the drone at 3 meter and hovering there for 3 seconds</source>
        <translation>Portare il drone a 3 metri e stare li per 3 secondi</translation>
    </message>
    <message>
        <source>Roll a bit on the right</source>
        <translation>Virare leggermente a destra</translation>
    </message>
    <message>
        <source>Roll a bit on the left</source>
        <translation>Virare leggermente a sinistra</translation>
    </message>
    <message>
        <source>Pitch a bit forward</source>
        <translation>Leggero beccheggio avanti</translation>
    </message>
    <message>
        <source>Pitch a bit backward</source>
        <translation>Leggero beccheggio indietro</translation>
    </message>
    <message>
        <source>Landing slowly</source>
        <translation>Atterraggio</translation>
    </message>
    <message>
        <source>Disarm the drone</source>
        <translation>Disarmare il drone</translation>
    </message>
    <message>
        <source>End the test before resetting the flight test</source>
        <translation>Terminare il test prima di azzerare il test di volo</translation>
    </message>
    <message>
        <source>The measures table of a running test is kept</source>
        <translation>La tabella misure del test in corso viene conservata</translation>
    </message>
    <message>
        <source>Reset test</source>
        <translation>Reset test</translation>
    </message>
    <message>
        <source>Rows in the measures table: %1. Rows not saved are lost. Reset the flight test?</source>
        <translation>Righe nella tabella misure: %1. Le righe non salvate vanno perse. Azzerare il test di volo?</translation>
    </message>
</context>
<context>
    <name>velmora::runs::TestAnalysis</name>
    <message>
        <source>Analysing the test</source>
        <translation>Analisi della prova</translation>
    </message>
    <message>
        <source>Pwr</source>
        <translation>Pot</translation>
    </message>
    <message>
        <source>Take-off</source>
        <translation>Decollo</translation>
    </message>
    <message>
        <source>mean [%1]</source>
        <translation>media [%1]</translation>
    </message>
    <message>
        <source>Air density not recorded during the test! The standard density is used</source>
        <translation>Densità dell&apos;aria non registrata durante la prova! Si procede con la densità standard</translation>
    </message>
    <message>
        <source>Drone weight missing</source>
        <translation>Manca il peso del drone</translation>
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
    <message>
        <source>Autonomy: </source>
        <translation>Autonomia: </translation>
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
    <message>
        <source>A login to the server is under way</source>
        <translation>Connessione al server già in corso</translation>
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
    <message>
        <source>Vbatt [mV]</source>
        <translation>Vbatt [mV]</translation>
    </message>
    <message>
        <source>Head Vout [mV]</source>
        <translation>Vout testa [mV]</translation>
    </message>
    <message>
        <source>Vdrone [mV]</source>
        <translation>Vdrone [mV]</translation>
    </message>
    <message>
        <source>Vvm [mV]</source>
        <translation>Vvm [mV]</translation>
    </message>
    <message>
        <source>Ivm [mA]</source>
        <translation>Ivm [mA]</translation>
    </message>
    <message>
        <source>R before [mOhm]</source>
        <translation>R prima [mOhm]</translation>
    </message>
    <message>
        <source>R head [mOhm]</source>
        <translation>Rtesta[mOhm]</translation>
    </message>
    <message>
        <source>R after [mOhm]</source>
        <translation>Rdopo [mOhm]</translation>
    </message>
</context>
<context>
    <name>velmora::ui::CertificatePages</name>
    <message>
        <source>Customer data</source>
        <translation>Dati cliente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nominativo</translation>
    </message>
    <message>
        <source>Address and city</source>
        <translation>Indirizzo e città</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>ZIP code</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>Customer code</source>
        <translation>Codice cliente</translation>
    </message>
    <message>
        <source>Drone&apos;s data</source>
        <translation>Dati drone</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Rotor axes dia.</source>
        <translation>Dia assi rot.</translation>
    </message>
    <message>
        <source>Propeller dia.</source>
        <translation>Dia eliche</translation>
    </message>
    <message>
        <source>Num.propellers</source>
        <translation>Num.eliche</translation>
    </message>
    <message>
        <source>Frame dia</source>
        <translation>Diam. telaio</translation>
    </message>
    <message>
        <source>Frame thick.</source>
        <translation>Frame spess.</translation>
    </message>
    <message>
        <source>Max size</source>
        <translation>Ingom. max</translation>
    </message>
    <message>
        <source>Propeller overlap %</source>
        <translation>Sovrapp.eliche %</translation>
    </message>
    <message>
        <source>Frame losses</source>
        <translation>Perdite frame</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Batt.type</source>
        <translation>Batt.tipo</translation>
    </message>
    <message>
        <source>Batt.cells</source>
        <translation>Batt.celle</translation>
    </message>
    <message>
        <source>Batt.C</source>
        <translation>Batt.C</translation>
    </message>
    <message>
        <source>Batt.C max</source>
        <translation>Batt.C max</translation>
    </message>
    <message>
        <source>Battery weight</source>
        <translation>Peso batteria</translation>
    </message>
    <message>
        <source>Batt.cap. [mAh]</source>
        <translation>Cap.batt. [mAh]</translation>
    </message>
    <message>
        <source>Batt.voltage</source>
        <translation>Tensione batt.</translation>
    </message>
    <message>
        <source>Batt.peak [A]</source>
        <translation>Batt.spunto [A]</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Certificato</translation>
    </message>
    <message>
        <source>Certificate file name</source>
        <translation>Nome file certificato</translation>
    </message>
    <message>
        <source>Certificates folder</source>
        <translation>Cartella certificati</translation>
    </message>
    <message>
        <source>Operator&apos;s note</source>
        <translation>Nota dell&apos;operatore</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rumorosità</translation>
    </message>
    <message>
        <source>Max noise</source>
        <translation>Rum. max</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Componenti</translation>
    </message>
    <message>
        <source>Battery cables res. [ohm]</source>
        <translation>Res.cavi batteria [ohm]</translation>
    </message>
    <message>
        <source>Plugs res. [ohm]</source>
        <translation>Res.connettori [ohm]</translation>
    </message>
    <message>
        <source>Photo list</source>
        <translation>Lista foto</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Size [K]</source>
        <translation>Dim [K]</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Load file</source>
        <translation>Carica file</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>velmora::ui::ChecklistPage</name>
    <message>
        <source>Flight test</source>
        <translation>Test di volo</translation>
    </message>
    <message>
        <source>Reset test</source>
        <translation>Reset test</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
</context>
<context>
    <name>velmora::ui::ColourCodesBox</name>
    <message>
        <source>Colours</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Colore testo</translation>
    </message>
    <message>
        <source>Edit fields</source>
        <translation>Campi edit.</translation>
    </message>
    <message>
        <source>Non-edit fields</source>
        <translation>Campi non edit.</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Descrizioni</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Colore sfondo</translation>
    </message>
</context>
<context>
    <name>velmora::ui::CompactLoadBar</name>
    <message>
        <source>Bench load %1 g of %2 g</source>
        <translation>Carico banco %1 g su %2 g</translation>
    </message>
    <message>
        <source>Bench load %1 g</source>
        <translation>Carico banco %1 g</translation>
    </message>
</context>
<context>
    <name>velmora::ui::ComparePage</name>
    <message>
        <source>Compare certificates</source>
        <translation>Confronta certificati</translation>
    </message>
    <message>
        <source>Velmora certificate (*.vmr);;All files (*)</source>
        <translation>Certificato Velmora (*.vmr);;Tutti i files (*)</translation>
    </message>
    <message>
        <source>At most %1 certificates can be compared; the first %1 are read.</source>
        <translation>Si possono confrontare al massimo %1 certificati; vengono letti i primi %1.</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n certificate(s)...</source>
        <translation>
            <numerusform>Lettura di %n certificato...</numerusform>
            <numerusform>Lettura di %n certificati...</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (reference)</source>
        <translation>%1 (riferimento)</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Grandezza</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Diff. %1</source>
        <translation>Diff. %1</translation>
    </message>
    <message>
        <source>Choose certificates...</source>
        <translation>Scegli certificati...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>Save PNG</source>
        <translation>Salva PNG</translation>
    </message>
    <message>
        <source>Export the comparison</source>
        <translation>Esporta il confronto</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export the figures</source>
        <translation>Esporta i risultati</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save the comparison</source>
        <translation>Salva il confronto</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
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
    <message>
        <source>New relay</source>
        <translation>Nuovo relè</translation>
    </message>
    <message>
        <source>Noise sensor</source>
        <translation>Sensore rumore</translation>
    </message>
    <message>
        <source>Lower strain gauge</source>
        <translation>Stran gauge inferiore</translation>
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
    <message>
        <source>Charts</source>
        <translation>Grafici</translation>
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
    <message>
        <source>Clean</source>
        <translation>Pulisci</translation>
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
        <translation>Chiudi link</translation>
    </message>
    <message>
        <source>All measures</source>
        <translation>Tutte le misure</translation>
    </message>
    <message>
        <source>Fast mode</source>
        <translation>Modo veloce</translation>
    </message>
    <message>
        <source>Environment only</source>
        <translation>Solo Ambiente</translation>
    </message>
    <message>
        <source>No tx</source>
        <translation>Senza tx</translation>
    </message>
    <message>
        <source>Load from head</source>
        <translation>Leggi da testa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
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
        <source>Data import</source>
        <translation>Importa Lavoro</translation>
    </message>
    <message>
        <source>Load Data</source>
        <translation>Leggi Lavoro</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Salva Lavoro</translation>
    </message>
    <message>
        <source>Request Certif.</source>
        <translation>Richiesta Certificato</translation>
    </message>
    <message>
        <source>Print Data</source>
        <translation>Stampa Lavoro</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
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
    <message>
        <source>Send data</source>
        <translation>Invia dati</translation>
    </message>
    <message>
        <source>Compare certificates...</source>
        <translation>Confronta certificati...</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronto</translation>
    </message>
</context>
<context>
    <name>velmora::ui::OperatorGroup</name>
    <message>
        <source>Choose the picture</source>
        <translation>Scegli l&apos;immagine</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.bmp *.gif);;All files (*)</source>
        <translation>Immagini (*.jpg *.jpeg *.png *.bmp *.gif);;Tutti i files (*)</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Cartella: %1</translation>
    </message>
    <message>
        <source>Not a readable picture</source>
        <translation>Immagine non leggibile</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovata</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Operator&apos;s name</source>
        <translation>Nominativo operatore</translation>
    </message>
    <message>
        <source>Certifying company</source>
        <translation>Azienda certificatrice</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Posta elettronica</translation>
    </message>
    <message>
        <source>Logo picture</source>
        <translation>Immagine logo</translation>
    </message>
    <message>
        <source>Fair picture</source>
        <translation>Immagine fiera</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
</context>
<context>
    <name>velmora::ui::PowerPanel</name>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
</context>
<context>
    <name>velmora::ui::QtPrompts</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Non salvare</translation>
    </message>
</context>
<context>
    <name>velmora::ui::ReportPrinting</name>
    <message>
        <source>Operation not possible during the test</source>
        <translation>Operazione non consentita a test attivo</translation>
    </message>
    <message>
        <source>A report is being printed</source>
        <translation>Stampa del certificato in corso</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Printing the report</source>
        <translation>Stampa del certificato</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Report printed</source>
        <translation>Stampa terminata</translation>
    </message>
    <message>
        <source>The report could not be printed</source>
        <translation>Impossibile stampare il certificato</translation>
    </message>
    <message>
        <source>The report was printed without a picture</source>
        <translation>Il certificato è stato stampato senza un&apos;immagine</translation>
    </message>
</context>
<context>
    <name>velmora::ui::ResultChartsPage</name>
    <message>
        <source>Save PNG</source>
        <translation>Salva PNG</translation>
    </message>
    <message>
        <source>Save the charts as PNG...</source>
        <translation>Salva i grafici come PNG...</translation>
    </message>
    <message>
        <source>Save the charts</source>
        <translation>Salva i grafici</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>velmora::ui::SafetyLook</name>
    <message>
        <source>Emergency stop: the drone&apos;s supply off at once (Esc)</source>
        <translation>Arresto di emergenza: alimentazione del drone spenta subito (Esc)</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Presa visione</translation>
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
<context>
    <name>velmora::ui::SettingsPage</name>
    <message>
        <source>Metro, kilo, system</source>
        <translation>Sistema MKS metro kilogrammo secondo</translation>
    </message>
    <message>
        <source>Centimetre, gram, second system</source>
        <translation>Sistema CGS centimetro grammo secondo</translation>
    </message>
    <message>
        <source>British imperial system</source>
        <translation>Sistema imperiale britannico</translation>
    </message>
    <message>
        <source>United States customary system</source>
        <translation>Sistema consuetudinario americano</translation>
    </message>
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
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter threshold</source>
        <translation>Soglia filtro</translation>
    </message>
    <message>
        <source>Hov. range gr</source>
        <translation>Banda hov. gr</translation>
    </message>
    <message>
        <source>Beep enable</source>
        <translation>Abilita bip</translation>
    </message>
    <message>
        <source>Switch the drone off on an alarm</source>
        <translation>Spegni il drone su allarme</translation>
    </message>
    <message>
        <source>The drone&apos;s supply is cut off when a limit ticked in the Cut-off column is passed; applied with Confirm.</source>
        <translation>L&apos;alimentazione del drone viene sganciata quando si supera un limite spuntato nella colonna Sgancio; si applica con Conferma.</translation>
    </message>
    <message>
        <source>Cut off on the head&apos;s overload</source>
        <translation>Sgancia sul sovraccarico della testa</translation>
    </message>
    <message>
        <source>Safety cut-off</source>
        <translation>Sgancio di sicurezza</translation>
    </message>
    <message>
        <source>Frames beyond a limit</source>
        <translation>Frame oltre il limite</translation>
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
    <name>velmora::ui::StabilityPanel</name>
    <message>
        <source>Scale flicker</source>
        <translation>Sfarfallamento bilancia</translation>
    </message>
    <message>
        <source>Power flicker</source>
        <translation>Sfarfallamento potenza</translation>
    </message>
    <message>
        <source>VMI flicker</source>
        <translation>Sfarfallamento VMI</translation>
    </message>
    <message>
        <source>(fmax-fmin)*100/full scale force </source>
        <translation>(fmax-fmin)*100/fondo scala forza </translation>
    </message>
    <message>
        <source>(power max - power min)*100/ power full scale</source>
        <translation>(potenza max - Potenza min)*100/ Fondo scala potenza</translation>
    </message>
    <message>
        <source>(VMI max-VMImin)*100/VMI fs</source>
        <translation>(VMI max-VMImin)*100/VMI fs</translation>
    </message>
    <message>
        <source>Full scale [kg]</source>
        <translation>Fondo scala [kg]</translation>
    </message>
    <message>
        <source>Full scale [W]</source>
        <translation>Fondo scala [W]</translation>
    </message>
    <message>
        <source>Full scale [g/W]</source>
        <translation>Fondo scala [g/W]</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Error %</source>
        <translation>Errore %</translation>
    </message>
    <message>
        <source>Max-Min</source>
        <translation>Max-Min</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
</context>
<context>
    <name>velmora::ui::StaleLook</name>
    <message>
        <source>No data from the head for %1 s</source>
        <translation>Nessun dato dalla testa da %1 s</translation>
    </message>
</context>
<context>
    <name>velmora::ui::TestGuide</name>
    <message>
        <source>Steps of a test</source>
        <translation>Passi di una prova</translation>
    </message>
    <message>
        <source>Drone data</source>
        <translation>Dati del drone</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>completi</translation>
    </message>
    <message>
        <source>missing on the %1 tab:</source>
        <translation>mancano nella scheda %1:</translation>
    </message>
    <message>
        <source>Drone weight</source>
        <translation>Peso drone</translation>
    </message>
    <message>
        <source>%1 g captured</source>
        <translation>%1 g acquisiti</translation>
    </message>
    <message>
        <source>not captured:</source>
        <translation>non acquisito:</translation>
    </message>
    <message>
        <source>put the drone on the head, then %1</source>
        <translation>metti il drone sulla testa, poi %1</translation>
    </message>
    <message>
        <source>the head is not connected:</source>
        <translation>la testa non è collegata:</translation>
    </message>
    <message>
        <source>choose its port in the top bar</source>
        <translation>scegli la sua porta nella barra in alto</translation>
    </message>
    <message>
        <source>the drone&apos;s supply is OFF:</source>
        <translation>l&apos;alimentazione del drone è OFF:</translation>
    </message>
    <message>
        <source>%1 switches it on after asking, or %2</source>
        <translation>%1 la accende dopo averlo chiesto, oppure %2</translation>
    </message>
    <message>
        <source>the drone&apos;s supply is ON</source>
        <translation>l&apos;alimentazione del drone è ON</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <source>%1 in the bottom bar begins the test and its history</source>
        <translation>%1 nella barra in basso avvia la prova e il suo storico</translation>
    </message>
    <message>
        <source>%1 ends the test</source>
        <translation>%1 termina la prova</translation>
    </message>
    <message>
        <source>%1 on the %2 tab</source>
        <translation>%1 nella scheda %2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Certificato</translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation>%1, oppure %2</translation>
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
    <name>velmora::ui::ViewLooks</name>
    <message>
        <source>Hint</source>
        <translation>Descrizioni</translation>
    </message>
    <message>
        <source>Reduced view</source>
        <translation>Vista ridotta</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Flight test</source>
        <translation>Test di volo</translation>
    </message>
    <message>
        <source>Measures only: %1 brings back the full view</source>
        <translation>Solo misure: %1 torna alla vista completa</translation>
    </message>
</context>
</TS>

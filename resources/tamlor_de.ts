<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AddDial</name>
    <message>
        <source>   Add Keyframe?</source>
        <translation>   Neue Keyframe-Nummer eingeben</translation>
    </message>
    <message>
        <source>Add key number:</source>
        <translation>Keyframe nummer eingeben:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AddShpDlg</name>
    <message>
        <source>   Create the shape</source>
        <translation>   Neue Form hinzufügen</translation>
    </message>
    <message>
        <source>Create the shape of the primitive:</source>
        <translation>Form nach Vorlage hinzufügen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AlphaDlg</name>
    <message>
        <source>  Installation transparency</source>
        <translation>   Alpha wählen</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Alpha wählen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>BackgroundLoader</name>
    <message>
        <source>Cannot read this file as a picture: %1</source>
        <translation>Diese Datei kann nicht als Bild gelesen werden: %1</translation>
    </message>
    <message>
        <source>This picture is too large for a background: %1 × %2 pixels, more than the %3 million pixels a background may have.</source>
        <translation>Dieses Bild ist zu groß für einen Hintergrund: %1 × %2 Pixel, mehr als die %3 Millionen Pixel, die ein Hintergrund haben darf.</translation>
    </message>
    <message numerus="yes">
        <source>This bitmap is cut short: its header announces %1 bytes, but the file holds only %2.</source>
        <translation>
            <numerusform>Diese Bitmap-Datei ist abgeschnitten: Ihr Dateikopf kündigt %1 Byte an, die Datei enthält aber nur %2.</numerusform>
            <numerusform>Diese Bitmap-Datei ist abgeschnitten: Ihr Dateikopf kündigt %1 Bytes an, die Datei enthält aber nur %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>       About the program</source>
        <translation>       Über tamlor</translation>
    </message>
    <message>
        <source>Tamlor version: 2.0</source>
        <translation>Tamlor Version: 2.0</translation>
    </message>
    <message>
        <source>Animated maps for mission briefings</source>
        <translation>Animierte Karten für Missionsbriefings</translation>
    </message>
    <message>
        <source>Copyright © the Tamlor authors</source>
        <translation>Copyright © die Tamlor-Autoren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Documentation: README.md in the Tamlor sources</source>
        <translation>Dokumentation: README.md in den Quellen von Tamlor</translation>
    </message>
    <message>
        <source>Support: the Tamlor issue tracker</source>
        <translation>Hilfe: der Issue-Tracker von Tamlor</translation>
    </message>
    <message>
        <source>Template set: %1</source>
        <translation>Vorlagensatz: %1</translation>
    </message>
</context>
<context>
    <name>CChildView</name>
    <message>
        <source>The template file has errors:</source>
        <translation type="vanished">Die Vorlagendatei enthält Fehler:</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp);;All files (*)</source>
        <translation>Bitmap-Dateien (*.bmp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Template %1: %2</source>
        <translation>Vorlage %1: %2</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Precalculating animation ...</source>
        <translation>Animation wird vorausberechnet ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create briefing</source>
        <translation>Erstellen briefing</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Frame %1 von %2</translation>
    </message>
    <message>
        <source>Briefing written to %1: %2 frames in %3 parts</source>
        <translation type="vanished">Briefing nach %1 geschrieben: %2 Frames in %3 Teilen</translation>
    </message>
    <message>
        <source>Briefing cancelled; its files were removed</source>
        <translation>Briefing abgebrochen; seine Dateien wurden entfernt</translation>
    </message>
    <message>
        <source>The animation has changes that are not saved. Save them?</source>
        <translation>Die Animation hat ungespeicherte Änderungen. Jetzt speichern?</translation>
    </message>
    <message>
        <source>A briefing is being created. Cancel it and close?</source>
        <translation>Ein Briefing wird gerade erstellt. Abbrechen und schließen?</translation>
    </message>
    <message>
        <source>The clipboard holds no shapes of a sequence; nothing was pasted</source>
        <translation>Die Zwischenablage enthält keine Formen einer Sequenz; nichts wurde eingefügt</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; of the pasted shapes is not in template.set; nothing was pasted</source>
        <translation>Die Vorlage „%1“ der eingefügten Formen fehlt in template.set; nichts wurde eingefügt</translation>
    </message>
    <message>
        <source>Briefing written to %1: %2 %3</source>
        <translation>Briefing nach %1 geschrieben: %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n Frame</numerusform>
            <numerusform>%n Frames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n parts</source>
        <translation>
            <numerusform>in %n Teil</numerusform>
            <numerusform>in %n Teilen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDelDlg</name>
    <message>
        <source>   Delete Keyframe?</source>
        <translation>   Keyframe löschen?</translation>
    </message>
    <message>
        <source>Delete key number:</source>
        <translation>Keyframe-Nummer löschen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Save sequence	Ctrl+S</source>
        <translation>&amp;Sequenz speichern	Strg-S</translation>
    </message>
    <message>
        <source>&amp;Load sequence	Ctrl+L</source>
        <translation>Se&amp;quenz laden	Strg-L</translation>
    </message>
    <message>
        <source>&amp;Load background</source>
        <translation>&amp;Hintergrund laden</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Add form	Ins</source>
        <translation>&amp;Form hinzufügen	Einfg</translation>
    </message>
    <message>
        <source>&amp;Delete form	Del</source>
        <translation>Form &amp;löschen	Entf</translation>
    </message>
    <message>
        <source>&amp;Copy form</source>
        <translation>Form &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Status bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Dialog Editor	Alt-E</source>
        <translation>&amp;Dialog bearbeiten	Alt-E</translation>
    </message>
    <message>
        <source>&amp;Animate	Space</source>
        <translation>&amp;Animieren	Leertaste</translation>
    </message>
    <message>
        <source>Animation &amp;stop	Esc</source>
        <translation>Animation &amp;stoppen	Esc</translation>
    </message>
    <message>
        <source>&amp;Add keyframe	NumLock +</source>
        <translation>&amp;Keyframe hinzufügen	Zahlenblock +</translation>
    </message>
    <message>
        <source>De&amp;lete keyframe	NumLock -</source>
        <translation>Keyframe &amp;löschen	Zahlenblock -</translation>
    </message>
    <message>
        <source>&amp;Edit keyframe</source>
        <translation>Keyframe &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Next keyframe	PgUp</source>
        <translation>&amp;Nächster Keyframe	Bild auf</translation>
    </message>
    <message>
        <source>&amp;Previous keyframe	PgDn</source>
        <translation>&amp;Vorheriger Keyframe	Bild ab</translation>
    </message>
    <message>
        <source>Create briefing</source>
        <translation>Erstellen briefing</translation>
    </message>
    <message>
        <source>&amp;About editor</source>
        <translation>&amp;Über editor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>A&amp;nimation</source>
        <translation>A&amp;nimation</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>   Multilingual editor briefing animation</source>
        <translation>   Multilingual editor briefing animationen</translation>
    </message>
    <message>
        <source>Cannot open file: %s</source>
        <translation>Datei kann nicht geöffnet werden: %s</translation>
    </message>
    <message>
        <source>Bad batchfile line:
%s</source>
        <translation>Ungültige Zeile in Batchdatei:
%s</translation>
    </message>
    <message>
        <source>Save animation to file</source>
        <translation>Speichern animation datei</translation>
    </message>
    <message>
        <source>Download animation from file</source>
        <translation>Laden sie animation aus der datei</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Löscht die markierung
Löschen</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Löscht alles
Alles löschen</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopiert die markierung und überträgt sie in die zwischenablage
Kopieren</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Entfernt die markierung und überträgt sie in die zwischenablage
Ausschneiden</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Sucht den angegebenen text
Suchen</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Fügt den Inhalt der zwischenablage ein
Einfügen</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Wiederholt die letzte aktion
Wiederholen</translation>
    </message>
    <message>
        <source>Replace the specified text with another
Replace</source>
        <translation>Ersetzen sie den angegebenen text mit einem anderen
Ersetzen</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Markiert das gesamte dokument
Alles markieren</translation>
    </message>
    <message>
        <source>Return to the last action
Undo</source>
        <translation>Zurück zur letzten aktion
Rückgängig</translation>
    </message>
    <message>
        <source>Repeat the last action
Redo</source>
        <translation>Wiederholen sie die letzte aktion
Wiederherstellen</translation>
    </message>
    <message>
        <source>Splits the active window into parts
Split</source>
        <translation>Teilt das aktive fenster in teile
Teilen</translation>
    </message>
    <message>
        <source>Show the program&apos;s information and version number
Info</source>
        <translation>Zeigt Programminformationen und Versionsnummer an
Info</translation>
    </message>
    <message>
        <source>Exit the program and save the changes
Exit</source>
        <translation>Beenden Sie das Programm und speichern Sie die Änderungen
Beenden</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Wechselt zum nächsten fensterausschnitt
Nächster Ausschnitt</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Springt zum vorherigen fensterausschnitt zurück
Vorheriger Ausschnitt</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>ER</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>ÜB</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>MA</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Zeigen oder ausblenden der symbolleiste
Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Zeigen oder ausblenden der statusleiste
Statusleiste</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Ändert die fenstergröße</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Ändert die position des fensters</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Verkleinert das fenster zu einem symbol</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Vergrößert das fenster zu voller größe</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Wechselt zum nächsten dokumentfenster</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Wechselt zum vorherigen dokumentfenster</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Schließt das aktive fenster und fordert zur dokumentspeicherung auf</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Stellt das fenster in seiner normalen größe wieder her</translation>
    </message>
    <message>
        <source>Activate task list</source>
        <translation>Aktiviert die task liste</translation>
    </message>
    <message>
        <source>The animation has changes that are not saved. Save them?</source>
        <translation type="vanished">Die Animation hat ungespeicherte Änderungen. Jetzt speichern?</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Strg-Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Wiederholen	Strg-Y</translation>
    </message>
    <message>
        <source>&amp;Undo %1	Ctrl+Z</source>
        <translation>&amp;Rückgängig: %1	Strg-Z</translation>
    </message>
    <message>
        <source>&amp;Redo %1	Ctrl+Y</source>
        <translation>&amp;Wiederholen: %1	Strg-Y</translation>
    </message>
    <message>
        <source>&amp;New sequence	Ctrl+N</source>
        <translation>&amp;Neue Sequenz	Strg-N</translation>
    </message>
    <message>
        <source>Save sequence &amp;as...	Ctrl+Shift+S</source>
        <translation>Sequenz speichern &amp;unter...	Strg-Umschalt-S</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Strg-X</translation>
    </message>
    <message>
        <source>C&amp;opy	Ctrl+C</source>
        <translation>Kop&amp;ieren	Strg-C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Strg-V</translation>
    </message>
    <message>
        <source>&amp;Recent sequences</source>
        <translation>&amp;Zuletzt verwendete Sequenzen</translation>
    </message>
    <message>
        <source>Templates: %1</source>
        <translation>Vorlagen: %1</translation>
    </message>
    <message>
        <source>The file no longer exists; it was taken off the recent sequences.</source>
        <translation>Die Datei existiert nicht mehr; sie wurde aus den zuletzt verwendeten Sequenzen entfernt.</translation>
    </message>
    <message>
        <source>Start a new animation with the same templates</source>
        <translation>Neue Animation mit denselben Vorlagen beginnen</translation>
    </message>
    <message>
        <source>Save animation to a file of another name</source>
        <translation>Animation in eine Datei mit anderem Namen speichern</translation>
    </message>
    <message>
        <source>Ti&amp;meline</source>
        <translation>&amp;Zeitleiste</translation>
    </message>
    <message>
        <source>Show or hide the timeline of every shape&apos;s keyframes
Timeline</source>
        <translation>Zeigt oder verbirgt die Zeitleiste mit den Keyframes aller Formen
Zeitleiste</translation>
    </message>
    <message>
        <source>Zoom &amp;in	Ctrl++</source>
        <translation>Ver&amp;größern	Strg-+</translation>
    </message>
    <message>
        <source>Zoom &amp;out	Ctrl+-</source>
        <translation>Ver&amp;kleinern	Strg--</translation>
    </message>
    <message>
        <source>&amp;Actual size	Ctrl+0</source>
        <translation>&amp;Originalgröße	Strg-0</translation>
    </message>
    <message>
        <source>&amp;Fit to window	Ctrl+9</source>
        <translation>An &amp;Fenster anpassen	Strg-9</translation>
    </message>
    <message>
        <source>O&amp;nion skin</source>
        <translation>Zwie&amp;belschaleneffekt</translation>
    </message>
    <message>
        <source>Magnify the view
Zoom in</source>
        <translation>Vergrößert die Ansicht
Vergrößern</translation>
    </message>
    <message>
        <source>Reduce the view
Zoom out</source>
        <translation>Verkleinert die Ansicht
Verkleinern</translation>
    </message>
    <message>
        <source>Show the canvas at its actual size
Actual size</source>
        <translation>Zeigt die Zeichenfläche in Originalgröße
Originalgröße</translation>
    </message>
    <message>
        <source>Show the whole canvas in the window
Fit to window</source>
        <translation>Zeigt die ganze Zeichenfläche im Fenster
An Fenster anpassen</translation>
    </message>
    <message>
        <source>Show the selected form faintly at its keyframes before and after this frame
Onion skin</source>
        <translation>Zeigt die gewählte Form blass an ihren Keyframes vor und nach diesem Frame
Zwiebelschaleneffekt</translation>
    </message>
</context>
<context>
    <name>DelShpDlg</name>
    <message>
        <source>   Remove shape</source>
        <translation>   Form löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this figure?</source>
        <translation>Sind Sie sicher, dass Sie diese Form löschen möchten?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EditDlg</name>
    <message>
        <source>   Editing keyframes</source>
        <translation>   Keyframes bearbeiten</translation>
    </message>
    <message>
        <source>Current frame:</source>
        <translation>Momentaner Frame:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>List of staff</source>
        <translation>Frame liste</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Bewegen</translation>
    </message>
</context>
<context>
    <name>FieldCheck</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Bitte geben Sie eine positive ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte geben Sie eine Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>is a folder, not a regular file</source>
        <translation>ist ein Ordner, keine normale Datei</translation>
    </message>
    <message>
        <source>is a named pipe, not a regular file</source>
        <translation>ist eine benannte Pipe, keine normale Datei</translation>
    </message>
    <message>
        <source>is a socket, not a regular file</source>
        <translation>ist ein Socket, keine normale Datei</translation>
    </message>
    <message>
        <source>is a character device, not a regular file</source>
        <translation>ist ein zeichenorientiertes Gerät, keine normale Datei</translation>
    </message>
    <message>
        <source>is a block device, not a regular file</source>
        <translation>ist ein blockorientiertes Gerät, keine normale Datei</translation>
    </message>
    <message>
        <source>is a special file, not a regular file</source>
        <translation>ist eine Spezialdatei, keine normale Datei</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file it links to, %1, is read-only</source>
        <translation>die Datei, auf die der Link verweist (%1), ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>Stack underflow</source>
        <translation>Stapelunterlauf</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typkonflikt</translation>
    </message>
    <message>
        <source>Undefined function</source>
        <translation>Undefinierte Funktion</translation>
    </message>
    <message>
        <source>Integer expected</source>
        <translation>Ganze Zahl erwartet</translation>
    </message>
    <message>
        <source>Double expected</source>
        <translation>Gleitkommazahl erwartet</translation>
    </message>
    <message>
        <source>Path begin unexpected</source>
        <translation>Unerwarteter Pfadanfang</translation>
    </message>
    <message>
        <source>Path end unexpected</source>
        <translation>Unerwartetes Pfadende</translation>
    </message>
    <message>
        <source>Three nums unexpected</source>
        <translation>Drei Zahlen erwartet</translation>
    </message>
    <message>
        <source>Number out of range</source>
        <translation>Zahl außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Path without extent</source>
        <translation>Pfad ohne Ausdehnung</translation>
    </message>
    <message>
        <source>Path too long</source>
        <translation>Pfad zu lang</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Undefined function called: %1</source>
        <translation>Undefinierte Funktion aufgerufen: %1</translation>
    </message>
    <message>
        <source>No output path to draw on</source>
        <translation>Kein Ausgabepfad zum Zeichnen</translation>
    </message>
    <message>
        <source>&quot;)&quot; without a matching &quot;(&quot;</source>
        <translation>„)“ ohne passendes „(“</translation>
    </message>
    <message numerus="yes">
        <source>the paths of one evaluation would hold %n elements; the limit is %2</source>
        <translation>
            <numerusform>die Pfade einer Auswertung hätten %n Element; die Grenze ist %2</numerusform>
            <numerusform>die Pfade einer Auswertung hätten %n Elemente; die Grenze ist %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: a template has at most %2 slots</source>
        <translation>%1: eine Vorlage hat höchstens %2 Slots</translation>
    </message>
    <message>
        <source>TICKSCNUM: the tick count must be 1..%1</source>
        <translation>TICKSCNUM: die Zahl der Teilstriche muss 1..%1 sein</translation>
    </message>
    <message>
        <source>TICKSCNUM: the path has no length to put ticks on</source>
        <translation>TICKSCNUM: der Pfad hat keine Länge, auf die Teilstriche kommen könnten</translation>
    </message>
    <message>
        <source>POLYDRAW: the path would grow beyond %1 elements</source>
        <translation>POLYDRAW: der Pfad würde über %1 Elemente hinaus wachsen</translation>
    </message>
    <message>
        <source>POLYTRANS: the path has no width to map onto the segment</source>
        <translation>POLYTRANS: der Pfad hat keine Breite, die auf die Strecke abgebildet werden könnte</translation>
    </message>
    <message>
        <source>%1: %2 %3 given, but there are no control points to rewrite</source>
        <translation>%1: %2 %3 angegeben, aber es gibt keine Kontrollpunkte zum Umschreiben</translation>
    </message>
    <message>
        <source>%1: %2 %3 is outside 0..%4</source>
        <translation>%1: %2 %3 liegt außerhalb von 0..%4</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>link to slot</source>
        <translation>Verweis auf Slot</translation>
    </message>
    <message>
        <source>link from slot</source>
        <translation>Verweis von Slot</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>no font found for the face &quot;%1&quot;; its text is not drawn</source>
        <translation>keine Schrift für die Schriftart „%1“ gefunden; ihr Text wird nicht gezeichnet</translation>
    </message>
    <message>
        <source>Error loading template file: %1</source>
        <translation>Fehler beim Laden der Vorlagendatei: %1</translation>
    </message>
    <message>
        <source>not a text file (line %1 holds a zero byte): no template read</source>
        <translation>keine Textdatei (Zeile %1 enthält ein Nullbyte): keine Vorlage gelesen</translation>
    </message>
    <message>
        <source>the file is empty: no template found</source>
        <translation>die Datei ist leer: keine Vorlage gefunden</translation>
    </message>
    <message>
        <source>no template found (a template begins with a line &quot;TEMPLATE name&quot;)</source>
        <translation>keine Vorlage gefunden (eine Vorlage beginnt mit einer Zeile „TEMPLATE Name“)</translation>
    </message>
    <message>
        <source>template &quot;%1&quot;: the file holds more than %2 templates, the most one template file may have; this one and the rest of the file are not read</source>
        <translation>Vorlage „%1“: die Datei enthält mehr als %2 Vorlagen, die höchste Zahl, die eine Vorlagendatei haben darf; diese und der Rest der Datei werden nicht gelesen</translation>
    </message>
    <message numerus="yes">
        <source>template &quot;%1&quot;: its %n slots bring the templates to %3 slots together, more than the %4 one template file may have; this one and the rest of the file are not read</source>
        <translation>
            <numerusform>Vorlage „%1“: mit ihrem %n Slot haben die Vorlagen zusammen %3 Slots, mehr als die %4, die eine Vorlagendatei haben darf; diese und der Rest der Datei werden nicht gelesen</numerusform>
            <numerusform>Vorlage „%1“: mit ihren %n Slots haben die Vorlagen zusammen %3 Slots, mehr als die %4, die eine Vorlagendatei haben darf; diese und der Rest der Datei werden nicht gelesen</numerusform>
        </translation>
    </message>
    <message>
        <source>TEMPLATE line without a name; template skipped</source>
        <translation>TEMPLATE-Zeile ohne Namen; Vorlage übersprungen</translation>
    </message>
    <message>
        <source>template &quot;%1&quot;: bad slot counts %2 (need 0 &lt;= points &lt;= slots &lt;= %3); template skipped</source>
        <translation>Vorlage „%1“: ungültige Slot-Zahlen %2 (nötig ist 0 &lt;= Punkte &lt;= Slots &lt;= %3); Vorlage übersprungen</translation>
    </message>
    <message>
        <source>template &quot;%1&quot;: error %2 in its slot definitions: %3</source>
        <translation>Vorlage „%1“: Fehler %2 in ihren Slot-Definitionen: %3</translation>
    </message>
    <message>
        <source>template &quot;%1&quot;: error %2 in its code: %3</source>
        <translation>Vorlage „%1“: Fehler %2 in ihrem Code: %3</translation>
    </message>
    <message>
        <source>Error loading string file: %1</source>
        <translation>Fehler beim Laden der String-Datei: %1</translation>
    </message>
    <message numerus="yes">
        <source>the outline flattens to some %n points, more than the %2 a shape may have</source>
        <translation>
            <numerusform>der Umriss ergibt abgeflacht etwa %n Punkt, mehr als die %2, die eine Form haben darf</numerusform>
            <numerusform>der Umriss ergibt abgeflacht etwa %n Punkte, mehr als die %2, die eine Form haben darf</numerusform>
        </translation>
    </message>
    <message>
        <source>the outline&apos;s edges overlap in more than %1 pairs</source>
        <translation>die Kanten des Umrisses überlappen sich in mehr als %1 Paaren</translation>
    </message>
    <message numerus="yes">
        <source>the outline has %n edges lying on one another, more than the %2 a shape may have</source>
        <translation>
            <numerusform>der Umriss hat %n übereinanderliegende Kante, mehr als die %2, die eine Form haben darf</numerusform>
            <numerusform>der Umriss hat %n übereinanderliegende Kanten, mehr als die %2, die eine Form haben darf</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the shape draws nothing</source>
        <translation>%1; die Form zeichnet nichts</translation>
    </message>
    <message>
        <source>cannot open sequence file: %1</source>
        <translation>Sequenzdatei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot read sequence file: %1</source>
        <translation>Sequenzdatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>neither a TEMPLATE line nor a keyframe line (which begins with its shape number); line skipped</source>
        <translation>weder eine TEMPLATE-Zeile noch eine Keyframe-Zeile (die mit der Nummer ihrer Form beginnt); Zeile übersprungen</translation>
    </message>
    <message>
        <source>TEMPLATE line without a name; its shape draws nothing</source>
        <translation>TEMPLATE-Zeile ohne Namen; ihre Form zeichnet nichts</translation>
    </message>
    <message>
        <source>template &quot;%1&quot; is not in template.set; its shape draws nothing</source>
        <translation>Vorlage „%1“ fehlt in template.set; ihre Form zeichnet nichts</translation>
    </message>
    <message numerus="yes">
        <source>keyframe of shape %1, but only %n shapes are declared above it; line skipped</source>
        <translation>
            <numerusform>Keyframe der Form %1, aber darüber ist nur %n Form deklariert; Zeile übersprungen</numerusform>
            <numerusform>Keyframe der Form %1, aber darüber sind nur %n Formen deklariert; Zeile übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>keyframe at frame %1, outside 0 to %2; line skipped</source>
        <translation>Keyframe bei Frame %1, außerhalb von 0 bis %2; Zeile übersprungen</translation>
    </message>
    <message>
        <source>keyframe of shape %1 at frame %2: %3 is not a finite number; line skipped</source>
        <translation>Keyframe der Form %1 bei Frame %2: %3 ist keine endliche Zahl; Zeile übersprungen</translation>
    </message>
    <message>
        <source>alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>the x of slot %1</source>
        <translation>das x von Slot %1</translation>
    </message>
    <message>
        <source>the y of slot %1</source>
        <translation>das y von Slot %1</translation>
    </message>
    <message numerus="yes">
        <source>the file ends in the middle of this line: the keyframe of shape %1 at frame %2 holds %3 of its %n numbers, and the missing ones repeat its last</source>
        <translation>
            <numerusform>die Datei endet mitten in dieser Zeile: der Keyframe der Form %1 bei Frame %2 enthält %3 seiner %n Zahl, die fehlenden wiederholen seine letzte</numerusform>
            <numerusform>die Datei endet mitten in dieser Zeile: der Keyframe der Form %1 bei Frame %2 enthält %3 seiner %n Zahlen, die fehlenden wiederholen seine letzte</numerusform>
        </translation>
    </message>
    <message>
        <source>a blank line ends the sequence here: line %1 after it was not read</source>
        <translation>eine Leerzeile beendet hier die Sequenz: die Zeile %1 danach wurde nicht gelesen</translation>
    </message>
    <message numerus="yes">
        <source>a blank line ends the sequence here: %n lines after it, from line %2 to line %3, were not read</source>
        <translation>
            <numerusform>eine Leerzeile beendet hier die Sequenz: %n Zeile danach, von Zeile %2 bis Zeile %3, wurde nicht gelesen</numerusform>
            <numerusform>eine Leerzeile beendet hier die Sequenz: %n Zeilen danach, von Zeile %2 bis Zeile %3, wurden nicht gelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more lines had problems; only the first %2 were listed</source>
        <translation>
            <numerusform>%n weitere Zeile hatte Probleme; nur die ersten %2 wurden aufgeführt</numerusform>
            <numerusform>%n weitere Zeilen hatten Probleme; nur die ersten %2 wurden aufgeführt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the shapes have %n slots together; the limit is %2</source>
        <translation>
            <numerusform>die Formen haben zusammen %n Slot; die Grenze ist %2</numerusform>
            <numerusform>die Formen haben zusammen %n Slots; die Grenze ist %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the animation is too large to precalculate: %1 need %2 frame values (each slot and each shape&apos;s attributes in every frame); the limit is %3</source>
        <translation>die Animation ist zu groß zum Vorberechnen: %1 brauchen %2 Frame-Werte (jeder Slot und die Attribute jeder Form in jedem Frame); die Grenze ist %3</translation>
    </message>
    <message>
        <source>%1 frames x %2 shapes x %3 slots</source>
        <translation>%1 Frames x %2 Formen x %3 Slots</translation>
    </message>
    <message>
        <source>%1 frames x %2 shapes with %3 slots in all</source>
        <translation>%1 Frames x %2 Formen mit zusammen %3 Slots</translation>
    </message>
    <message>
        <source>%1; sequence not loaded</source>
        <translation>%1; Sequenz nicht geladen</translation>
    </message>
    <message>
        <source>cannot save sequence: %1</source>
        <translation>Sequenz kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>rendering cancelled</source>
        <translation>Rendern abgebrochen</translation>
    </message>
    <message>
        <source>%1; nothing rendered</source>
        <translation>%1; nichts gerendert</translation>
    </message>
    <message>
        <source>no frames to render: the last keyframe is frame 0</source>
        <translation>keine Frames zu rendern: der letzte Keyframe ist Frame 0</translation>
    </message>
    <message>
        <source>template %1: %2</source>
        <translation>Vorlage %1: %2</translation>
    </message>
    <message>
        <source>cannot write the briefing: another program is writing into this folder</source>
        <translation>das Briefing kann nicht geschrieben werden: ein anderes Programm schreibt in diesen Ordner</translation>
    </message>
    <message>
        <source>cannot write the briefing: %1</source>
        <translation>das Briefing kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot create file: %1</source>
        <translation>Datei kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot write file: %1</source>
        <translation>Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot write file: part %1 would grow beyond %2 bytes at frame %3, more than its index can address; begin a new part at an earlier frame</source>
        <translation>Datei kann nicht geschrieben werden: Teil %1 würde bei Frame %3 über %2 Bytes hinaus wachsen, mehr als sein Index adressieren kann; beginnen Sie einen neuen Teil bei einem früheren Frame</translation>
    </message>
    <message>
        <source>cannot create the folder: %1</source>
        <translation>Ordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot create the folder: %1: %2</source>
        <translation>Ordner kann nicht angelegt werden: %1: %2</translation>
    </message>
    <message>
        <source>cannot read file: %1</source>
        <translation>Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>template &quot;%1&quot;: %2 (when drawn)</source>
        <translation>Vorlage „%1“: %2 (beim Zeichnen)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Speicherplatz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Speicherplatzkontingent überschritten</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Links</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
</context>
<context>
    <name>MessageBoxReport</name>
    <message numerus="yes">
        <source>%n problems:</source>
        <translation>
            <numerusform>%n Problem:</numerusform>
            <numerusform>%n Probleme:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (see the details).</source>
        <translation>
            <numerusform>... und %n weiteres (siehe Details).</numerusform>
            <numerusform>... und %n weitere (siehe Details).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MoveDlg</name>
    <message>
        <source>   Change Keyframe?</source>
        <translation>   Keyframe verschieben</translation>
    </message>
    <message>
        <source>Move the frame:</source>
        <translation>Keyframe verschieben:</translation>
    </message>
    <message>
        <source>on</source>
        <translation>nach</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RenderDlg</name>
    <message>
        <source>   The way to create the finished animation</source>
        <translation>   Pfad zum Animationsrendering wählen</translation>
    </message>
    <message>
        <source>The path to the map and the mission briefing</source>
        <translation>Karte und Mission für das Briefing wählen</translation>
    </message>
    <message>
        <source>Overview...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message>
        <source>Select up to three partitions briefing points</source>
        <translation>Wählen sie bis zu drei partitionen briefing punkte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The second part cannot begin before the first one (frame %1).</source>
        <translation>Der zweite Teil kann nicht vor dem ersten (Frame %1) beginnen.</translation>
    </message>
    <message>
        <source>The third part cannot begin before the second one (frame %1).</source>
        <translation>Der dritte Teil kann nicht vor dem zweiten (Frame %1) beginnen.</translation>
    </message>
</context>
<context>
    <name>TimelineDock</name>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
</context>
<context>
    <name>TimelineWidget</name>
    <message>
        <source>Shape %1, %2: click to select it</source>
        <translation>Form %1, %2: klicken, um sie auszuwählen</translation>
    </message>
    <message>
        <source>Keyframe at frame %1: drag it along the row to move it</source>
        <translation>Keyframe bei Frame %1: entlang der Zeile ziehen, um ihn zu verschieben</translation>
    </message>
    <message>
        <source>Frame %1: click or drag to go there; Ctrl+wheel zooms</source>
        <translation>Frame %1: klicken oder ziehen, um dorthin zu gehen; Strg+Mausrad zoomt</translation>
    </message>
</context>
<context>
    <name>TrblDlg</name>
    <message>
        <source>   Invalid frame number</source>
        <translation>   Falsche Keyframe-Nummer</translation>
    </message>
    <message>
        <source>This frame is not, or you&apos;re trying to overwrite an existing frame</source>
        <translation>Entweder gibt es diesen Keyframe nicht oder Sie überschreiben einen existierenden Frame</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UndoStep</name>
    <message>
        <source>Move point</source>
        <translation>Punkt verschieben</translation>
    </message>
    <message>
        <source>Move shape</source>
        <translation>Form verschieben</translation>
    </message>
    <message>
        <source>Set parameter</source>
        <translation>Parameter ändern</translation>
    </message>
    <message>
        <source>Add form</source>
        <translation>Form hinzufügen</translation>
    </message>
    <message>
        <source>Delete form</source>
        <translation>Form löschen</translation>
    </message>
    <message>
        <source>Copy form</source>
        <translation>Form kopieren</translation>
    </message>
    <message>
        <source>Set width</source>
        <translation>Breite ändern</translation>
    </message>
    <message>
        <source>Set colour</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Set alpha</source>
        <translation>Alpha ändern</translation>
    </message>
    <message>
        <source>Add keyframe</source>
        <translation>Keyframe hinzufügen</translation>
    </message>
    <message>
        <source>Delete keyframe</source>
        <translation>Keyframe löschen</translation>
    </message>
    <message>
        <source>Move keyframe</source>
        <translation>Keyframe verschieben</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
</context>
<context>
    <name>ViewStatus</name>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>x %1  y %2</source>
        <translation>x %1  y %2</translation>
    </message>
</context>
<context>
    <name>WidthDlg</name>
    <message>
        <source>   Select the thickness of the figure</source>
        <translation>   Formbreite wählen</translation>
    </message>
    <message>
        <source>Select the thickness figures:</source>
        <translation>Formbreite wählen:</translation>
    </message>
    <message>
        <source>(thickness label, second line)</source>
        <extracomment>Second line of &quot;Select the thickness figures:&quot;; left empty where the label takes one line.</extracomment>
        <translation></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Not enough memory while reading %1.</source>
        <translation>Nicht genug Speicher beim Lesen von %1.</translation>
    </message>
</context>
</TS>

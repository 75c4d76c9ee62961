<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CFinderDlg</name>
    <message>
        <source>Sent to the printer: %1</source>
        <translation>An den Drucker gesendet: %1</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>The print service refused the password. Please try again.</source>
        <translation>Der Druckdienst hat das Passwort abgelehnt. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>The print service asks for a password.</source>
        <translation>Der Druckdienst verlangt ein Passwort.</translation>
    </message>
    <message>
        <source>Printer &quot;%1&quot; refused the password. Please try again.</source>
        <translation>Drucker „%1“ hat das Passwort abgelehnt. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Printer &quot;%1&quot; asks for a password.</source>
        <translation>Drucker „%1“ verlangt ein Passwort.</translation>
    </message>
</context>
<context>
    <name>Chords</name>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Major 6th</source>
        <translation>Dur mit Sexte</translation>
    </message>
    <message>
        <source>Major 7th</source>
        <translation>Großer Septakkord</translation>
    </message>
    <message>
        <source>Dominant 7th</source>
        <translation>Dominantseptakkord</translation>
    </message>
    <message>
        <source>Suspended 2nd</source>
        <translation>Sus2</translation>
    </message>
    <message>
        <source>Suspended 4th</source>
        <translation>Sus4</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>Minor 6th</source>
        <translation>Moll mit Sexte</translation>
    </message>
    <message>
        <source>Minor 7th</source>
        <translation>Moll-Septakkord</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Übermäßig</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Vermindert</translation>
    </message>
    <message>
        <source>Diminished 7th</source>
        <translation>Verminderter Septakkord</translation>
    </message>
    <message>
        <source>Half Diminished 7th</source>
        <translation>Halbvermindert</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>String 6 open note</source>
        <translation>Leere Saite 6</translation>
    </message>
    <message>
        <source>String 5 open note</source>
        <translation>Leere Saite 5</translation>
    </message>
    <message>
        <source>String 4 open note</source>
        <translation>Leere Saite 4</translation>
    </message>
    <message>
        <source>String 3 open note</source>
        <translation>Leere Saite 3</translation>
    </message>
    <message>
        <source>String 2 open note</source>
        <translation>Leere Saite 2</translation>
    </message>
    <message>
        <source>String 1 open note</source>
        <translation>Leere Saite 1</translation>
    </message>
    <message>
        <source>Velvorn Chord &amp; Scale Finder</source>
        <translation>Velvorn Akkord- &amp; Skalenfinder</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Mehr Infos</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noten</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Akkorde</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skalen</translation>
    </message>
    <message>
        <source>String 6 tuning</source>
        <translation>Stimmung Saite 6</translation>
    </message>
    <message>
        <source>String 5 tuning</source>
        <translation>Stimmung Saite 5</translation>
    </message>
    <message>
        <source>String 4 tuning</source>
        <translation>Stimmung Saite 4</translation>
    </message>
    <message>
        <source>String 3 tuning</source>
        <translation>Stimmung Saite 3</translation>
    </message>
    <message>
        <source>String 2 tuning</source>
        <translation>Stimmung Saite 2</translation>
    </message>
    <message>
        <source>String 1 tuning</source>
        <translation>Stimmung Saite 1</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Saiten</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Common Tunings</source>
        <translation>Gängige Stimmungen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonart</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Akkord</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Included Notes</source>
        <translation>Gewählte Töne</translation>
    </message>
    <message>
        <source>Tuning Keys</source>
        <translation>Stimmwirbel</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>About the Velvorn Chord &amp; Scale Finder</source>
        <translation>Über den Velvorn Akkord- &amp; Skalenfinder</translation>
    </message>
    <message>
        <source>A guitarist&apos;s hands on the strings</source>
        <translation>Hände eines Gitarristen auf den Saiten</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Version 1</translation>
    </message>
    <message>
        <source>The Velvorn Chord &amp;&amp; Scale Finder is a utility to help guitarists find chords &amp;&amp; scales in any guitar tuning, even your own original tunings.</source>
        <translation>Der Velvorn Akkord- &amp;&amp; Skalenfinder hilft Gitarristen, Akkorde &amp;&amp; Skalen in jeder Stimmung zu finden, auch in ganz eigenen.</translation>
    </message>
    <message>
        <source>It can also be used as a learning tool by guitarists of all abilities and musical interests.</source>
        <translation>Er ist auch ein Lernwerkzeug für Gitarristen jedes Könnens und jeder Stilrichtung.</translation>
    </message>
    <message>
        <source>Right on, man!</source>
        <translation>Alles klar!</translation>
    </message>
    <message>
        <source>Printer Password</source>
        <translation>Druckerpasswort</translation>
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
        <source>User name:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Chord or Scale Title</source>
        <translation>Titel für Akkord oder Skala</translation>
    </message>
    <message>
        <source>Please enter a name for the printed document.</source>
        <translation>Bitte einen Titel für den Ausdruck eingeben.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Key: </source>
        <translation>Tonart: </translation>
    </message>
    <message>
        <source>Tuning: </source>
        <translation>Stimmung: </translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Can not set up default printer.</source>
        <translation>Der Standarddrucker lässt sich nicht einrichten.</translation>
    </message>
    <message>
        <source>Failed to print.  Make sure the printer is on and has paper.</source>
        <translation>Drucken fehlgeschlagen. Ist der Drucker eingeschaltet und hat er Papier?</translation>
    </message>
</context>
<context>
    <name>Scales</name>
    <message>
        <source>Ionian Mode (Major)</source>
        <translation>Ionisch (Dur)</translation>
    </message>
    <message>
        <source>Dorian Mode</source>
        <translation>Dorisch</translation>
    </message>
    <message>
        <source>Phrygian Mode</source>
        <translation>Phrygisch</translation>
    </message>
    <message>
        <source>Lydian Mode</source>
        <translation>Lydisch</translation>
    </message>
    <message>
        <source>Mixolydian Mode</source>
        <translation>Mixolydisch</translation>
    </message>
    <message>
        <source>Aeolian Mode (Natural Minor)</source>
        <translation>Äolisch (natürliches Moll)</translation>
    </message>
    <message>
        <source>Locrian Mode</source>
        <translation>Lokrisch</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation>Dur-Pentatonik</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Moll-Pentatonik</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>Blues</translation>
    </message>
    <message>
        <source>Harmonic Minor</source>
        <translation>Harmonisch Moll</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Melodisch Moll</translation>
    </message>
    <message>
        <source>Whole-Half Diminished</source>
        <translation>Ganzton-Halbton-Skala</translation>
    </message>
    <message>
        <source>Half-Whole Diminished</source>
        <translation>Halbton-Ganzton-Skala</translation>
    </message>
    <message>
        <source>Diminshed Whole Tone</source>
        <translation>Alteriert</translation>
    </message>
    <message>
        <source>Whole Tone</source>
        <translation>Ganztonleiter</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Chords</source>
        <translation>Akkorde</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skalen</translation>
    </message>
</context>
<context>
    <name>Tunings</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Open E</source>
        <translation>Open E</translation>
    </message>
    <message>
        <source>Open A</source>
        <translation>Open A</translation>
    </message>
    <message>
        <source>Open D</source>
        <translation>Open D</translation>
    </message>
    <message>
        <source>Open G</source>
        <translation>Open G</translation>
    </message>
    <message>
        <source>Open C</source>
        <translation>Open C</translation>
    </message>
    <message>
        <source>Drop D</source>
        <translation>Drop D</translation>
    </message>
    <message>
        <source>Double Drop D</source>
        <translation>Double Drop D</translation>
    </message>
    <message>
        <source>Dad Gad</source>
        <translation>Dad Gad</translation>
    </message>
</context>
</TS>

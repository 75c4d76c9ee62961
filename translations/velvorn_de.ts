<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CFinderDlg</name>
    <message>
        <source>Sent to the printer: %1</source>
        <translation>An den Drucker gesendet: %1</translation>
    </message>
    <message>
        <source>Included notes</source>
        <translation>Gewählte Töne</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Griffbrett</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>%1, not the tuning shown</source>
        <translation>%1, nicht die angezeigte Stimmung</translation>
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
    <name>Chart</name>
    <message>
        <source>Fret chart</source>
        <translation>Griffbrett</translation>
    </message>
    <message>
        <source>String %1, fret %2</source>
        <translation>Saite %1, Bund %2</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>String %1 open note</source>
        <translation>Ton der Leersaite %1</translation>
    </message>
    <message>
        <source>%1 strings by %2 frets; the arrows move, Ctrl+L says the string, Ctrl+Shift+L the fret, Ctrl+1 to Ctrl+6 a string by its number</source>
        <translation>%1 Saiten mal %2 Bünde; die Pfeiltasten bewegen, Strg+L sagt die Saite, Strg+Umschalt+L den Bund, Strg+1 bis Strg+6 eine Saite nach ihrer Nummer</translation>
    </message>
    <message>
        <source>string 1, the last string</source>
        <translation>Saite 1, die letzte Saite</translation>
    </message>
    <message>
        <source>string %1, the first string</source>
        <translation>Saite %1, die erste Saite</translation>
    </message>
    <message>
        <source>fret 0, the first fret</source>
        <translation>Bund 0, der erste Bund</translation>
    </message>
    <message>
        <source>fret %1, the last fret</source>
        <translation>Bund %1, der letzte Bund</translation>
    </message>
</context>
<context>
    <name>Chord boxes</name>
    <message>
        <source>%1 of %2 shapes, easiest first</source>
        <translation>%1 von %2 Griffen, die leichtesten zuerst</translation>
    </message>
    <message>
        <source>open position</source>
        <translation>offene Lage</translation>
    </message>
    <message>
        <source>at fret %1</source>
        <translation>im %1. Bund</translation>
    </message>
    <message>
        <source>barre from string %1 to string %2</source>
        <translation>Barré von Saite %1 bis Saite %2</translation>
    </message>
    <message>
        <source>string %1 muted</source>
        <translation>Saite %1 gedämpft</translation>
    </message>
    <message>
        <source>string %1 open</source>
        <translation>Saite %1 leer</translation>
    </message>
    <message>
        <source>string %1 fret %2 finger %3</source>
        <translation>Saite %1 Bund %2 Finger %3</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1 chords</source>
        <translation>%1 Akkorde</translation>
    </message>
    <message>
        <source>Capo %1</source>
        <translation>Kapodaster %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, sounding %2</source>
        <translation>%1, klingt als %2</translation>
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
    <message>
        <source>Power Chord</source>
        <translation>Powerchord</translation>
    </message>
    <message>
        <source>Major 6th Add 9th</source>
        <translation>Dur 6/9</translation>
    </message>
    <message>
        <source>Major Add 9th</source>
        <translation>Dur mit None (add9)</translation>
    </message>
    <message>
        <source>Minor Add 9th</source>
        <translation>Moll mit None (add9)</translation>
    </message>
    <message>
        <source>Dominant 9th</source>
        <translation>Dominantnonakkord</translation>
    </message>
    <message>
        <source>Minor 9th</source>
        <translation>Moll-Nonakkord</translation>
    </message>
    <message>
        <source>Major 9th</source>
        <translation>Großer Nonakkord</translation>
    </message>
    <message>
        <source>Dominant 7th Suspended 4th</source>
        <translation>Dominantseptakkord mit Quarte (7sus4)</translation>
    </message>
    <message>
        <source>Dominant 7th Flat 9th</source>
        <translation>Dominantseptakkord mit kleiner None</translation>
    </message>
    <message>
        <source>Dominant 7th Sharp 9th</source>
        <translation>Dominantseptakkord mit übermäßiger None</translation>
    </message>
    <message>
        <source>Dominant 7th Flat 5th</source>
        <translation>Dominantseptakkord mit verminderter Quinte</translation>
    </message>
    <message>
        <source>Augmented 7th</source>
        <translation>Übermäßiger Septakkord</translation>
    </message>
    <message>
        <source>Dominant 11th</source>
        <translation>Undezimakkord</translation>
    </message>
    <message>
        <source>Minor 11th</source>
        <translation>Moll-Undezimakkord</translation>
    </message>
    <message>
        <source>Dominant 13th</source>
        <translation>Tredezimakkord</translation>
    </message>
    <message>
        <source>Minor Major 7th</source>
        <translation>Moll mit großer Septime</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version und beendet das Programm.</translation>
    </message>
    <message>
        <source>Writes the printed page to FILE (.pdf, .png or .svg), a book of pages to a .pdf, or a text sheet (.txt).</source>
        <translation>Schreibt die gedruckte Seite in FILE (.pdf, .png oder .svg), ein Buch aus Seiten in ein .pdf oder ein Textblatt (.txt).</translation>
    </message>
    <message>
        <source>Prints the page on the default printer.</source>
        <translation>Druckt die Seite auf dem Standarddrucker.</translation>
    </message>
    <message>
        <source>Paper of an export: letter or a4 (default: the locale&apos;s).</source>
        <translation>Papier eines Exports: letter oder a4 (Vorgabe: das der Region).</translation>
    </message>
    <message>
        <source>The key (default G), or all: a page for each.</source>
        <translation>Die Tonart (Vorgabe G) oder all: eine Seite für jede.</translation>
    </message>
    <message>
        <source>A chord by name or symbol (default Major; Am7 sets the key too), or all: a page for each.</source>
        <translation>Ein Akkord mit Namen oder Symbol (Vorgabe Dur; Am7 setzt auch die Tonart) oder all: eine Seite für jeden.</translation>
    </message>
    <message>
        <source>A scale by name, or all: a page for each.</source>
        <translation>Eine Skala mit Namen oder all: eine Seite für jede.</translation>
    </message>
    <message>
        <source>Includes a note besides the chord&apos;s or scale&apos;s (repeatable).</source>
        <translation>Nimmt einen Ton zu denen des Akkords oder der Skala hinzu (wiederholbar).</translation>
    </message>
    <message>
        <source>Leaves a note out, the root too (repeatable).</source>
        <translation>Lässt einen Ton weg, auch den Grundton (wiederholbar).</translation>
    </message>
    <message>
        <source>Shows degrees above the key instead of note names.</source>
        <translation>Zeigt Stufen über der Tonart statt der Notennamen.</translation>
    </message>
    <message>
        <source>Spells note names with flats (Bb, not A#) on the page and in --list keys.</source>
        <translation>Schreibt Notennamen mit b (Bb statt A#) auf der Seite und in --list keys.</translation>
    </message>
    <message>
        <source>With --list keys: names safe in file names (As, not A#).</source>
        <translation>Mit --list keys: Namen, die in Dateinamen taugen (As statt A#).</translation>
    </message>
    <message>
        <source>Writes and reads notes as letters (default), german (H, and B for B flat) or solfege (Do Re Mi).</source>
        <translation>Schreibt und liest Töne als letters (Vorgabe), german (H, und B für das englische Bb) oder solfege (Do Re Mi).</translation>
    </message>
    <message>
        <source>Mirrors the chart: the highest string leftmost.</source>
        <translation>Spiegelt das Diagramm: die höchste Saite ganz links.</translation>
    </message>
    <message>
        <source>The frets on the page, from A to B, 0 &lt;= A &lt; B &lt;= 24 (default 0-14).</source>
        <translation>Die Bünde auf der Seite, von A bis B, 0 &lt;= A &lt; B &lt;= 24 (Vorgabe 0-14).</translation>
    </message>
    <message>
        <source>Adds the notes and degrees, the string names and the position dots, and boxes the root.</source>
        <translation>Fügt Töne und Stufen, Saitennamen und Lagenpunkte hinzu und umrahmt den Grundton.</translation>
    </message>
    <message>
        <source>%1; see velvorn --help</source>
        <translation>%1; siehe velvorn --help</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;; see velvorn --help</source>
        <translation>unerwartet: „%1“; siehe velvorn --help</translation>
    </message>
    <message>
        <source>unknown note names &quot;%1&quot;; %2</source>
        <translation>unbekannte Notennamen „%1“; %2</translation>
    </message>
    <message>
        <source>the note names are: letters, german, solfege</source>
        <translation>die Notennamen sind: letters, german, solfege</translation>
    </message>
    <message>
        <source>no notes</source>
        <translation>keine Töne</translation>
    </message>
    <message>
        <source>one note</source>
        <translation>ein Ton</translation>
    </message>
    <message>
        <source>two notes</source>
        <translation>zwei Töne</translation>
    </message>
    <message>
        <source>three notes</source>
        <translation>drei Töne</translation>
    </message>
    <message>
        <source>four notes</source>
        <translation>vier Töne</translation>
    </message>
    <message>
        <source>five notes</source>
        <translation>fünf Töne</translation>
    </message>
    <message>
        <source>six notes</source>
        <translation>sechs Töne</translation>
    </message>
    <message>
        <source>seven notes</source>
        <translation>sieben Töne</translation>
    </message>
    <message>
        <source>eight notes</source>
        <translation>acht Töne</translation>
    </message>
    <message>
        <source>nine notes</source>
        <translation>neun Töne</translation>
    </message>
    <message>
        <source>ten notes</source>
        <translation>zehn Töne</translation>
    </message>
    <message>
        <source>eleven notes</source>
        <translation>elf Töne</translation>
    </message>
    <message>
        <source>twelve notes</source>
        <translation>zwölf Töne</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 Töne</translation>
    </message>
    <message>
        <source>not read as notes</source>
        <translation>nicht als Töne gelesen</translation>
    </message>
    <message>
        <source>read as %1: %2</source>
        <translation>gelesen als %1: %2</translation>
    </message>
    <message>
        <source>%1 and then something that is not a note</source>
        <translation>%1 und dann etwas, das kein Ton ist</translation>
    </message>
    <message>
        <source>a note is one of %1, or a flat such as %2</source>
        <translation>ein Ton ist einer von %1, oder ein b-Ton wie %2</translation>
    </message>
    <message>
        <source>the scale &quot;%1&quot; could be %2; give the whole name</source>
        <translation>die Skala „%1“ könnte %2 sein; bitte den ganzen Namen angeben</translation>
    </message>
    <message>
        <source>the chord &quot;%1&quot; could be %2; give the whole name</source>
        <translation>der Akkord „%1“ könnte %2 sein; bitte den ganzen Namen angeben</translation>
    </message>
    <message>
        <source>unknown scale &quot;%1&quot;; %2</source>
        <translation>unbekannte Skala „%1“; %2</translation>
    </message>
    <message>
        <source>unknown chord &quot;%1&quot;; %2</source>
        <translation>unbekannter Akkord „%1“; %2</translation>
    </message>
    <message>
        <source>the scales are: %1; or all (--list scales gives their short names)</source>
        <translation>die Skalen sind: %1; oder all (--list scales nennt ihre Kurznamen)</translation>
    </message>
    <message>
        <source>the chords are: %1; or all (--list chords gives their short names)</source>
        <translation>die Akkorde sind: %1; oder all (--list chords nennt ihre Kurznamen)</translation>
    </message>
    <message>
        <source>&quot;D A D G A D&quot; or &quot;DADGAD&quot;</source>
        <translation>„D A D G A D“ oder „DADGAD“</translation>
    </message>
    <message>
        <source>unknown tuning &quot;%1&quot; (%2); the tunings are: %3; or six notes, low string first, such as %4</source>
        <translation>unbekannte Stimmung „%1“ (%2); die Stimmungen sind: %3; oder sechs Töne, tiefe Saite zuerst, wie %4</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; %2</source>
        <translation>unbekannte Tonart „%1“; %2</translation>
    </message>
    <message>
        <source>give --chord or --scale, not both</source>
        <translation>bitte --chord oder --scale angeben, nicht beides</translation>
    </message>
    <message>
        <source>--chord &quot;%1&quot; names its root, which --key &quot;%2&quot; contradicts; give one of them</source>
        <translation>--chord „%1“ nennt seinen Grundton, dem --key „%2“ widerspricht; bitte nur eines angeben</translation>
    </message>
    <message>
        <source>unknown note &quot;%1&quot;; %2</source>
        <translation>unbekannter Ton „%1“; %2</translation>
    </message>
    <message>
        <source>unknown fret range &quot;%1&quot;; %2</source>
        <translation>unbekannter Bundbereich „%1“; %2</translation>
    </message>
    <message>
        <source>give the first and the last fret as A-B, 0 &lt;= A &lt; B &lt;= 24, such as 0-24 or 5-12</source>
        <translation>bitte den ersten und den letzten Bund als A-B angeben, 0 &lt;= A &lt; B &lt;= 24, etwa 0-24 oder 5-12</translation>
    </message>
    <message>
        <source>the title is empty; a printed page needs one</source>
        <translation>der Titel ist leer; eine gedruckte Seite braucht einen</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;; %2</source>
        <translation>unbekanntes Papier „%1“; %2</translation>
    </message>
    <message>
        <source>the papers are: letter, a4</source>
        <translation>die Papiere sind: letter, a4</translation>
    </message>
    <message>
        <source>cannot export to &quot;%1&quot;: the file name must end in .pdf, .png, .svg or .txt</source>
        <translation>kann nicht nach „%1“ exportieren: der Dateiname muss auf .pdf, .png, .svg oder .txt enden</translation>
    </message>
    <message>
        <source>cannot export a book to &quot;%1&quot;: a PNG holds one page; give a .pdf file</source>
        <translation>kann kein Buch nach „%1“ exportieren: ein PNG fasst eine Seite; bitte eine .pdf-Datei angeben</translation>
    </message>
    <message>
        <source>cannot export a book to &quot;%1&quot;: an SVG holds one page; give a .pdf file</source>
        <translation>kann kein Buch nach „%1“ exportieren: ein SVG fasst eine Seite; bitte eine .pdf-Datei angeben</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>kann „%1“ nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot draw the page for &quot;%1&quot;</source>
        <translation>kann die Seite für „%1“ nicht zeichnen</translation>
    </message>
    <message>
        <source>%1 does not go with --list</source>
        <translation>%1 passt nicht zu --list</translation>
    </message>
    <message>
        <source>unknown list &quot;%1&quot;; %2</source>
        <translation>unbekannte Liste „%1“; %2</translation>
    </message>
    <message>
        <source>%1 goes with --list keys only</source>
        <translation>%1 passt nur zu --list keys</translation>
    </message>
    <message>
        <source>%1 goes with --export only; the printer prints on its own paper</source>
        <translation>%1 passt nur zu --export; der Drucker druckt auf seinem eigenen Papier</translation>
    </message>
    <message>
        <source>%1 goes with a .pdf, .png or .svg export</source>
        <translation>%1 passt zu einem .pdf-, .png- oder .svg-Export</translation>
    </message>
    <message>
        <source>%1 goes with --export or --print; the window takes --tuning, --key, --chord, --scale, --include, --exclude, --numbers, --note-names and --left-handed</source>
        <translation>%1 passt zu --export oder --print; das Fenster nimmt --tuning, --key, --chord, --scale, --include, --exclude, --numbers, --note-names und --left-handed</translation>
    </message>
    <message>
        <source>%1 goes with --export or --print; the window shows frets 0 to 14</source>
        <translation>%1 passt zu --export oder --print; das Fenster zeigt die Bünde 0 bis 14</translation>
    </message>
    <message>
        <source>--note-names solfege goes with --export or --print; the window&apos;s cells are too narrow for names such as Sol#</source>
        <translation>--note-names solfege passt zu --export oder --print; die Zellen des Fensters sind zu schmal für Namen wie Sol#</translation>
    </message>
    <message>
        <source>the window shows one key and one chord or scale; &quot;all&quot; makes a book with --export or --print</source>
        <translation>das Fenster zeigt eine Tonart und einen Akkord oder eine Skala; „all“ ergibt ein Buch mit --export oder --print</translation>
    </message>
    <message>
        <source>%1 is an option of the window, which does not open with --export, --print, --list, --help or --version; did you mean --title?</source>
        <translation>%1 ist eine Option des Fensters, das sich mit --export, --print, --list, --help oder --version nicht öffnet; meinten Sie --title?</translation>
    </message>
    <message>
        <source>%1 is an option of the window, which does not open with --export, --print, --list, --help or --version</source>
        <translation>%1 ist eine Option des Fensters, das sich mit --export, --print, --list, --help oder --version nicht öffnet</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: not a regular file</source>
        <translation>%1 „%2“: keine normale Datei</translation>
    </message>
    <message>
        <source>interrupted when the page was already with the printer: it prints</source>
        <translation>unterbrochen, als die Seite schon beim Drucker war: sie wird gedruckt</translation>
    </message>
    <message>
        <source>not enough memory to finish</source>
        <translation>nicht genug Speicher, um fertig zu werden</translation>
    </message>
    <message>
        <source>
With none of --export, --print, --list, --name, --help and --version the window opens,
in the state that --tuning, --key, --chord or --scale, --include, --exclude, --numbers,
--note-names (letters or german) and --left-handed give.
A chord may be a symbol with its root, which sets the key: --chord Am7, --chord F#m7b5.
How to hold a chord: --list shapes --chord Am, --shapes with --export, --name x02210.
Qt&apos;s own options, such as -style NAME, -platform NAME, -reverse or -session ID, go to
the window.
</source>
        <translation>
Ohne --export, --print, --list, --name, --help und --version öffnet sich das Fenster in dem
Zustand, den --tuning, --key, --chord oder --scale, --include, --exclude, --numbers,
--note-names (letters oder german) und --left-handed angeben.
Ein Akkord kann ein Symbol mit Grundton sein, das die Tonart setzt: --chord Am7, --chord F#m7b5.
Wie man einen Akkord greift: --list shapes --chord Am, --shapes mit --export, --name x02210.
Qts eigene Optionen wie -style NAME, -platform NAME, -reverse oder -session ID gehen an
das Fenster.
</translation>
    </message>
    <message>
        <source>Draws the chord&apos;s shapes as chord boxes instead of the chart.</source>
        <translation>Zeichnet die Griffe des Akkords als Griffbilder statt des Diagramms.</translation>
    </message>
    <message>
        <source>The frets a hand spans in a shape, 3 to 6 (default 4).</source>
        <translation>Die Bünde, die eine Hand in einem Griff umspannt, 3 bis 6 (Vorgabe 4).</translation>
    </message>
    <message>
        <source>%1 takes one key and one chord or scale; &quot;all&quot; makes a book</source>
        <translation>%1 nimmt eine Tonart und einen Akkord oder eine Skala; „all“ ergibt ein Buch</translation>
    </message>
    <message>
        <source>%1 has no shape a hand can hold in this tuning on frets %2 to %3 within a span of %4 frets</source>
        <translation>%1 hat in dieser Stimmung auf den Bünden %2 bis %3 keinen Griff, den eine Hand in %4 Bünden greifen kann</translation>
    </message>
    <message>
        <source>unknown span &quot;%1&quot;; %2</source>
        <translation>unbekannte Spanne „%1“; %2</translation>
    </message>
    <message>
        <source>give the frets a hand spans, from %1 to %2</source>
        <translation>bitte die Bünde angeben, die eine Hand umspannt, von %1 bis %2</translation>
    </message>
    <message>
        <source>%1 does not go with --list shapes</source>
        <translation>%1 passt nicht zu --list shapes</translation>
    </message>
    <message>
        <source>%1 does not go with --name</source>
        <translation>%1 passt nicht zu --name</translation>
    </message>
    <message>
        <source>give a fret from 0 to 24 or x (muted) for each of the six strings, low string first, such as &quot;x 0 2 2 1 0&quot; or x02210</source>
        <translation>bitte für jede der sechs Saiten einen Bund von 0 bis 24 oder x (gedämpft) angeben, tiefe Saite zuerst, etwa „x 0 2 2 1 0“ oder x02210</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; are not six; %2</source>
        <translation>die Bünde „%1“ sind nicht sechs; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; go above fret 24; %2</source>
        <translation>die Bünde „%1“ gehen über Bund 24 hinaus; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; hold something that is not a fret; %2</source>
        <translation>die Bünde „%1“ enthalten etwas, das kein Bund ist; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; make no chord of the chord list</source>
        <translation>die Bünde „%1“ ergeben keinen Akkord der Akkordliste</translation>
    </message>
    <message>
        <source>%1 does not go with --list chords</source>
        <translation>%1 passt nicht zu --list chords</translation>
    </message>
    <message>
        <source>give one of --export, --print, --list and --name</source>
        <translation>bitte eines von --export, --print, --list und --name angeben</translation>
    </message>
    <message>
        <source>%1 goes with --shapes and --list shapes</source>
        <translation>%1 passt zu --shapes und --list shapes</translation>
    </message>
    <message>
        <source>%1 does not go with --shapes</source>
        <translation>%1 passt nicht zu --shapes</translation>
    </message>
    <message>
        <source>--chord &quot;%1&quot; is read as %2 %3, not as %4</source>
        <translation>--chord „%1“ wird als %2 %3 gelesen, nicht als %4</translation>
    </message>
    <message>
        <source>The page&apos;s title (default: the key and the chord&apos;s or scale&apos;s name, A Minor 7th); a book&apos;s document title.</source>
        <translation>Der Titel der Seite (Vorgabe: die Tonart und der Name des Akkords oder der Skala, A Moll-Septakkord); bei einem Buch der Titel des Dokuments.</translation>
    </message>
    <message>
        <source>The sheet&apos;s look: chart (default), the window&apos;s grid, or fretboard, the neck as a method book draws it.</source>
        <translation>Das Aussehen des Blatts: chart (Vorgabe), das Raster des Fensters, oder fretboard, das Griffbrett, wie es eine Gitarrenschule zeichnet.</translation>
    </message>
    <message>
        <source>unknown look &quot;%1&quot;; %2</source>
        <translation>unbekanntes Aussehen „%1“; %2</translation>
    </message>
    <message>
        <source>the looks are: chart, fretboard</source>
        <translation>die Aussehen sind: chart, fretboard</translation>
    </message>
    <message>
        <source>Spells notes as the key, chord or scale writes them (key, the default: Bb D F Ab for Bb7), or with sharps or flats throughout.</source>
        <translation>Schreibt Töne, wie Tonart, Akkord oder Skala sie schreiben (key, die Vorgabe: Bb D F Ab für Bb7), oder durchweg mit # oder b.</translation>
    </message>
    <message>
        <source>--flats is --spelling flats; give one of them</source>
        <translation>--flats ist --spelling flats; bitte nur eines angeben</translation>
    </message>
    <message>
        <source>unknown spelling &quot;%1&quot;; %2</source>
        <translation>unbekannte Schreibweise „%1“; %2</translation>
    </message>
    <message>
        <source>the spellings are: key, sharps, flats</source>
        <translation>die Schreibweisen sind: key, sharps, flats</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kann nicht auf die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>the system refuses the program a thread to draw the picture</source>
        <translation>das System verweigert dem Programm einen Thread, um das Bild zu zeichnen</translation>
    </message>
    <message>
        <source>%1 is given %2 times; give it once</source>
        <translation>%1 ist %2-mal angegeben; bitte nur einmal angeben</translation>
    </message>
    <message>
        <source>%1 goes with --list shapes only</source>
        <translation>%1 passt nur zu --list shapes</translation>
    </message>
    <message>
        <source>With --list shapes: each shape in words, as its chord box is read aloud.</source>
        <translation>Mit --list shapes: jeder Griff in Worten, wie sein Akkorddiagramm vorgelesen wird.</translation>
    </message>
    <message>
        <source>--chord &quot;%1&quot; goes with --export, --print, --list and --name; the window&apos;s chord list has the chords of --list chords up to Half Diminished 7th, each on its root</source>
        <translation>--chord „%1“ gehört zu --export, --print, --list und --name; die Akkordliste des Fensters hat die Akkorde von --list chords bis Halbvermindert, jeder auf seinem Grundton</translation>
    </message>
    <message>
        <source>Besides the window&apos;s 13 chords, sheets, books and lists take the chords guitarists write: C5, C6/9, Cadd9, Cmadd9, C9, Cm9, Cmaj9, C7sus4, C7b9, C7#9, C7b5, C7#5, C11, Cm11, C13, Cm(maj7), and any chord over another bass: C/E, D/F#, Am/G. Shapes come as a teacher shows them, the open shape first, then the barres, each followed by its variants, indented. The chords of a key in Roman numerals: --list chords --scale major --key C (I C, ii Dm, ... V7 G7).</source>
        <translation>Neben den 13 Akkorden des Fensters nehmen Blätter, Bücher und Listen die Akkorde, die Gitarristen schreiben: C5, C6/9, Cadd9, Cmadd9, C9, Cm9, Cmaj9, C7sus4, C7b9, C7#9, C7b5, C7#5, C11, Cm11, C13, Cm(maj7), und jeden Akkord über einem anderen Bass: C/E, D/F#, Am/G. Griffe kommen, wie ein Lehrer sie zeigt, zuerst der offene Griff, dann die Barrégriffe, jeder gefolgt von seinen Varianten, eingerückt. Die Akkorde einer Tonart in römischen Ziffern: --list chords --scale major --key C (I C, ii Dm, ... V7 G7).</translation>
    </message>
    <message>
        <source>A song on one page: --chords &quot;Am F C G&quot; draws a box a chord, each the first shape a teacher shows; --song song.cho reads a ChordPro file (its title, artist, key, capo, {define} shapes and the chords in brackets). With --capo 3 each box is the shape played above the capo, named with the chord that sounds: C (Eb). Example: velvorn --export song.pdf --song song.cho --transpose -2.</source>
        <translation>Ein Lied auf einer Seite: --chords „Am F C G“ zeichnet ein Griffbild je Akkord, jedes der erste Griff, den ein Lehrer zeigt; --song lied.cho liest eine ChordPro-Datei (Titel, Interpret, Tonart, Kapodaster, {define}-Griffe und die Akkorde in Klammern). Mit --capo 3 ist jedes Griffbild der Griff über dem Kapodaster, benannt mit dem Akkord, der klingt: C (Eb). Beispiel: velvorn --export lied.pdf --song lied.cho --transpose -2.</translation>
    </message>
    <message>
        <source>A song&apos;s chords as boxes, in the order given, each drawn once: &quot;Am F C G&quot;, a shape after a colon (&quot;F:xx3211&quot;).</source>
        <translation>Die Akkorde eines Lieds als Griffbilder, in der angegebenen Reihenfolge, jeder einmal: „Am F C G“, ein Griff nach einem Doppelpunkt („F:xx3211“).</translation>
    </message>
    <message>
        <source>A song&apos;s chords as boxes, read from a ChordPro file: its title, artist, key, capo and {define} shapes.</source>
        <translation>Die Akkorde eines Lieds als Griffbilder, aus einer ChordPro-Datei gelesen: Titel, Interpret, Tonart, Kapodaster und {define}-Griffe.</translation>
    </message>
    <message>
        <source>With --chords and --capo: the chords given are the shapes played, not what sounds.</source>
        <translation>Mit --chords und --capo: die angegebenen Akkorde sind die gegriffenen, nicht die klingenden.</translation>
    </message>
    <message>
        <source>Moves a song&apos;s chords N semitones, -11 to 11, spelt in the new key.</source>
        <translation>Verschiebt die Akkorde eines Lieds um N Halbtöne, -11 bis 11, geschrieben in der neuen Tonart.</translation>
    </message>
    <message>
        <source>%1 does not go with a song&apos;s chords</source>
        <translation>%1 passt nicht zu den Akkorden eines Lieds</translation>
    </message>
    <message>
        <source>unknown chord &quot;%1&quot;; a chord is a root and a symbol, such as Am, F#m7b5 or D/F# (--list chords gives the symbols)</source>
        <translation>unbekannter Akkord „%1“; ein Akkord ist ein Grundton und ein Symbol, etwa Am, F#m7b5 oder D/F# (--list chords nennt die Symbole)</translation>
    </message>
    <message>
        <source>the shape &quot;%1&quot; is not six frets from 0 to 24, low string first, x for a muted string</source>
        <translation>der Griff „%1“ sind nicht sechs Bünde von 0 bis 24, tiefe Saite zuerst, x für eine gedämpfte Saite</translation>
    </message>
    <message>
        <source>the chord &quot;%1&quot; has no closing ]</source>
        <translation>der Akkord „%1“ hat keine schließende ]</translation>
    </message>
    <message>
        <source>the capo &quot;%1&quot; is not a fret from 1 to 12</source>
        <translation>der Kapodaster „%1“ ist kein Bund von 1 bis 12</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, the most a song file may be</source>
        <translation>%1 ist größer als %2 MiB, das Höchste für eine Lieddatei</translation>
    </message>
    <message>
        <source>the line is longer than %1 KiB, the most a song&apos;s line may be</source>
        <translation>die Zeile ist länger als %1 KiB, das Höchste für die Zeile eines Lieds</translation>
    </message>
    <message>
        <source>the line is not text (a NUL byte, or bytes that are not UTF-8)</source>
        <translation>die Zeile ist kein Text (ein NUL-Byte oder Bytes, die kein UTF-8 sind)</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cannot read the song &quot;%1&quot;: %2</source>
        <translation>kann das Lied „%1“ nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number from %3 to %4</source>
        <translation>%1 „%2“ ist keine Zahl von %3 bis %4</translation>
    </message>
    <message>
        <source>give --chords or --song, not both</source>
        <translation>bitte --chords oder --song angeben, nicht beides</translation>
    </message>
    <message>
        <source>--chords gives no chord; give them as &quot;Am F C G&quot;</source>
        <translation>--chords gibt keinen Akkord an; bitte so angeben: „Am F C G“</translation>
    </message>
    <message>
        <source>%1 has no chord in square brackets, such as [Am]</source>
        <translation>%1 hat keinen Akkord in eckigen Klammern wie [Am]</translation>
    </message>
    <message>
        <source>%1 goes with --chords and --capo</source>
        <translation>%1 passt zu --chords und --capo</translation>
    </message>
    <message>
        <source>%1 goes with --chords or --song</source>
        <translation>%1 passt zu --chords oder --song</translation>
    </message>
    <message>
        <source>%1 goes with --chords, --song, or a chart&apos;s --export or --print</source>
        <translation>%1 passt zu --chords, --song oder zu --export oder --print eines Diagramms</translation>
    </message>
    <message>
        <source>%1 goes with --export, --print or --list shapes</source>
        <translation>%1 passt zu --export, --print oder --list shapes</translation>
    </message>
    <message>
        <source>A capo at fret N, 1 to 12: a song&apos;s boxes show the shapes played above it, named with the chord that sounds; a chart counts its frets from it.</source>
        <translation>Ein Kapodaster im Bund N, 1 bis 12: die Griffbilder eines Lieds zeigen die Griffe darüber, benannt mit dem Akkord, der klingt; ein Diagramm zählt seine Bünde von ihm an.</translation>
    </message>
    <message>
        <source>Draws the scale&apos;s positions, each a box of its own frets: caged (the five CAGED shapes of the major scale and its modes), boxes (a pentatonic&apos;s five boxes) or 3nps (seven positions of three notes a string).</source>
        <translation>Zeichnet die Lagen der Skala, jede in ihren eigenen Bünden: caged (die fünf CAGED-Formen der Durtonleiter und ihrer Modi), boxes (die fünf Boxen einer Pentatonik) oder 3nps (sieben Lagen mit drei Tönen je Saite).</translation>
    </message>
    <message>
        <source>unknown positions &quot;%1&quot;; %2</source>
        <translation>unbekannte Lagen „%1“; %2</translation>
    </message>
    <message>
        <source>the positions are: caged, boxes, 3nps</source>
        <translation>die Lagen sind: caged, boxes, 3nps</translation>
    </message>
    <message>
        <source>%1 does not go with --positions</source>
        <translation>%1 passt nicht zu --positions</translation>
    </message>
    <message>
        <source>--positions goes with --scale</source>
        <translation>--positions passt zu --scale</translation>
    </message>
    <message>
        <source>--list positions goes with --positions</source>
        <translation>--list positions passt zu --positions</translation>
    </message>
    <message>
        <source>%1 does not go with --list positions</source>
        <translation>%1 passt nicht zu --list positions</translation>
    </message>
    <message>
        <source>%1 goes with --export, --print or --list positions</source>
        <translation>%1 passt zu --export, --print oder --list positions</translation>
    </message>
    <message>
        <source>%1 goes with --export, --print, --list and --name; the window is a six-string guitar</source>
        <translation>%1 gehört zu --export, --print, --list und --name; das Fenster ist eine sechssaitige Gitarre</translation>
    </message>
    <message>
        <source>Prints the names of the instruments, tunings, chords, scales or keys; the chords of a key with --scale; the shapes of a chord, easiest first; or a scale&apos;s positions, with --positions.</source>
        <translation>Gibt die Namen der Instrumente, Stimmungen, Akkorde, Skalen oder Tonarten aus; mit --scale die Akkorde einer Tonart; die Griffe eines Akkords, die leichtesten zuerst; oder mit --positions die Lagen einer Skala.</translation>
    </message>
    <message>
        <source>Names the chord that frets make, one a string, low string first: &quot;x 0 2 2 1 0&quot; or x02210.</source>
        <translation>Benennt den Akkord, den Bünde ergeben, einen je Saite, tiefe Saite zuerst: „x 0 2 2 1 0“ oder x02210.</translation>
    </message>
    <message>
        <source>The instrument of the sheets (default guitar); --list instruments gives them all.</source>
        <translation>Das Instrument der Blätter (Vorgabe guitar); --list instruments nennt alle.</translation>
    </message>
    <message>
        <source>A tuning by name, or a note a string, low string first, each with its octave where it matters: &quot;G4 C4 E4 A4&quot;.</source>
        <translation>Eine Stimmung mit Namen oder ein Ton je Saite, tiefe Saite zuerst, jeder mit seiner Oktave, wo es darauf ankommt: „G4 C4 E4 A4“.</translation>
    </message>
    <message>
        <source>unknown instrument &quot;%1&quot;; %2</source>
        <translation>unbekanntes Instrument „%1“; %2</translation>
    </message>
    <message>
        <source>the instruments are: %1</source>
        <translation>die Instrumente sind: %1</translation>
    </message>
    <message>
        <source>the tuning &quot;%1&quot; has a note outside octaves %2 to %3 (C4 is middle C)</source>
        <translation>die Stimmung „%1“ hat einen Ton außerhalb der Oktaven %2 bis %3 (C4 ist das eingestrichene C)</translation>
    </message>
    <message>
        <source>unknown tuning &quot;%1&quot; (%2); --instrument %3 has %4 strings, and its tunings are: %5; or %6, low string first, each with its octave where it matters, such as &quot;%7&quot;</source>
        <translation>unbekannte Stimmung „%1“ (%2); --instrument %3 hat %4 Saiten, und seine Stimmungen sind: %5; oder %6, tiefe Saite zuerst, jeder mit seiner Oktave, wo es darauf ankommt, etwa „%7“</translation>
    </message>
    <message>
        <source>--instrument %1 plays single notes: chord shapes are drawn for the guitars, the ukuleles, the mandolin and the banjo</source>
        <translation>--instrument %1 spielt einzelne Töne: Akkordgriffe gibt es für die Gitarren, die Ukulelen, die Mandoline und das Banjo</translation>
    </message>
    <message>
        <source>%1 on the neck leaves the short string of --instrument %2 alone; give its sheets without it</source>
        <translation>%1 auf dem Hals lässt die kurze Saite von --instrument %2 frei; dessen Blätter ohne ihn angeben</translation>
    </message>
    <message>
        <source>scale positions are drawn for strings that rise in pitch from the low string, without a short string: not for --instrument %1 in this tuning</source>
        <translation>Skalenlagen gibt es für Saiten, die von der tiefen Saite an höher klingen, ohne kurze Saite: nicht für --instrument %1 in dieser Stimmung</translation>
    </message>
    <message>
        <source>give a fret from 0 to 24 or x (muted) for each of the %1 strings of --instrument %2, low string first</source>
        <translation>einen Bund von 0 bis 24 oder x (gedämpft) für jede der %1 Saiten von --instrument %2 angeben, tiefe Saite zuerst</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; are not one a string; %2</source>
        <translation>die Bünde „%1“ sind nicht einer je Saite; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; stop a short string below its own nut; %2</source>
        <translation>die Bünde „%1“ greifen eine kurze Saite unter ihrem eigenen Sattel; %2</translation>
    </message>
    <message>
        <source>its open note is 0, its first fret the one above its nut</source>
        <translation>ihr leerer Ton ist 0, ihr erster Bund der über ihrem Sattel</translation>
    </message>
    <message>
        <source>%1 does not go with --list tunings</source>
        <translation>%1 gehört nicht zu --list tunings</translation>
    </message>
    <message>
        <source>the lists are: instruments, tunings, chords, scales, keys, shapes, positions</source>
        <translation>die Listen sind: instruments, tunings, chords, scales, keys, shapes, positions</translation>
    </message>
    <message>
        <source>A shape is listed as a fret a string from the low string (x for a muted string), two spaces, then the finger on each string (- for none): &quot;x 0 2 2 1 0  - - 2 3 1 -&quot;. --list shapes --words says each shape in words.</source>
        <translation>Ein Griff wird als ein Bund je Saite von der tiefen Saite an aufgeführt (x für eine gedämpfte Saite), dann zwei Leerzeichen, dann der Finger auf jeder Saite (- für keinen): „x 0 2 2 1 0  - - 2 3 1 -“. --list shapes --words sagt jeden Griff in Worten.</translation>
    </message>
    <message>
        <source>--instrument draws the sheets, books and lists for guitar-7, guitar-8, bass, bass-5, bass-6, ukulele, ukulele-low-g, baritone-ukulele, mandolin or banjo (--list instruments gives their strings); --tuning then takes a note a string, with its octave where it matters: --instrument ukulele --tuning &quot;G3 C4 E4 A4&quot;.</source>
        <translation>--instrument zeichnet die Blätter, Bücher und Listen für guitar-7, guitar-8, bass, bass-5, bass-6, ukulele, ukulele-low-g, baritone-ukulele, mandolin oder banjo (--list instruments nennt ihre Saiten); --tuning nimmt dann einen Ton je Saite, mit seiner Oktave, wo es darauf ankommt: --instrument ukulele --tuning „G3 C4 E4 A4“.</translation>
    </message>
    <message>
        <source>the shape &quot;%1&quot; is not %2 frets from 0 to 24, one a string, low string first, x for a muted string</source>
        <translation>der Griff „%1“ besteht nicht aus %2 Bünden von 0 bis 24, einem je Saite, tiefe Saite zuerst, x für eine gedämpfte Saite</translation>
    </message>
    <message>
        <source>%1 has a capo, which leaves the short string of --instrument %2 alone</source>
        <translation>%1 hat einen Kapodaster, der die kurze Saite von --instrument %2 frei lässt</translation>
    </message>
</context>
<context>
    <name>Degrees, as said</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>flat 2</source>
        <translation>erniedrigte 2</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>flat 3</source>
        <translation>erniedrigte 3</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>flat 5</source>
        <translation>erniedrigte 5</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>sharp 5</source>
        <translation>erhöhte 5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>flat 7</source>
        <translation>erniedrigte 7</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>double flat 1</source>
        <translation>doppelt erniedrigte 1</translation>
    </message>
    <message>
        <source>flat 1</source>
        <translation>erniedrigte 1</translation>
    </message>
    <message>
        <source>sharp 1</source>
        <translation>erhöhte 1</translation>
    </message>
    <message>
        <source>double sharp 1</source>
        <translation>doppelt erhöhte 1</translation>
    </message>
    <message>
        <source>double flat 2</source>
        <translation>doppelt erniedrigte 2</translation>
    </message>
    <message>
        <source>sharp 2</source>
        <translation>erhöhte 2</translation>
    </message>
    <message>
        <source>double sharp 2</source>
        <translation>doppelt erhöhte 2</translation>
    </message>
    <message>
        <source>double flat 3</source>
        <translation>doppelt erniedrigte 3</translation>
    </message>
    <message>
        <source>sharp 3</source>
        <translation>erhöhte 3</translation>
    </message>
    <message>
        <source>double sharp 3</source>
        <translation>doppelt erhöhte 3</translation>
    </message>
    <message>
        <source>double flat 4</source>
        <translation>doppelt erniedrigte 4</translation>
    </message>
    <message>
        <source>flat 4</source>
        <translation>erniedrigte 4</translation>
    </message>
    <message>
        <source>sharp 4</source>
        <translation>erhöhte 4</translation>
    </message>
    <message>
        <source>double sharp 4</source>
        <translation>doppelt erhöhte 4</translation>
    </message>
    <message>
        <source>double flat 5</source>
        <translation>doppelt erniedrigte 5</translation>
    </message>
    <message>
        <source>double sharp 5</source>
        <translation>doppelt erhöhte 5</translation>
    </message>
    <message>
        <source>double flat 6</source>
        <translation>doppelt erniedrigte 6</translation>
    </message>
    <message>
        <source>flat 6</source>
        <translation>erniedrigte 6</translation>
    </message>
    <message>
        <source>sharp 6</source>
        <translation>erhöhte 6</translation>
    </message>
    <message>
        <source>double sharp 6</source>
        <translation>doppelt erhöhte 6</translation>
    </message>
    <message>
        <source>double flat 7</source>
        <translation>doppelt erniedrigte 7</translation>
    </message>
    <message>
        <source>sharp 7</source>
        <translation>erhöhte 7</translation>
    </message>
    <message>
        <source>double sharp 7</source>
        <translation>doppelt erhöhte 7</translation>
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
    <name>Files</name>
    <message>
        <source>a link in a shared folder made by another user is not followed</source>
        <translation>einem Link in einem gemeinsamen Ordner, den ein anderer Benutzer angelegt hat, wird nicht gefolgt</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
</context>
<context>
    <name>German note names, as said</name>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>G sharp</source>
        <translation>Gis</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>Ais</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C sharp</source>
        <translation>Cis</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>Dis</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F sharp</source>
        <translation>Fis</translation>
    </message>
    <message>
        <source>A flat</source>
        <translation>As</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>D flat</source>
        <translation>Des</translation>
    </message>
    <message>
        <source>E flat</source>
        <translation>Es</translation>
    </message>
    <message>
        <source>G flat</source>
        <translation>Ges</translation>
    </message>
    <message>
        <source>C double flat</source>
        <translation>Ceses</translation>
    </message>
    <message>
        <source>C flat</source>
        <translation>Ces</translation>
    </message>
    <message>
        <source>C double sharp</source>
        <translation>Cisis</translation>
    </message>
    <message>
        <source>D double flat</source>
        <translation>Deses</translation>
    </message>
    <message>
        <source>D double sharp</source>
        <translation>Disis</translation>
    </message>
    <message>
        <source>E double flat</source>
        <translation>Eses</translation>
    </message>
    <message>
        <source>E sharp</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>E double sharp</source>
        <translation>Eisis</translation>
    </message>
    <message>
        <source>F double flat</source>
        <translation>Feses</translation>
    </message>
    <message>
        <source>F flat</source>
        <translation>Fes</translation>
    </message>
    <message>
        <source>F double sharp</source>
        <translation>Fisis</translation>
    </message>
    <message>
        <source>G double flat</source>
        <translation>Geses</translation>
    </message>
    <message>
        <source>G double sharp</source>
        <translation>Gisis</translation>
    </message>
    <message>
        <source>A double flat</source>
        <translation>Asas</translation>
    </message>
    <message>
        <source>A double sharp</source>
        <translation>Aisis</translation>
    </message>
    <message>
        <source>H double flat</source>
        <translation>Heses</translation>
    </message>
    <message>
        <source>H sharp</source>
        <translation>His</translation>
    </message>
    <message>
        <source>H double sharp</source>
        <translation>Hisis</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <source>Seven-String Guitar</source>
        <translation>Siebensaitige Gitarre</translation>
    </message>
    <message>
        <source>Eight-String Guitar</source>
        <translation>Achtsaitige Gitarre</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Five-String Bass</source>
        <translation>Fünfsaitiger Bass</translation>
    </message>
    <message>
        <source>Six-String Bass</source>
        <translation>Sechssaitiger Bass</translation>
    </message>
    <message>
        <source>Ukulele</source>
        <translation>Ukulele</translation>
    </message>
    <message>
        <source>Low-G Ukulele</source>
        <translation>Ukulele mit tiefem G</translation>
    </message>
    <message>
        <source>Baritone Ukulele</source>
        <translation>Bariton-Ukulele</translation>
    </message>
    <message>
        <source>Mandolin</source>
        <translation>Mandoline</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Banjo</translation>
    </message>
</context>
<context>
    <name>Notes, as said</name>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>G sharp</source>
        <translation>Gis</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>Ais</translation>
    </message>
    <message>
        <source>B</source>
        <translation>H</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C sharp</source>
        <translation>Cis</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>Dis</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F sharp</source>
        <translation>Fis</translation>
    </message>
    <message>
        <source>A flat</source>
        <translation>As</translation>
    </message>
    <message>
        <source>B flat</source>
        <translation>B</translation>
    </message>
    <message>
        <source>D flat</source>
        <translation>Des</translation>
    </message>
    <message>
        <source>E flat</source>
        <translation>Es</translation>
    </message>
    <message>
        <source>G flat</source>
        <translation>Ges</translation>
    </message>
    <message>
        <source>C double flat</source>
        <translation>Ceses</translation>
    </message>
    <message>
        <source>C flat</source>
        <translation>Ces</translation>
    </message>
    <message>
        <source>C double sharp</source>
        <translation>Cisis</translation>
    </message>
    <message>
        <source>D double flat</source>
        <translation>Deses</translation>
    </message>
    <message>
        <source>D double sharp</source>
        <translation>Disis</translation>
    </message>
    <message>
        <source>E double flat</source>
        <translation>Eses</translation>
    </message>
    <message>
        <source>E sharp</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>E double sharp</source>
        <translation>Eisis</translation>
    </message>
    <message>
        <source>F double flat</source>
        <translation>Feses</translation>
    </message>
    <message>
        <source>F flat</source>
        <translation>Fes</translation>
    </message>
    <message>
        <source>F double sharp</source>
        <translation>Fisis</translation>
    </message>
    <message>
        <source>G double flat</source>
        <translation>Geses</translation>
    </message>
    <message>
        <source>G double sharp</source>
        <translation>Gisis</translation>
    </message>
    <message>
        <source>A double flat</source>
        <translation>Asas</translation>
    </message>
    <message>
        <source>A double sharp</source>
        <translation>Aisis</translation>
    </message>
    <message>
        <source>B double flat</source>
        <translation>Heses</translation>
    </message>
    <message>
        <source>B sharp</source>
        <translation>His</translation>
    </message>
    <message>
        <source>B double sharp</source>
        <translation>Hisis</translation>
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
    <message>
        <source>%1, capo %2</source>
        <translation>%1, Kapodaster %2</translation>
    </message>
</context>
<context>
    <name>Positions</name>
    <message>
        <source>%1 shape, frets %2</source>
        <translation>%1-Form, Bünde %2</translation>
    </message>
    <message>
        <source>Box %1, frets %2</source>
        <translation>Box %1, Bünde %2</translation>
    </message>
    <message>
        <source>Position %1, frets %2</source>
        <translation>Lage %1, Bünde %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>The CAGED positions are drawn for the major scale and its modes.</source>
        <translation>Die CAGED-Lagen gibt es für die Durtonleiter und ihre Modi.</translation>
    </message>
    <message>
        <source>The pentatonic boxes are drawn for the major and the minor pentatonic.</source>
        <translation>Die Pentatonik-Boxen gibt es für die Dur- und die Moll-Pentatonik.</translation>
    </message>
    <message>
        <source>Three notes a string are drawn for scales of seven notes.</source>
        <translation>Drei Töne je Saite gibt es für Skalen aus sieben Tönen.</translation>
    </message>
    <message>
        <source>The CAGED positions are drawn in standard tuning.</source>
        <translation>Die CAGED-Lagen gibt es in Standardstimmung.</translation>
    </message>
    <message>
        <source>In this tuning the positions run wider than a hand or off the neck.</source>
        <translation>In dieser Stimmung reichen die Lagen weiter als eine Hand oder über das Griffbrett hinaus.</translation>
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
    <message>
        <source>Failed to set up the printer font.</source>
        <translation>Die Druckerschrift lässt sich nicht einrichten.</translation>
    </message>
    <message>
        <source>The print service did not answer in time.</source>
        <translation>Der Druckdienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The printer asks for a password that was not given.</source>
        <translation>Der Drucker verlangt ein Passwort, das nicht angegeben wurde.</translation>
    </message>
    <message>
        <source>The printer refused the password.</source>
        <translation>Der Drucker hat das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Der Druckdienst ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The print service gave no reason.</source>
        <translation>Der Druckdienst hat keinen Grund genannt.</translation>
    </message>
    <message>
        <source>The print service&apos;s library cannot be loaded.</source>
        <translation>Die Bibliothek des Druckdienstes lässt sich nicht laden.</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>Es gibt keinen Standarddrucker.</translation>
    </message>
    <message>
        <source>The printer page must be at least %1 x %2.</source>
        <translation>Die Druckseite muss mindestens %1 x %2 Zoll groß sein.</translation>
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
    <name>Solfege, as said</name>
    <message>
        <source>Sol</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Sol sharp</source>
        <translation>Sol erhöht</translation>
    </message>
    <message>
        <source>La</source>
        <translation>La</translation>
    </message>
    <message>
        <source>La sharp</source>
        <translation>La erhöht</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Do sharp</source>
        <translation>Do erhöht</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Re sharp</source>
        <translation>Re erhöht</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Fa</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>Fa sharp</source>
        <translation>Fa erhöht</translation>
    </message>
    <message>
        <source>La flat</source>
        <translation>La erniedrigt</translation>
    </message>
    <message>
        <source>Si flat</source>
        <translation>Si erniedrigt</translation>
    </message>
    <message>
        <source>Re flat</source>
        <translation>Re erniedrigt</translation>
    </message>
    <message>
        <source>Mi flat</source>
        <translation>Mi erniedrigt</translation>
    </message>
    <message>
        <source>Sol flat</source>
        <translation>Sol erniedrigt</translation>
    </message>
    <message>
        <source>Do double flat</source>
        <translation>Do doppelt erniedrigt</translation>
    </message>
    <message>
        <source>Do flat</source>
        <translation>Do erniedrigt</translation>
    </message>
    <message>
        <source>Do double sharp</source>
        <translation>Do doppelt erhöht</translation>
    </message>
    <message>
        <source>Re double flat</source>
        <translation>Re doppelt erniedrigt</translation>
    </message>
    <message>
        <source>Re double sharp</source>
        <translation>Re doppelt erhöht</translation>
    </message>
    <message>
        <source>Mi double flat</source>
        <translation>Mi doppelt erniedrigt</translation>
    </message>
    <message>
        <source>Mi sharp</source>
        <translation>Mi erhöht</translation>
    </message>
    <message>
        <source>Mi double sharp</source>
        <translation>Mi doppelt erhöht</translation>
    </message>
    <message>
        <source>Fa double flat</source>
        <translation>Fa doppelt erniedrigt</translation>
    </message>
    <message>
        <source>Fa flat</source>
        <translation>Fa erniedrigt</translation>
    </message>
    <message>
        <source>Fa double sharp</source>
        <translation>Fa doppelt erhöht</translation>
    </message>
    <message>
        <source>Sol double flat</source>
        <translation>Sol doppelt erniedrigt</translation>
    </message>
    <message>
        <source>Sol double sharp</source>
        <translation>Sol doppelt erhöht</translation>
    </message>
    <message>
        <source>La double flat</source>
        <translation>La doppelt erniedrigt</translation>
    </message>
    <message>
        <source>La double sharp</source>
        <translation>La doppelt erhöht</translation>
    </message>
    <message>
        <source>Si double flat</source>
        <translation>Si doppelt erniedrigt</translation>
    </message>
    <message>
        <source>Si sharp</source>
        <translation>Si erhöht</translation>
    </message>
    <message>
        <source>Si double sharp</source>
        <translation>Si doppelt erhöht</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>no note</source>
        <translation>kein Ton</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>no notes</source>
        <translation>keine Töne</translation>
    </message>
    <message>
        <source>%1, included</source>
        <translation>%1, gewählt</translation>
    </message>
    <message>
        <source>%1, left out</source>
        <translation>%1, nicht gewählt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Saite %1</translation>
    </message>
    <message>
        <source>String %1, %2</source>
        <translation>Saite %1, %2</translation>
    </message>
    <message>
        <source>Fret %1</source>
        <translation>Bund %1</translation>
    </message>
</context>
<context>
    <name>Speech, a key and its chord or scale</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Speech, a note and its fret</name>
    <message>
        <source>%1 at fret %2</source>
        <translation>%1 auf Bund %2</translation>
    </message>
</context>
<context>
    <name>Text sheet</name>
    <message>
        <source>Fret</source>
        <translation>Bund</translation>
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
    <message>
        <source>Half Step Down</source>
        <translation>Halbton tiefer</translation>
    </message>
    <message>
        <source>Whole Step Down</source>
        <translation>Ganzton tiefer</translation>
    </message>
    <message>
        <source>Drop C</source>
        <translation>Drop C</translation>
    </message>
    <message>
        <source>Drop B</source>
        <translation>Drop H</translation>
    </message>
    <message>
        <source>Open D Minor</source>
        <translation>Open D Minor</translation>
    </message>
    <message>
        <source>Drop A</source>
        <translation>Drop A</translation>
    </message>
    <message>
        <source>Drop E</source>
        <translation>Drop E</translation>
    </message>
    <message>
        <source>High C</source>
        <translation>Hohes C</translation>
    </message>
    <message>
        <source>D Tuning</source>
        <translation>D-Stimmung</translation>
    </message>
    <message>
        <source>Double C</source>
        <translation>Double C</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CFinderDlg</name>
    <message>
        <source>Sent to the printer: %1</source>
        <translation>Inviato alla stampante: %1</translation>
    </message>
    <message>
        <source>Included notes</source>
        <translation>Note incluse</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>%1, not the tuning shown</source>
        <translation>%1, non l’accordatura mostrata</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>The print service refused the password. Please try again.</source>
        <translation>Il servizio di stampa ha rifiutato la password. Riprovare.</translation>
    </message>
    <message>
        <source>The print service asks for a password.</source>
        <translation>Il servizio di stampa chiede una password.</translation>
    </message>
    <message>
        <source>Printer &quot;%1&quot; refused the password. Please try again.</source>
        <translation>La stampante «%1» ha rifiutato la password. Riprovare.</translation>
    </message>
    <message>
        <source>Printer &quot;%1&quot; asks for a password.</source>
        <translation>La stampante «%1» chiede una password.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Fret chart</source>
        <translation>Diagramma della tastiera</translation>
    </message>
    <message>
        <source>String %1, fret %2</source>
        <translation>Corda %1, tasto %2</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Accordatura</translation>
    </message>
    <message>
        <source>String %1 open note</source>
        <translation>Nota a vuoto della corda %1</translation>
    </message>
    <message>
        <source>%1 strings by %2 frets; the arrows move, Ctrl+L says the string, Ctrl+Shift+L the fret, Ctrl+1 to Ctrl+6 a string by its number</source>
        <translation>%1 corde per %2 tasti; le frecce spostano, Ctrl+L dice la corda, Ctrl+Maiusc+L il tasto, Ctrl+1 fino a Ctrl+6 una corda per numero</translation>
    </message>
    <message>
        <source>string 1, the last string</source>
        <translation>corda 1, l’ultima corda</translation>
    </message>
    <message>
        <source>string %1, the first string</source>
        <translation>corda %1, la prima corda</translation>
    </message>
    <message>
        <source>fret 0, the first fret</source>
        <translation>tasto 0, il primo tasto</translation>
    </message>
    <message>
        <source>fret %1, the last fret</source>
        <translation>tasto %1, l’ultimo tasto</translation>
    </message>
</context>
<context>
    <name>Chord boxes</name>
    <message>
        <source>%1 of %2 shapes, easiest first</source>
        <translation>%1 di %2 posizioni, le più facili prima</translation>
    </message>
    <message>
        <source>open position</source>
        <translation>posizione aperta</translation>
    </message>
    <message>
        <source>at fret %1</source>
        <translation>al tasto %1</translation>
    </message>
    <message>
        <source>barre from string %1 to string %2</source>
        <translation>barré dalla corda %1 alla corda %2</translation>
    </message>
    <message>
        <source>string %1 muted</source>
        <translation>corda %1 smorzata</translation>
    </message>
    <message>
        <source>string %1 open</source>
        <translation>corda %1 a vuoto</translation>
    </message>
    <message>
        <source>string %1 fret %2 finger %3</source>
        <translation>corda %1 tasto %2 dito %3</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1 chords</source>
        <translation>%1 accordi</translation>
    </message>
    <message>
        <source>Capo %1</source>
        <translation>Capotasto %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, sounding %2</source>
        <translation>%1, che suona %2</translation>
    </message>
</context>
<context>
    <name>Chords</name>
    <message>
        <source>Major</source>
        <translation>Maggiore</translation>
    </message>
    <message>
        <source>Major 6th</source>
        <translation>Sesta</translation>
    </message>
    <message>
        <source>Major 7th</source>
        <translation>Settima maggiore</translation>
    </message>
    <message>
        <source>Dominant 7th</source>
        <translation>Settima di dominante</translation>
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
        <translation>Minore</translation>
    </message>
    <message>
        <source>Minor 6th</source>
        <translation>Minore sesta</translation>
    </message>
    <message>
        <source>Minor 7th</source>
        <translation>Minore settima</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Aumentato</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminuito</translation>
    </message>
    <message>
        <source>Diminished 7th</source>
        <translation>Settima diminuita</translation>
    </message>
    <message>
        <source>Half Diminished 7th</source>
        <translation>Semidiminuito</translation>
    </message>
    <message>
        <source>Power Chord</source>
        <translation>Power chord (quinta)</translation>
    </message>
    <message>
        <source>Major 6th Add 9th</source>
        <translation>Maggiore 6/9</translation>
    </message>
    <message>
        <source>Major Add 9th</source>
        <translation>Maggiore add9</translation>
    </message>
    <message>
        <source>Minor Add 9th</source>
        <translation>Minore add9</translation>
    </message>
    <message>
        <source>Dominant 9th</source>
        <translation>Nona di dominante</translation>
    </message>
    <message>
        <source>Minor 9th</source>
        <translation>Minore nona</translation>
    </message>
    <message>
        <source>Major 9th</source>
        <translation>Nona maggiore</translation>
    </message>
    <message>
        <source>Dominant 7th Suspended 4th</source>
        <translation>Settima di dominante sus4</translation>
    </message>
    <message>
        <source>Dominant 7th Flat 9th</source>
        <translation>Settima di dominante con nona minore</translation>
    </message>
    <message>
        <source>Dominant 7th Sharp 9th</source>
        <translation>Settima di dominante con nona aumentata</translation>
    </message>
    <message>
        <source>Dominant 7th Flat 5th</source>
        <translation>Settima di dominante con quinta diminuita</translation>
    </message>
    <message>
        <source>Augmented 7th</source>
        <translation>Settima aumentata</translation>
    </message>
    <message>
        <source>Dominant 11th</source>
        <translation>Undicesima di dominante</translation>
    </message>
    <message>
        <source>Minor 11th</source>
        <translation>Minore undicesima</translation>
    </message>
    <message>
        <source>Dominant 13th</source>
        <translation>Tredicesima di dominante</translation>
    </message>
    <message>
        <source>Minor Major 7th</source>
        <translation>Minore con settima maggiore</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Writes the printed page to FILE (.pdf, .png or .svg), a book of pages to a .pdf, or a text sheet (.txt).</source>
        <translation>Scrive la pagina stampata in FILE (.pdf, .png o .svg), un libro di pagine in un .pdf, o un foglio di testo (.txt).</translation>
    </message>
    <message>
        <source>Prints the page on the default printer.</source>
        <translation>Stampa la pagina sulla stampante predefinita.</translation>
    </message>
    <message>
        <source>Paper of an export: letter or a4 (default: the locale&apos;s).</source>
        <translation>Carta di un’esportazione: letter o a4 (predefinita: quella della zona).</translation>
    </message>
    <message>
        <source>The key (default G), or all: a page for each.</source>
        <translation>La tonalità (predefinita G), o all: una pagina per ciascuna.</translation>
    </message>
    <message>
        <source>A chord by name or symbol (default Major; Am7 sets the key too), or all: a page for each.</source>
        <translation>Un accordo per nome o simbolo (predefinito Maggiore; Am7 imposta anche la tonalità), o all: una pagina per ciascuno.</translation>
    </message>
    <message>
        <source>A scale by name, or all: a page for each.</source>
        <translation>Una scala per nome, o all: una pagina per ciascuna.</translation>
    </message>
    <message>
        <source>Includes a note besides the chord&apos;s or scale&apos;s (repeatable).</source>
        <translation>Aggiunge una nota a quelle dell’accordo o della scala (ripetibile).</translation>
    </message>
    <message>
        <source>Leaves a note out, the root too (repeatable).</source>
        <translation>Toglie una nota, anche la tonica (ripetibile).</translation>
    </message>
    <message>
        <source>Shows degrees above the key instead of note names.</source>
        <translation>Mostra i gradi sopra la tonalità al posto dei nomi delle note.</translation>
    </message>
    <message>
        <source>Spells note names with flats (Bb, not A#) on the page and in --list keys.</source>
        <translation>Scrive i nomi delle note con i bemolle (Bb, non A#) sulla pagina e in --list keys.</translation>
    </message>
    <message>
        <source>With --list keys: names safe in file names (As, not A#).</source>
        <translation>Con --list keys: nomi adatti ai nomi di file (As, non A#).</translation>
    </message>
    <message>
        <source>Writes and reads notes as letters (default), german (H, and B for B flat) or solfege (Do Re Mi).</source>
        <translation>Scrive e legge le note come letters (predefinito), german (H, e B per si bemolle) o solfege (Do Re Mi).</translation>
    </message>
    <message>
        <source>Mirrors the chart: the highest string leftmost.</source>
        <translation>Rispecchia il diagramma: la corda più acuta a sinistra.</translation>
    </message>
    <message>
        <source>The frets on the page, from A to B, 0 &lt;= A &lt; B &lt;= 24 (default 0-14).</source>
        <translation>I tasti sulla pagina, da A a B, 0 &lt;= A &lt; B &lt;= 24 (predefinito 0-14).</translation>
    </message>
    <message>
        <source>Adds the notes and degrees, the string names and the position dots, and boxes the root.</source>
        <translation>Aggiunge note e gradi, nomi delle corde e segni di posizione, e incornicia la tonica.</translation>
    </message>
    <message>
        <source>%1; see velvorn --help</source>
        <translation>%1; vedere velvorn --help</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;; see velvorn --help</source>
        <translation>«%1» inatteso; vedere velvorn --help</translation>
    </message>
    <message>
        <source>unknown note names &quot;%1&quot;; %2</source>
        <translation>nomi delle note «%1» sconosciuti; %2</translation>
    </message>
    <message>
        <source>the note names are: letters, german, solfege</source>
        <translation>i nomi delle note sono: letters, german, solfege</translation>
    </message>
    <message>
        <source>no notes</source>
        <translation>nessuna nota</translation>
    </message>
    <message>
        <source>one note</source>
        <translation>una nota</translation>
    </message>
    <message>
        <source>two notes</source>
        <translation>due note</translation>
    </message>
    <message>
        <source>three notes</source>
        <translation>tre note</translation>
    </message>
    <message>
        <source>four notes</source>
        <translation>quattro note</translation>
    </message>
    <message>
        <source>five notes</source>
        <translation>cinque note</translation>
    </message>
    <message>
        <source>six notes</source>
        <translation>sei note</translation>
    </message>
    <message>
        <source>seven notes</source>
        <translation>sette note</translation>
    </message>
    <message>
        <source>eight notes</source>
        <translation>otto note</translation>
    </message>
    <message>
        <source>nine notes</source>
        <translation>nove note</translation>
    </message>
    <message>
        <source>ten notes</source>
        <translation>dieci note</translation>
    </message>
    <message>
        <source>eleven notes</source>
        <translation>undici note</translation>
    </message>
    <message>
        <source>twelve notes</source>
        <translation>dodici note</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 note</translation>
    </message>
    <message>
        <source>not read as notes</source>
        <translation>non letto come note</translation>
    </message>
    <message>
        <source>read as %1: %2</source>
        <translation>letto come %1: %2</translation>
    </message>
    <message>
        <source>%1 and then something that is not a note</source>
        <translation>%1 e poi qualcosa che non è una nota</translation>
    </message>
    <message>
        <source>a note is one of %1, or a flat such as %2</source>
        <translation>una nota è una tra %1, o un bemolle come %2</translation>
    </message>
    <message>
        <source>the scale &quot;%1&quot; could be %2; give the whole name</source>
        <translation>la scala «%1» potrebbe essere %2; indicare il nome intero</translation>
    </message>
    <message>
        <source>the chord &quot;%1&quot; could be %2; give the whole name</source>
        <translation>l’accordo «%1» potrebbe essere %2; indicare il nome intero</translation>
    </message>
    <message>
        <source>unknown scale &quot;%1&quot;; %2</source>
        <translation>scala «%1» sconosciuta; %2</translation>
    </message>
    <message>
        <source>unknown chord &quot;%1&quot;; %2</source>
        <translation>accordo «%1» sconosciuto; %2</translation>
    </message>
    <message>
        <source>the scales are: %1; or all (--list scales gives their short names)</source>
        <translation>le scale sono: %1; oppure all (--list scales dà i loro nomi brevi)</translation>
    </message>
    <message>
        <source>the chords are: %1; or all (--list chords gives their short names)</source>
        <translation>gli accordi sono: %1; oppure all (--list chords dà i loro nomi brevi)</translation>
    </message>
    <message>
        <source>&quot;D A D G A D&quot; or &quot;DADGAD&quot;</source>
        <translation>«D A D G A D» o «DADGAD»</translation>
    </message>
    <message>
        <source>unknown tuning &quot;%1&quot; (%2); the tunings are: %3; or six notes, low string first, such as %4</source>
        <translation>accordatura «%1» sconosciuta (%2); le accordature sono: %3; oppure sei note, dalla corda grave, come %4</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; %2</source>
        <translation>tonalità «%1» sconosciuta; %2</translation>
    </message>
    <message>
        <source>give --chord or --scale, not both</source>
        <translation>indicare --chord o --scale, non entrambi</translation>
    </message>
    <message>
        <source>--chord &quot;%1&quot; names its root, which --key &quot;%2&quot; contradicts; give one of them</source>
        <translation>--chord «%1» indica la sua tonica, che --key «%2» contraddice; indicarne solo uno</translation>
    </message>
    <message>
        <source>unknown note &quot;%1&quot;; %2</source>
        <translation>nota «%1» sconosciuta; %2</translation>
    </message>
    <message>
        <source>unknown fret range &quot;%1&quot;; %2</source>
        <translation>intervallo di tasti «%1» sconosciuto; %2</translation>
    </message>
    <message>
        <source>give the first and the last fret as A-B, 0 &lt;= A &lt; B &lt;= 24, such as 0-24 or 5-12</source>
        <translation>indicare il primo e l’ultimo tasto come A-B, 0 &lt;= A &lt; B &lt;= 24, per esempio 0-24 o 5-12</translation>
    </message>
    <message>
        <source>the title is empty; a printed page needs one</source>
        <translation>il titolo è vuoto; una pagina stampata ne ha bisogno</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;; %2</source>
        <translation>carta «%1» sconosciuta; %2</translation>
    </message>
    <message>
        <source>the papers are: letter, a4</source>
        <translation>le carte sono: letter, a4</translation>
    </message>
    <message>
        <source>cannot export to &quot;%1&quot;: the file name must end in .pdf, .png, .svg or .txt</source>
        <translation>impossibile esportare in «%1»: il nome del file deve finire in .pdf, .png, .svg o .txt</translation>
    </message>
    <message>
        <source>cannot export a book to &quot;%1&quot;: a PNG holds one page; give a .pdf file</source>
        <translation>impossibile esportare un libro in «%1»: un PNG contiene una pagina; indicare un file .pdf</translation>
    </message>
    <message>
        <source>cannot export a book to &quot;%1&quot;: an SVG holds one page; give a .pdf file</source>
        <translation>impossibile esportare un libro in «%1»: un SVG contiene una pagina; indicare un file .pdf</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <source>cannot draw the page for &quot;%1&quot;</source>
        <translation>impossibile disegnare la pagina per «%1»</translation>
    </message>
    <message>
        <source>%1 does not go with --list</source>
        <translation>%1 non va con --list</translation>
    </message>
    <message>
        <source>unknown list &quot;%1&quot;; %2</source>
        <translation>elenco «%1» sconosciuto; %2</translation>
    </message>
    <message>
        <source>%1 goes with --list keys only</source>
        <translation>%1 va solo con --list keys</translation>
    </message>
    <message>
        <source>%1 goes with --export only; the printer prints on its own paper</source>
        <translation>%1 va solo con --export; la stampante stampa sulla propria carta</translation>
    </message>
    <message>
        <source>%1 goes with a .pdf, .png or .svg export</source>
        <translation>%1 va con un’esportazione .pdf, .png o .svg</translation>
    </message>
    <message>
        <source>%1 goes with --export or --print; the window takes --tuning, --key, --chord, --scale, --include, --exclude, --numbers, --note-names and --left-handed</source>
        <translation>%1 va con --export o --print; la finestra accetta --tuning, --key, --chord, --scale, --include, --exclude, --numbers, --note-names e --left-handed</translation>
    </message>
    <message>
        <source>%1 goes with --export or --print; the window shows frets 0 to 14</source>
        <translation>%1 va con --export o --print; la finestra mostra i tasti da 0 a 14</translation>
    </message>
    <message>
        <source>--note-names solfege goes with --export or --print; the window&apos;s cells are too narrow for names such as Sol#</source>
        <translation>--note-names solfege va con --export o --print; le celle della finestra sono troppo strette per nomi come Sol#</translation>
    </message>
    <message>
        <source>the window shows one key and one chord or scale; &quot;all&quot; makes a book with --export or --print</source>
        <translation>la finestra mostra una tonalità e un accordo o una scala; «all» crea un libro con --export o --print</translation>
    </message>
    <message>
        <source>%1 is an option of the window, which does not open with --export, --print, --list, --help or --version; did you mean --title?</source>
        <translation>%1 è un’opzione della finestra, che non si apre con --export, --print, --list, --help o --version; forse intendevi --title?</translation>
    </message>
    <message>
        <source>%1 is an option of the window, which does not open with --export, --print, --list, --help or --version</source>
        <translation>%1 è un’opzione della finestra, che non si apre con --export, --print, --list, --help o --version</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: not a regular file</source>
        <translation>%1 «%2»: non è un file normale</translation>
    </message>
    <message>
        <source>interrupted when the page was already with the printer: it prints</source>
        <translation>interrotto quando la pagina era già alla stampante: viene stampata</translation>
    </message>
    <message>
        <source>not enough memory to finish</source>
        <translation>memoria insufficiente per finire</translation>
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
Senza --export, --print, --list, --name, --help e --version si apre la finestra, nello stato
dato da --tuning, --key, --chord o --scale, --include, --exclude, --numbers,
--note-names (letters o german) e --left-handed.
Un accordo può essere un simbolo con la sua tonica, che imposta la tonalità: --chord Am7, --chord F#m7b5.
Come tenere un accordo: --list shapes --chord Am, --shapes con --export, --name x02210.
Le opzioni proprie di Qt, come -style NAME, -platform NAME, -reverse o -session ID, vanno alla
finestra.
</translation>
    </message>
    <message>
        <source>Draws the chord&apos;s shapes as chord boxes instead of the chart.</source>
        <translation>Disegna le posizioni dell’accordo come diagrammi di accordo invece della tabella.</translation>
    </message>
    <message>
        <source>The frets a hand spans in a shape, 3 to 6 (default 4).</source>
        <translation>I tasti che una mano copre in una posizione, da 3 a 6 (predefinito 4).</translation>
    </message>
    <message>
        <source>%1 takes one key and one chord or scale; &quot;all&quot; makes a book</source>
        <translation>%1 prende una tonalità e un accordo o una scala; «all» fa un libro</translation>
    </message>
    <message>
        <source>%1 has no shape a hand can hold in this tuning on frets %2 to %3 within a span of %4 frets</source>
        <translation>%1 non ha alcuna posizione che una mano possa tenere in questa accordatura sui tasti da %2 a %3 coprendo %4 tasti</translation>
    </message>
    <message>
        <source>unknown span &quot;%1&quot;; %2</source>
        <translation>apertura «%1» sconosciuta; %2</translation>
    </message>
    <message>
        <source>give the frets a hand spans, from %1 to %2</source>
        <translation>indicare i tasti che una mano copre, da %1 a %2</translation>
    </message>
    <message>
        <source>%1 does not go with --list shapes</source>
        <translation>%1 non va con --list shapes</translation>
    </message>
    <message>
        <source>%1 does not go with --name</source>
        <translation>%1 non va con --name</translation>
    </message>
    <message>
        <source>give a fret from 0 to 24 or x (muted) for each of the six strings, low string first, such as &quot;x 0 2 2 1 0&quot; or x02210</source>
        <translation>indicare un tasto da 0 a 24 o x (smorzata) per ciascuna delle sei corde, corda grave per prima, come «x 0 2 2 1 0» o x02210</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; are not six; %2</source>
        <translation>i tasti «%1» non sono sei; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; go above fret 24; %2</source>
        <translation>i tasti «%1» superano il tasto 24; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; hold something that is not a fret; %2</source>
        <translation>i tasti «%1» contengono qualcosa che non è un tasto; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; make no chord of the chord list</source>
        <translation>i tasti «%1» non formano alcun accordo dell’elenco degli accordi</translation>
    </message>
    <message>
        <source>%1 does not go with --list chords</source>
        <translation>%1 non va con --list chords</translation>
    </message>
    <message>
        <source>give one of --export, --print, --list and --name</source>
        <translation>indicare uno tra --export, --print, --list e --name</translation>
    </message>
    <message>
        <source>%1 goes with --shapes and --list shapes</source>
        <translation>%1 va con --shapes e --list shapes</translation>
    </message>
    <message>
        <source>%1 does not go with --shapes</source>
        <translation>%1 non va con --shapes</translation>
    </message>
    <message>
        <source>--chord &quot;%1&quot; is read as %2 %3, not as %4</source>
        <translation>--chord «%1» è letto come %2 %3, non come %4</translation>
    </message>
    <message>
        <source>The page&apos;s title (default: the key and the chord&apos;s or scale&apos;s name, A Minor 7th); a book&apos;s document title.</source>
        <translation>Il titolo della pagina (predefinito: la tonalità e il nome dell’accordo o della scala, A Minore settima); per un libro, il titolo del documento.</translation>
    </message>
    <message>
        <source>The sheet&apos;s look: chart (default), the window&apos;s grid, or fretboard, the neck as a method book draws it.</source>
        <translation>L’aspetto del foglio: chart (predefinito), la griglia della finestra, o fretboard, il manico come lo disegna un metodo.</translation>
    </message>
    <message>
        <source>unknown look &quot;%1&quot;; %2</source>
        <translation>aspetto «%1» sconosciuto; %2</translation>
    </message>
    <message>
        <source>the looks are: chart, fretboard</source>
        <translation>gli aspetti sono: chart, fretboard</translation>
    </message>
    <message>
        <source>Spells notes as the key, chord or scale writes them (key, the default: Bb D F Ab for Bb7), or with sharps or flats throughout.</source>
        <translation>Scrive le note come le scrive la tonalità, l’accordo o la scala (key, predefinito: Bb D F Ab per Bb7), oppure sempre con diesis o bemolle.</translation>
    </message>
    <message>
        <source>--flats is --spelling flats; give one of them</source>
        <translation>--flats è --spelling flats; indicarne solo uno</translation>
    </message>
    <message>
        <source>unknown spelling &quot;%1&quot;; %2</source>
        <translation>scrittura «%1» sconosciuta; %2</translation>
    </message>
    <message>
        <source>the spellings are: key, sharps, flats</source>
        <translation>le scritture sono: key, sharps, flats</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossibile scrivere sullo standard output: %1</translation>
    </message>
    <message>
        <source>the system refuses the program a thread to draw the picture</source>
        <translation>il sistema nega al programma un thread per disegnare l’immagine</translation>
    </message>
    <message>
        <source>%1 is given %2 times; give it once</source>
        <translation>%1 è dato %2 volte; indicalo una volta sola</translation>
    </message>
    <message>
        <source>%1 goes with --list shapes only</source>
        <translation>%1 va solo con --list shapes</translation>
    </message>
    <message>
        <source>With --list shapes: each shape in words, as its chord box is read aloud.</source>
        <translation>Con --list shapes: ogni diteggiatura a parole, come si legge ad alta voce il suo diagramma.</translation>
    </message>
    <message>
        <source>--chord &quot;%1&quot; goes with --export, --print, --list and --name; the window&apos;s chord list has the chords of --list chords up to Half Diminished 7th, each on its root</source>
        <translation>--chord «%1» va con --export, --print, --list e --name; l’elenco degli accordi della finestra ha gli accordi di --list chords fino a Semidiminuito, ciascuno sulla sua fondamentale</translation>
    </message>
    <message>
        <source>Besides the window&apos;s 13 chords, sheets, books and lists take the chords guitarists write: C5, C6/9, Cadd9, Cmadd9, C9, Cm9, Cmaj9, C7sus4, C7b9, C7#9, C7b5, C7#5, C11, Cm11, C13, Cm(maj7), and any chord over another bass: C/E, D/F#, Am/G. Shapes come as a teacher shows them, the open shape first, then the barres, each followed by its variants, indented. The chords of a key in Roman numerals: --list chords --scale major --key C (I C, ii Dm, ... V7 G7).</source>
        <translation>Oltre ai 13 accordi della finestra, i fogli, i libri e gli elenchi prendono gli accordi che i chitarristi scrivono: C5, C6/9, Cadd9, Cmadd9, C9, Cm9, Cmaj9, C7sus4, C7b9, C7#9, C7b5, C7#5, C11, Cm11, C13, Cm(maj7), e ogni accordo su un altro basso: C/E, D/F#, Am/G. Le posizioni vengono come le mostra un insegnante, prima la posizione aperta, poi i barrè, ciascuna seguita dalle sue varianti, rientrate. Gli accordi di una tonalità in numeri romani: --list chords --scale major --key C (I C, ii Dm, ... V7 G7).</translation>
    </message>
    <message>
        <source>A song on one page: --chords &quot;Am F C G&quot; draws a box a chord, each the first shape a teacher shows; --song song.cho reads a ChordPro file (its title, artist, key, capo, {define} shapes and the chords in brackets). With --capo 3 each box is the shape played above the capo, named with the chord that sounds: C (Eb). Example: velvorn --export song.pdf --song song.cho --transpose -2.</source>
        <translation>Una canzone su una pagina: --chords «Am F C G» disegna un diagramma per accordo, ciascuno la prima posizione che mostra un insegnante; --song canzone.cho legge un file ChordPro (titolo, artista, tonalità, capotasto, posizioni {define} e gli accordi tra parentesi quadre). Con --capo 3 ogni diagramma è la posizione suonata sopra il capotasto, col nome dell’accordo che suona: C (Eb). Esempio: velvorn --export canzone.pdf --song canzone.cho --transpose -2.</translation>
    </message>
    <message>
        <source>A song&apos;s chords as boxes, in the order given, each drawn once: &quot;Am F C G&quot;, a shape after a colon (&quot;F:xx3211&quot;).</source>
        <translation>Gli accordi di una canzone come diagrammi, nell’ordine dato, ciascuno una volta: «Am F C G», una posizione dopo i due punti («F:xx3211»).</translation>
    </message>
    <message>
        <source>A song&apos;s chords as boxes, read from a ChordPro file: its title, artist, key, capo and {define} shapes.</source>
        <translation>Gli accordi di una canzone come diagrammi, letti da un file ChordPro: titolo, artista, tonalità, capotasto e posizioni {define}.</translation>
    </message>
    <message>
        <source>With --chords and --capo: the chords given are the shapes played, not what sounds.</source>
        <translation>Con --chords e --capo: gli accordi dati sono le posizioni suonate, non ciò che suona.</translation>
    </message>
    <message>
        <source>Moves a song&apos;s chords N semitones, -11 to 11, spelt in the new key.</source>
        <translation>Sposta gli accordi di una canzone di N semitoni, da -11 a 11, scritti nella nuova tonalità.</translation>
    </message>
    <message>
        <source>%1 does not go with a song&apos;s chords</source>
        <translation>%1 non va con gli accordi di una canzone</translation>
    </message>
    <message>
        <source>unknown chord &quot;%1&quot;; a chord is a root and a symbol, such as Am, F#m7b5 or D/F# (--list chords gives the symbols)</source>
        <translation>accordo sconosciuto «%1»; un accordo è una fondamentale e un simbolo, come Am, F#m7b5 o D/F# (--list chords dà i simboli)</translation>
    </message>
    <message>
        <source>the shape &quot;%1&quot; is not six frets from 0 to 24, low string first, x for a muted string</source>
        <translation>la posizione «%1» non sono sei tasti da 0 a 24, corda grave per prima, x per una corda smorzata</translation>
    </message>
    <message>
        <source>the chord &quot;%1&quot; has no closing ]</source>
        <translation>l’accordo «%1» non ha la ] di chiusura</translation>
    </message>
    <message>
        <source>the capo &quot;%1&quot; is not a fret from 1 to 12</source>
        <translation>il capotasto «%1» non è un tasto da 1 a 12</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, the most a song file may be</source>
        <translation>%1 supera i %2 MiB, il massimo per un file di canzone</translation>
    </message>
    <message>
        <source>the line is longer than %1 KiB, the most a song&apos;s line may be</source>
        <translation>la riga supera i %1 KiB, il massimo per una riga di canzone</translation>
    </message>
    <message>
        <source>the line is not text (a NUL byte, or bytes that are not UTF-8)</source>
        <translation>la riga non è testo (un byte NUL, o byte che non sono UTF-8)</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, riga %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cannot read the song &quot;%1&quot;: %2</source>
        <translation>impossibile leggere la canzone «%1»: %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number from %3 to %4</source>
        <translation>%1 «%2» non è un numero da %3 a %4</translation>
    </message>
    <message>
        <source>give --chords or --song, not both</source>
        <translation>indicare --chords o --song, non entrambi</translation>
    </message>
    <message>
        <source>--chords gives no chord; give them as &quot;Am F C G&quot;</source>
        <translation>--chords non dà alcun accordo; indicarli così: «Am F C G»</translation>
    </message>
    <message>
        <source>%1 has no chord in square brackets, such as [Am]</source>
        <translation>%1 non ha alcun accordo tra parentesi quadre, come [Am]</translation>
    </message>
    <message>
        <source>%1 goes with --chords and --capo</source>
        <translation>%1 va con --chords e --capo</translation>
    </message>
    <message>
        <source>%1 goes with --chords or --song</source>
        <translation>%1 va con --chords o --song</translation>
    </message>
    <message>
        <source>%1 goes with --chords, --song, or a chart&apos;s --export or --print</source>
        <translation>%1 va con --chords, --song, o con --export o --print di un grafico</translation>
    </message>
    <message>
        <source>%1 goes with --export, --print or --list shapes</source>
        <translation>%1 va con --export, --print o --list shapes</translation>
    </message>
    <message>
        <source>A capo at fret N, 1 to 12: a song&apos;s boxes show the shapes played above it, named with the chord that sounds; a chart counts its frets from it.</source>
        <translation>Un capotasto al tasto N, da 1 a 12: i diagrammi di una canzone mostrano le posizioni suonate sopra di esso, col nome dell’accordo che suona; un grafico conta i suoi tasti da esso.</translation>
    </message>
    <message>
        <source>Draws the scale&apos;s positions, each a box of its own frets: caged (the five CAGED shapes of the major scale and its modes), boxes (a pentatonic&apos;s five boxes) or 3nps (seven positions of three notes a string).</source>
        <translation>Disegna le posizioni della scala, ognuna sui propri tasti: caged (le cinque forme CAGED della scala maggiore e dei suoi modi), boxes (i cinque box di una pentatonica) o 3nps (sette posizioni di tre note per corda).</translation>
    </message>
    <message>
        <source>unknown positions &quot;%1&quot;; %2</source>
        <translation>posizioni «%1» sconosciute; %2</translation>
    </message>
    <message>
        <source>the positions are: caged, boxes, 3nps</source>
        <translation>le posizioni sono: caged, boxes, 3nps</translation>
    </message>
    <message>
        <source>%1 does not go with --positions</source>
        <translation>%1 non va con --positions</translation>
    </message>
    <message>
        <source>--positions goes with --scale</source>
        <translation>--positions va con --scale</translation>
    </message>
    <message>
        <source>--list positions goes with --positions</source>
        <translation>--list positions va con --positions</translation>
    </message>
    <message>
        <source>%1 does not go with --list positions</source>
        <translation>%1 non va con --list positions</translation>
    </message>
    <message>
        <source>%1 goes with --export, --print or --list positions</source>
        <translation>%1 va con --export, --print o --list positions</translation>
    </message>
    <message>
        <source>%1 goes with --export, --print, --list and --name; the window is a six-string guitar</source>
        <translation>%1 va con --export, --print, --list e --name; la finestra è una chitarra a sei corde</translation>
    </message>
    <message>
        <source>Prints the names of the instruments, tunings, chords, scales or keys; the chords of a key with --scale; the shapes of a chord, easiest first; or a scale&apos;s positions, with --positions.</source>
        <translation>Stampa i nomi degli strumenti, delle accordature, degli accordi, delle scale o delle tonalità; con --scale, gli accordi di una tonalità; le forme di un accordo, le più facili prima; o, con --positions, le posizioni di una scala.</translation>
    </message>
    <message>
        <source>Names the chord that frets make, one a string, low string first: &quot;x 0 2 2 1 0&quot; or x02210.</source>
        <translation>Nomina l&apos;accordo che formano dei tasti, uno per corda, la corda grave per prima: «x 0 2 2 1 0» o x02210.</translation>
    </message>
    <message>
        <source>The instrument of the sheets (default guitar); --list instruments gives them all.</source>
        <translation>Lo strumento dei fogli (predefinito guitar); --list instruments li elenca tutti.</translation>
    </message>
    <message>
        <source>A tuning by name, or a note a string, low string first, each with its octave where it matters: &quot;G4 C4 E4 A4&quot;.</source>
        <translation>Un&apos;accordatura per nome, o una nota per corda, la corda grave per prima, ognuna con la sua ottava dove conta: «G4 C4 E4 A4».</translation>
    </message>
    <message>
        <source>unknown instrument &quot;%1&quot;; %2</source>
        <translation>strumento sconosciuto «%1»; %2</translation>
    </message>
    <message>
        <source>the instruments are: %1</source>
        <translation>gli strumenti sono: %1</translation>
    </message>
    <message>
        <source>the tuning &quot;%1&quot; has a note outside octaves %2 to %3 (C4 is middle C)</source>
        <translation>l&apos;accordatura «%1» ha una nota fuori dalle ottave da %2 a %3 (C4 è il do centrale)</translation>
    </message>
    <message>
        <source>unknown tuning &quot;%1&quot; (%2); --instrument %3 has %4 strings, and its tunings are: %5; or %6, low string first, each with its octave where it matters, such as &quot;%7&quot;</source>
        <translation>accordatura sconosciuta «%1» (%2); --instrument %3 ha %4 corde, e le sue accordature sono: %5; oppure %6, la corda grave per prima, ognuna con la sua ottava dove conta, come «%7»</translation>
    </message>
    <message>
        <source>--instrument %1 plays single notes: chord shapes are drawn for the guitars, the ukuleles, the mandolin and the banjo</source>
        <translation>--instrument %1 suona note singole: le forme degli accordi si disegnano per le chitarre, gli ukulele, il mandolino e il banjo</translation>
    </message>
    <message>
        <source>%1 on the neck leaves the short string of --instrument %2 alone; give its sheets without it</source>
        <translation>%1 sul manico lascia libera la corda corta di --instrument %2; dai i suoi fogli senza</translation>
    </message>
    <message>
        <source>scale positions are drawn for strings that rise in pitch from the low string, without a short string: not for --instrument %1 in this tuning</source>
        <translation>le posizioni di scala si disegnano per corde che salgono dalla corda grave, senza corda corta: non per --instrument %1 in questa accordatura</translation>
    </message>
    <message>
        <source>give a fret from 0 to 24 or x (muted) for each of the %1 strings of --instrument %2, low string first</source>
        <translation>dai un tasto da 0 a 24 o x (smorzata) per ognuna delle %1 corde di --instrument %2, la corda grave per prima</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; are not one a string; %2</source>
        <translation>i tasti «%1» non sono uno per corda; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; stop a short string below its own nut; %2</source>
        <translation>i tasti «%1» premono una corda corta sotto il suo capotasto; %2</translation>
    </message>
    <message>
        <source>its open note is 0, its first fret the one above its nut</source>
        <translation>la sua nota a vuoto è 0, il suo primo tasto quello sopra il suo capotasto</translation>
    </message>
    <message>
        <source>%1 does not go with --list tunings</source>
        <translation>%1 non va con --list tunings</translation>
    </message>
    <message>
        <source>the lists are: instruments, tunings, chords, scales, keys, shapes, positions</source>
        <translation>le liste sono: instruments, tunings, chords, scales, keys, shapes, positions</translation>
    </message>
    <message>
        <source>A shape is listed as a fret a string from the low string (x for a muted string), two spaces, then the finger on each string (- for none): &quot;x 0 2 2 1 0  - - 2 3 1 -&quot;. --list shapes --words says each shape in words.</source>
        <translation>Una diteggiatura è elencata con un tasto per corda dalla corda grave (x per una corda smorzata), due spazi, poi il dito su ogni corda (- per nessuno): «x 0 2 2 1 0  - - 2 3 1 -». --list shapes --words dice ogni diteggiatura a parole.</translation>
    </message>
    <message>
        <source>--instrument draws the sheets, books and lists for guitar-7, guitar-8, bass, bass-5, bass-6, ukulele, ukulele-low-g, baritone-ukulele, mandolin or banjo (--list instruments gives their strings); --tuning then takes a note a string, with its octave where it matters: --instrument ukulele --tuning &quot;G3 C4 E4 A4&quot;.</source>
        <translation>--instrument disegna i fogli, i libri e le liste per guitar-7, guitar-8, bass, bass-5, bass-6, ukulele, ukulele-low-g, baritone-ukulele, mandolin o banjo (--list instruments ne dà le corde); --tuning prende allora una nota per corda, con la sua ottava dove conta: --instrument ukulele --tuning «G3 C4 E4 A4».</translation>
    </message>
    <message>
        <source>the shape &quot;%1&quot; is not %2 frets from 0 to 24, one a string, low string first, x for a muted string</source>
        <translation>la diteggiatura «%1» non è di %2 tasti da 0 a 24, uno per corda, la corda grave per prima, x per una corda smorzata</translation>
    </message>
    <message>
        <source>%1 has a capo, which leaves the short string of --instrument %2 alone</source>
        <translation>%1 ha un capotasto, che lascia libera la corda corta di --instrument %2</translation>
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
        <translation>2 bemolle</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>flat 3</source>
        <translation>3 bemolle</translation>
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
        <translation>5 bemolle</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>sharp 5</source>
        <translation>5 diesis</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>flat 7</source>
        <translation>7 bemolle</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>double flat 1</source>
        <translation>1 doppio bemolle</translation>
    </message>
    <message>
        <source>flat 1</source>
        <translation>1 bemolle</translation>
    </message>
    <message>
        <source>sharp 1</source>
        <translation>1 diesis</translation>
    </message>
    <message>
        <source>double sharp 1</source>
        <translation>1 doppio diesis</translation>
    </message>
    <message>
        <source>double flat 2</source>
        <translation>2 doppio bemolle</translation>
    </message>
    <message>
        <source>sharp 2</source>
        <translation>2 diesis</translation>
    </message>
    <message>
        <source>double sharp 2</source>
        <translation>2 doppio diesis</translation>
    </message>
    <message>
        <source>double flat 3</source>
        <translation>3 doppio bemolle</translation>
    </message>
    <message>
        <source>sharp 3</source>
        <translation>3 diesis</translation>
    </message>
    <message>
        <source>double sharp 3</source>
        <translation>3 doppio diesis</translation>
    </message>
    <message>
        <source>double flat 4</source>
        <translation>4 doppio bemolle</translation>
    </message>
    <message>
        <source>flat 4</source>
        <translation>4 bemolle</translation>
    </message>
    <message>
        <source>sharp 4</source>
        <translation>4 diesis</translation>
    </message>
    <message>
        <source>double sharp 4</source>
        <translation>4 doppio diesis</translation>
    </message>
    <message>
        <source>double flat 5</source>
        <translation>5 doppio bemolle</translation>
    </message>
    <message>
        <source>double sharp 5</source>
        <translation>5 doppio diesis</translation>
    </message>
    <message>
        <source>double flat 6</source>
        <translation>6 doppio bemolle</translation>
    </message>
    <message>
        <source>flat 6</source>
        <translation>6 bemolle</translation>
    </message>
    <message>
        <source>sharp 6</source>
        <translation>6 diesis</translation>
    </message>
    <message>
        <source>double sharp 6</source>
        <translation>6 doppio diesis</translation>
    </message>
    <message>
        <source>double flat 7</source>
        <translation>7 doppio bemolle</translation>
    </message>
    <message>
        <source>sharp 7</source>
        <translation>7 diesis</translation>
    </message>
    <message>
        <source>double sharp 7</source>
        <translation>7 doppio diesis</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>String 6 open note</source>
        <translation>Corda 6 a vuoto</translation>
    </message>
    <message>
        <source>String 5 open note</source>
        <translation>Corda 5 a vuoto</translation>
    </message>
    <message>
        <source>String 4 open note</source>
        <translation>Corda 4 a vuoto</translation>
    </message>
    <message>
        <source>String 3 open note</source>
        <translation>Corda 3 a vuoto</translation>
    </message>
    <message>
        <source>String 2 open note</source>
        <translation>Corda 2 a vuoto</translation>
    </message>
    <message>
        <source>String 1 open note</source>
        <translation>Corda 1 a vuoto</translation>
    </message>
    <message>
        <source>Velvorn Chord &amp; Scale Finder</source>
        <translation>Velvorn: accordi e scale</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Altre info</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Accordi</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>String 6 tuning</source>
        <translation>Accordatura corda 6</translation>
    </message>
    <message>
        <source>String 5 tuning</source>
        <translation>Accordatura corda 5</translation>
    </message>
    <message>
        <source>String 4 tuning</source>
        <translation>Accordatura corda 4</translation>
    </message>
    <message>
        <source>String 3 tuning</source>
        <translation>Accordatura corda 3</translation>
    </message>
    <message>
        <source>String 2 tuning</source>
        <translation>Accordatura corda 2</translation>
    </message>
    <message>
        <source>String 1 tuning</source>
        <translation>Accordatura corda 1</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Corde</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Common Tunings</source>
        <translation>Accordature comuni</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Accordo</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Included Notes</source>
        <translation>Note incluse</translation>
    </message>
    <message>
        <source>Tuning Keys</source>
        <translation>Meccaniche</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>About the Velvorn Chord &amp; Scale Finder</source>
        <translation>Informazioni su Velvorn: accordi e scale</translation>
    </message>
    <message>
        <source>A guitarist&apos;s hands on the strings</source>
        <translation>Le mani di un chitarrista sulle corde</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Versione 1</translation>
    </message>
    <message>
        <source>The Velvorn Chord &amp;&amp; Scale Finder is a utility to help guitarists find chords &amp;&amp; scales in any guitar tuning, even your own original tunings.</source>
        <translation>Velvorn: accordi &amp;&amp; scale aiuta i chitarristi a trovare accordi &amp;&amp; scale in qualsiasi accordatura, anche nelle proprie.</translation>
    </message>
    <message>
        <source>It can also be used as a learning tool by guitarists of all abilities and musical interests.</source>
        <translation>È anche uno strumento di studio per chitarristi di ogni livello e genere.</translation>
    </message>
    <message>
        <source>Right on, man!</source>
        <translation>Ottimo!</translation>
    </message>
    <message>
        <source>Printer Password</source>
        <translation>Password della stampante</translation>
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
        <source>User name:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Chord or Scale Title</source>
        <translation>Titolo dell’accordo o della scala</translation>
    </message>
    <message>
        <source>Please enter a name for the printed document.</source>
        <translation>Inserire un titolo per il documento stampato.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a link in a shared folder made by another user is not followed</source>
        <translation>un collegamento in una cartella condivisa creato da un altro utente non viene seguito</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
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
        <translation>G diesis</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>A diesis</translation>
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
        <translation>C diesis</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>D diesis</translation>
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
        <translation>F diesis</translation>
    </message>
    <message>
        <source>A flat</source>
        <translation>A bemolle</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>D flat</source>
        <translation>D bemolle</translation>
    </message>
    <message>
        <source>E flat</source>
        <translation>E bemolle</translation>
    </message>
    <message>
        <source>G flat</source>
        <translation>G bemolle</translation>
    </message>
    <message>
        <source>C double flat</source>
        <translation>C doppio bemolle</translation>
    </message>
    <message>
        <source>C flat</source>
        <translation>C bemolle</translation>
    </message>
    <message>
        <source>C double sharp</source>
        <translation>C doppio diesis</translation>
    </message>
    <message>
        <source>D double flat</source>
        <translation>D doppio bemolle</translation>
    </message>
    <message>
        <source>D double sharp</source>
        <translation>D doppio diesis</translation>
    </message>
    <message>
        <source>E double flat</source>
        <translation>E doppio bemolle</translation>
    </message>
    <message>
        <source>E sharp</source>
        <translation>E diesis</translation>
    </message>
    <message>
        <source>E double sharp</source>
        <translation>E doppio diesis</translation>
    </message>
    <message>
        <source>F double flat</source>
        <translation>F doppio bemolle</translation>
    </message>
    <message>
        <source>F flat</source>
        <translation>F bemolle</translation>
    </message>
    <message>
        <source>F double sharp</source>
        <translation>F doppio diesis</translation>
    </message>
    <message>
        <source>G double flat</source>
        <translation>G doppio bemolle</translation>
    </message>
    <message>
        <source>G double sharp</source>
        <translation>G doppio diesis</translation>
    </message>
    <message>
        <source>A double flat</source>
        <translation>A doppio bemolle</translation>
    </message>
    <message>
        <source>A double sharp</source>
        <translation>A doppio diesis</translation>
    </message>
    <message>
        <source>H double flat</source>
        <translation>H doppio bemolle</translation>
    </message>
    <message>
        <source>H sharp</source>
        <translation>H diesis</translation>
    </message>
    <message>
        <source>H double sharp</source>
        <translation>H doppio diesis</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Guitar</source>
        <translation>Chitarra</translation>
    </message>
    <message>
        <source>Seven-String Guitar</source>
        <translation>Chitarra a sette corde</translation>
    </message>
    <message>
        <source>Eight-String Guitar</source>
        <translation>Chitarra a otto corde</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Five-String Bass</source>
        <translation>Basso a cinque corde</translation>
    </message>
    <message>
        <source>Six-String Bass</source>
        <translation>Basso a sei corde</translation>
    </message>
    <message>
        <source>Ukulele</source>
        <translation>Ukulele</translation>
    </message>
    <message>
        <source>Low-G Ukulele</source>
        <translation>Ukulele con sol basso</translation>
    </message>
    <message>
        <source>Baritone Ukulele</source>
        <translation>Ukulele baritono</translation>
    </message>
    <message>
        <source>Mandolin</source>
        <translation>Mandolino</translation>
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
        <translation>G diesis</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>A diesis</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C sharp</source>
        <translation>C diesis</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>D diesis</translation>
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
        <translation>F diesis</translation>
    </message>
    <message>
        <source>A flat</source>
        <translation>A bemolle</translation>
    </message>
    <message>
        <source>B flat</source>
        <translation>B bemolle</translation>
    </message>
    <message>
        <source>D flat</source>
        <translation>D bemolle</translation>
    </message>
    <message>
        <source>E flat</source>
        <translation>E bemolle</translation>
    </message>
    <message>
        <source>G flat</source>
        <translation>G bemolle</translation>
    </message>
    <message>
        <source>C double flat</source>
        <translation>C doppio bemolle</translation>
    </message>
    <message>
        <source>C flat</source>
        <translation>C bemolle</translation>
    </message>
    <message>
        <source>C double sharp</source>
        <translation>C doppio diesis</translation>
    </message>
    <message>
        <source>D double flat</source>
        <translation>D doppio bemolle</translation>
    </message>
    <message>
        <source>D double sharp</source>
        <translation>D doppio diesis</translation>
    </message>
    <message>
        <source>E double flat</source>
        <translation>E doppio bemolle</translation>
    </message>
    <message>
        <source>E sharp</source>
        <translation>E diesis</translation>
    </message>
    <message>
        <source>E double sharp</source>
        <translation>E doppio diesis</translation>
    </message>
    <message>
        <source>F double flat</source>
        <translation>F doppio bemolle</translation>
    </message>
    <message>
        <source>F flat</source>
        <translation>F bemolle</translation>
    </message>
    <message>
        <source>F double sharp</source>
        <translation>F doppio diesis</translation>
    </message>
    <message>
        <source>G double flat</source>
        <translation>G doppio bemolle</translation>
    </message>
    <message>
        <source>G double sharp</source>
        <translation>G doppio diesis</translation>
    </message>
    <message>
        <source>A double flat</source>
        <translation>A doppio bemolle</translation>
    </message>
    <message>
        <source>A double sharp</source>
        <translation>A doppio diesis</translation>
    </message>
    <message>
        <source>B double flat</source>
        <translation>B doppio bemolle</translation>
    </message>
    <message>
        <source>B sharp</source>
        <translation>B diesis</translation>
    </message>
    <message>
        <source>B double sharp</source>
        <translation>B doppio diesis</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Key: </source>
        <translation>Tonalità: </translation>
    </message>
    <message>
        <source>Tuning: </source>
        <translation>Accordatura: </translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>%1, capo %2</source>
        <translation>%1, capotasto %2</translation>
    </message>
</context>
<context>
    <name>Positions</name>
    <message>
        <source>%1 shape, frets %2</source>
        <translation>Forma di %1, tasti %2</translation>
    </message>
    <message>
        <source>Box %1, frets %2</source>
        <translation>Box %1, tasti %2</translation>
    </message>
    <message>
        <source>Position %1, frets %2</source>
        <translation>Posizione %1, tasti %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>The CAGED positions are drawn for the major scale and its modes.</source>
        <translation>Le posizioni CAGED si disegnano per la scala maggiore e i suoi modi.</translation>
    </message>
    <message>
        <source>The pentatonic boxes are drawn for the major and the minor pentatonic.</source>
        <translation>I box pentatonici si disegnano per la pentatonica maggiore e la minore.</translation>
    </message>
    <message>
        <source>Three notes a string are drawn for scales of seven notes.</source>
        <translation>Le tre note per corda si disegnano per scale di sette note.</translation>
    </message>
    <message>
        <source>The CAGED positions are drawn in standard tuning.</source>
        <translation>Le posizioni CAGED si disegnano in accordatura standard.</translation>
    </message>
    <message>
        <source>In this tuning the positions run wider than a hand or off the neck.</source>
        <translation>In questa accordatura le posizioni vanno oltre una mano o fuori dal manico.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Can not set up default printer.</source>
        <translation>Impossibile configurare la stampante predefinita.</translation>
    </message>
    <message>
        <source>Failed to print.  Make sure the printer is on and has paper.</source>
        <translation>Stampa non riuscita. Controllare che la stampante sia accesa e abbia carta.</translation>
    </message>
    <message>
        <source>Failed to set up the printer font.</source>
        <translation>Impossibile configurare il carattere della stampante.</translation>
    </message>
    <message>
        <source>The print service did not answer in time.</source>
        <translation>Il servizio di stampa non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The printer asks for a password that was not given.</source>
        <translation>La stampante chiede una password che non è stata data.</translation>
    </message>
    <message>
        <source>The printer refused the password.</source>
        <translation>La stampante ha rifiutato la password.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Il servizio di stampa non è raggiungibile.</translation>
    </message>
    <message>
        <source>The print service gave no reason.</source>
        <translation>Il servizio di stampa non ha indicato alcun motivo.</translation>
    </message>
    <message>
        <source>The print service&apos;s library cannot be loaded.</source>
        <translation>Impossibile caricare la libreria del servizio di stampa.</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>Non c’è una stampante predefinita.</translation>
    </message>
    <message>
        <source>The printer page must be at least %1 x %2.</source>
        <translation>La pagina della stampante deve misurare almeno %1 x %2 pollici.</translation>
    </message>
</context>
<context>
    <name>Scales</name>
    <message>
        <source>Ionian Mode (Major)</source>
        <translation>Modo ionico (maggiore)</translation>
    </message>
    <message>
        <source>Dorian Mode</source>
        <translation>Modo dorico</translation>
    </message>
    <message>
        <source>Phrygian Mode</source>
        <translation>Modo frigio</translation>
    </message>
    <message>
        <source>Lydian Mode</source>
        <translation>Modo lidio</translation>
    </message>
    <message>
        <source>Mixolydian Mode</source>
        <translation>Modo misolidio</translation>
    </message>
    <message>
        <source>Aeolian Mode (Natural Minor)</source>
        <translation>Modo eolio (minore naturale)</translation>
    </message>
    <message>
        <source>Locrian Mode</source>
        <translation>Modo locrio</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation>Pentatonica maggiore</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Pentatonica minore</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>Blues</translation>
    </message>
    <message>
        <source>Harmonic Minor</source>
        <translation>Minore armonica</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Minore melodica</translation>
    </message>
    <message>
        <source>Whole-Half Diminished</source>
        <translation>Diminuita tono-semitono</translation>
    </message>
    <message>
        <source>Half-Whole Diminished</source>
        <translation>Diminuita semitono-tono</translation>
    </message>
    <message>
        <source>Diminshed Whole Tone</source>
        <translation>Alterata</translation>
    </message>
    <message>
        <source>Whole Tone</source>
        <translation>Esatonale</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Chords</source>
        <translation>Accordi</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Scale</translation>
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
        <translation>Sol diesis</translation>
    </message>
    <message>
        <source>La</source>
        <translation>La</translation>
    </message>
    <message>
        <source>La sharp</source>
        <translation>La diesis</translation>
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
        <translation>Do diesis</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Re sharp</source>
        <translation>Re diesis</translation>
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
        <translation>Fa diesis</translation>
    </message>
    <message>
        <source>La flat</source>
        <translation>La bemolle</translation>
    </message>
    <message>
        <source>Si flat</source>
        <translation>Si bemolle</translation>
    </message>
    <message>
        <source>Re flat</source>
        <translation>Re bemolle</translation>
    </message>
    <message>
        <source>Mi flat</source>
        <translation>Mi bemolle</translation>
    </message>
    <message>
        <source>Sol flat</source>
        <translation>Sol bemolle</translation>
    </message>
    <message>
        <source>Do double flat</source>
        <translation>Do doppio bemolle</translation>
    </message>
    <message>
        <source>Do flat</source>
        <translation>Do bemolle</translation>
    </message>
    <message>
        <source>Do double sharp</source>
        <translation>Do doppio diesis</translation>
    </message>
    <message>
        <source>Re double flat</source>
        <translation>Re doppio bemolle</translation>
    </message>
    <message>
        <source>Re double sharp</source>
        <translation>Re doppio diesis</translation>
    </message>
    <message>
        <source>Mi double flat</source>
        <translation>Mi doppio bemolle</translation>
    </message>
    <message>
        <source>Mi sharp</source>
        <translation>Mi diesis</translation>
    </message>
    <message>
        <source>Mi double sharp</source>
        <translation>Mi doppio diesis</translation>
    </message>
    <message>
        <source>Fa double flat</source>
        <translation>Fa doppio bemolle</translation>
    </message>
    <message>
        <source>Fa flat</source>
        <translation>Fa bemolle</translation>
    </message>
    <message>
        <source>Fa double sharp</source>
        <translation>Fa doppio diesis</translation>
    </message>
    <message>
        <source>Sol double flat</source>
        <translation>Sol doppio bemolle</translation>
    </message>
    <message>
        <source>Sol double sharp</source>
        <translation>Sol doppio diesis</translation>
    </message>
    <message>
        <source>La double flat</source>
        <translation>La doppio bemolle</translation>
    </message>
    <message>
        <source>La double sharp</source>
        <translation>La doppio diesis</translation>
    </message>
    <message>
        <source>Si double flat</source>
        <translation>Si doppio bemolle</translation>
    </message>
    <message>
        <source>Si sharp</source>
        <translation>Si diesis</translation>
    </message>
    <message>
        <source>Si double sharp</source>
        <translation>Si doppio diesis</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>no note</source>
        <translation>nessuna nota</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>no notes</source>
        <translation>nessuna nota</translation>
    </message>
    <message>
        <source>%1, included</source>
        <translation>%1, inclusa</translation>
    </message>
    <message>
        <source>%1, left out</source>
        <translation>%1, esclusa</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Corda %1</translation>
    </message>
    <message>
        <source>String %1, %2</source>
        <translation>Corda %1, %2</translation>
    </message>
    <message>
        <source>Fret %1</source>
        <translation>Tasto %1</translation>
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
        <translation>%1 al tasto %2</translation>
    </message>
</context>
<context>
    <name>Text sheet</name>
    <message>
        <source>Fret</source>
        <translation>Tasto</translation>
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
        <translation>Mezzo tono sotto</translation>
    </message>
    <message>
        <source>Whole Step Down</source>
        <translation>Un tono sotto</translation>
    </message>
    <message>
        <source>Drop C</source>
        <translation>Drop C</translation>
    </message>
    <message>
        <source>Drop B</source>
        <translation>Drop B</translation>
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
        <translation>Do acuto</translation>
    </message>
    <message>
        <source>D Tuning</source>
        <translation>Accordatura in re</translation>
    </message>
    <message>
        <source>Double C</source>
        <translation>Double C</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CFinderDlg</name>
    <message>
        <source>Sent to the printer: %1</source>
        <translation>Envoyé à l’imprimante : %1</translation>
    </message>
    <message>
        <source>Included notes</source>
        <translation>Notes incluses</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>%1, not the tuning shown</source>
        <translation>%1, pas l’accordage affiché</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>The print service refused the password. Please try again.</source>
        <translation>Le service d’impression a refusé le mot de passe. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The print service asks for a password.</source>
        <translation>Le service d’impression demande un mot de passe.</translation>
    </message>
    <message>
        <source>Printer &quot;%1&quot; refused the password. Please try again.</source>
        <translation>L’imprimante « %1 » a refusé le mot de passe. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Printer &quot;%1&quot; asks for a password.</source>
        <translation>L’imprimante « %1 » demande un mot de passe.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Fret chart</source>
        <translation>Diagramme du manche</translation>
    </message>
    <message>
        <source>String %1, fret %2</source>
        <translation>Corde %1, case %2</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Accordage</translation>
    </message>
    <message>
        <source>String %1 open note</source>
        <translation>Note à vide de la corde %1</translation>
    </message>
    <message>
        <source>%1 strings by %2 frets; the arrows move, Ctrl+L says the string, Ctrl+Shift+L the fret, Ctrl+1 to Ctrl+6 a string by its number</source>
        <translation>%1 cordes sur %2 cases ; les flèches déplacent, Ctrl+L dit la corde, Ctrl+Maj+L la case, Ctrl+1 à Ctrl+6 une corde par son numéro</translation>
    </message>
    <message>
        <source>string 1, the last string</source>
        <translation>corde 1, la dernière corde</translation>
    </message>
    <message>
        <source>string %1, the first string</source>
        <translation>corde %1, la première corde</translation>
    </message>
    <message>
        <source>fret 0, the first fret</source>
        <translation>case 0, la première case</translation>
    </message>
    <message>
        <source>fret %1, the last fret</source>
        <translation>case %1, la dernière case</translation>
    </message>
</context>
<context>
    <name>Chord boxes</name>
    <message>
        <source>%1 of %2 shapes, easiest first</source>
        <translation>%1 doigtés sur %2, les plus faciles d’abord</translation>
    </message>
    <message>
        <source>open position</source>
        <translation>position ouverte</translation>
    </message>
    <message>
        <source>at fret %1</source>
        <translation>à la case %1</translation>
    </message>
    <message>
        <source>barre from string %1 to string %2</source>
        <translation>barré de la corde %1 à la corde %2</translation>
    </message>
    <message>
        <source>string %1 muted</source>
        <translation>corde %1 étouffée</translation>
    </message>
    <message>
        <source>string %1 open</source>
        <translation>corde %1 à vide</translation>
    </message>
    <message>
        <source>string %1 fret %2 finger %3</source>
        <translation>corde %1 case %2 doigt %3</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
    </message>
    <message>
        <source>%1 chords</source>
        <translation>%1 accords</translation>
    </message>
    <message>
        <source>Capo %1</source>
        <translation>Capodastre %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, sounding %2</source>
        <translation>%1, sonnant %2</translation>
    </message>
</context>
<context>
    <name>Chords</name>
    <message>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <source>Major 6th</source>
        <translation>Majeur 6</translation>
    </message>
    <message>
        <source>Major 7th</source>
        <translation>Majeur 7</translation>
    </message>
    <message>
        <source>Dominant 7th</source>
        <translation>Septième de dominante</translation>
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
        <translation>Mineur</translation>
    </message>
    <message>
        <source>Minor 6th</source>
        <translation>Mineur 6</translation>
    </message>
    <message>
        <source>Minor 7th</source>
        <translation>Mineur 7</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Augmenté</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminué</translation>
    </message>
    <message>
        <source>Diminished 7th</source>
        <translation>Septième diminuée</translation>
    </message>
    <message>
        <source>Half Diminished 7th</source>
        <translation>Demi-diminué</translation>
    </message>
    <message>
        <source>Power Chord</source>
        <translation>Power chord (quinte)</translation>
    </message>
    <message>
        <source>Major 6th Add 9th</source>
        <translation>Majeur 6/9</translation>
    </message>
    <message>
        <source>Major Add 9th</source>
        <translation>Majeur add9</translation>
    </message>
    <message>
        <source>Minor Add 9th</source>
        <translation>Mineur add9</translation>
    </message>
    <message>
        <source>Dominant 9th</source>
        <translation>Neuvième de dominante</translation>
    </message>
    <message>
        <source>Minor 9th</source>
        <translation>Mineur 9</translation>
    </message>
    <message>
        <source>Major 9th</source>
        <translation>Majeur 9</translation>
    </message>
    <message>
        <source>Dominant 7th Suspended 4th</source>
        <translation>Septième de dominante sus4</translation>
    </message>
    <message>
        <source>Dominant 7th Flat 9th</source>
        <translation>Septième de dominante neuvième mineure</translation>
    </message>
    <message>
        <source>Dominant 7th Sharp 9th</source>
        <translation>Septième de dominante neuvième augmentée</translation>
    </message>
    <message>
        <source>Dominant 7th Flat 5th</source>
        <translation>Septième de dominante quinte diminuée</translation>
    </message>
    <message>
        <source>Augmented 7th</source>
        <translation>Septième augmentée</translation>
    </message>
    <message>
        <source>Dominant 11th</source>
        <translation>Onzième de dominante</translation>
    </message>
    <message>
        <source>Minor 11th</source>
        <translation>Mineur 11</translation>
    </message>
    <message>
        <source>Dominant 13th</source>
        <translation>Treizième de dominante</translation>
    </message>
    <message>
        <source>Minor Major 7th</source>
        <translation>Mineur majeur 7</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Writes the printed page to FILE (.pdf, .png or .svg), a book of pages to a .pdf, or a text sheet (.txt).</source>
        <translation>Écrit la page imprimée dans FILE (.pdf, .png ou .svg), un livre de pages dans un .pdf, ou une feuille texte (.txt).</translation>
    </message>
    <message>
        <source>Prints the page on the default printer.</source>
        <translation>Imprime la page sur l’imprimante par défaut.</translation>
    </message>
    <message>
        <source>Paper of an export: letter or a4 (default: the locale&apos;s).</source>
        <translation>Papier d’un export : letter ou a4 (par défaut : celui de la région).</translation>
    </message>
    <message>
        <source>The key (default G), or all: a page for each.</source>
        <translation>La tonalité (G par défaut), ou all : une page pour chacune.</translation>
    </message>
    <message>
        <source>A chord by name or symbol (default Major; Am7 sets the key too), or all: a page for each.</source>
        <translation>Un accord par son nom ou son symbole (Majeur par défaut ; Am7 fixe aussi la tonalité), ou all : une page pour chacun.</translation>
    </message>
    <message>
        <source>A scale by name, or all: a page for each.</source>
        <translation>Une gamme par son nom, ou all : une page pour chacune.</translation>
    </message>
    <message>
        <source>Includes a note besides the chord&apos;s or scale&apos;s (repeatable).</source>
        <translation>Ajoute une note à celles de l’accord ou de la gamme (répétable).</translation>
    </message>
    <message>
        <source>Leaves a note out, the root too (repeatable).</source>
        <translation>Retire une note, la fondamentale aussi (répétable).</translation>
    </message>
    <message>
        <source>Shows degrees above the key instead of note names.</source>
        <translation>Affiche les degrés au-dessus de la tonalité au lieu des noms de notes.</translation>
    </message>
    <message>
        <source>Spells note names with flats (Bb, not A#) on the page and in --list keys.</source>
        <translation>Écrit les noms de notes avec des bémols (Bb, pas A#) sur la page et dans --list keys.</translation>
    </message>
    <message>
        <source>With --list keys: names safe in file names (As, not A#).</source>
        <translation>Avec --list keys : des noms sûrs dans les noms de fichiers (As, pas A#).</translation>
    </message>
    <message>
        <source>Writes and reads notes as letters (default), german (H, and B for B flat) or solfege (Do Re Mi).</source>
        <translation>Écrit et lit les notes en letters (par défaut), german (H, et B pour si bémol) ou solfege (Do Ré Mi).</translation>
    </message>
    <message>
        <source>Mirrors the chart: the highest string leftmost.</source>
        <translation>Met le diagramme en miroir : la corde la plus aiguë à gauche.</translation>
    </message>
    <message>
        <source>The frets on the page, from A to B, 0 &lt;= A &lt; B &lt;= 24 (default 0-14).</source>
        <translation>Les cases de la page, de A à B, 0 &lt;= A &lt; B &lt;= 24 (0-14 par défaut).</translation>
    </message>
    <message>
        <source>Adds the notes and degrees, the string names and the position dots, and boxes the root.</source>
        <translation>Ajoute les notes et les degrés, les noms des cordes et les repères de position, et encadre la fondamentale.</translation>
    </message>
    <message>
        <source>%1; see velvorn --help</source>
        <translation>%1 ; voir velvorn --help</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;; see velvorn --help</source>
        <translation>« %1 » inattendu ; voir velvorn --help</translation>
    </message>
    <message>
        <source>unknown note names &quot;%1&quot;; %2</source>
        <translation>noms de notes « %1 » inconnus ; %2</translation>
    </message>
    <message>
        <source>the note names are: letters, german, solfege</source>
        <translation>les noms de notes sont : letters, german, solfege</translation>
    </message>
    <message>
        <source>no notes</source>
        <translation>aucune note</translation>
    </message>
    <message>
        <source>one note</source>
        <translation>une note</translation>
    </message>
    <message>
        <source>two notes</source>
        <translation>deux notes</translation>
    </message>
    <message>
        <source>three notes</source>
        <translation>trois notes</translation>
    </message>
    <message>
        <source>four notes</source>
        <translation>quatre notes</translation>
    </message>
    <message>
        <source>five notes</source>
        <translation>cinq notes</translation>
    </message>
    <message>
        <source>six notes</source>
        <translation>six notes</translation>
    </message>
    <message>
        <source>seven notes</source>
        <translation>sept notes</translation>
    </message>
    <message>
        <source>eight notes</source>
        <translation>huit notes</translation>
    </message>
    <message>
        <source>nine notes</source>
        <translation>neuf notes</translation>
    </message>
    <message>
        <source>ten notes</source>
        <translation>dix notes</translation>
    </message>
    <message>
        <source>eleven notes</source>
        <translation>onze notes</translation>
    </message>
    <message>
        <source>twelve notes</source>
        <translation>douze notes</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 notes</translation>
    </message>
    <message>
        <source>not read as notes</source>
        <translation>non lu comme des notes</translation>
    </message>
    <message>
        <source>read as %1: %2</source>
        <translation>lu comme %1 : %2</translation>
    </message>
    <message>
        <source>%1 and then something that is not a note</source>
        <translation>%1 puis quelque chose qui n’est pas une note</translation>
    </message>
    <message>
        <source>a note is one of %1, or a flat such as %2</source>
        <translation>une note est l’une de %1, ou un bémol comme %2</translation>
    </message>
    <message>
        <source>the scale &quot;%1&quot; could be %2; give the whole name</source>
        <translation>la gamme « %1 » peut être %2 ; donnez le nom entier</translation>
    </message>
    <message>
        <source>the chord &quot;%1&quot; could be %2; give the whole name</source>
        <translation>l’accord « %1 » peut être %2 ; donnez le nom entier</translation>
    </message>
    <message>
        <source>unknown scale &quot;%1&quot;; %2</source>
        <translation>gamme « %1 » inconnue ; %2</translation>
    </message>
    <message>
        <source>unknown chord &quot;%1&quot;; %2</source>
        <translation>accord « %1 » inconnu ; %2</translation>
    </message>
    <message>
        <source>the scales are: %1; or all (--list scales gives their short names)</source>
        <translation>les gammes sont : %1 ; ou all (--list scales donne leurs noms courts)</translation>
    </message>
    <message>
        <source>the chords are: %1; or all (--list chords gives their short names)</source>
        <translation>les accords sont : %1 ; ou all (--list chords donne leurs noms courts)</translation>
    </message>
    <message>
        <source>&quot;D A D G A D&quot; or &quot;DADGAD&quot;</source>
        <translation>« D A D G A D » ou « DADGAD »</translation>
    </message>
    <message>
        <source>unknown tuning &quot;%1&quot; (%2); the tunings are: %3; or six notes, low string first, such as %4</source>
        <translation>accordage « %1 » inconnu (%2) ; les accordages sont : %3 ; ou six notes, corde grave d’abord, comme %4</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; %2</source>
        <translation>tonalité « %1 » inconnue ; %2</translation>
    </message>
    <message>
        <source>give --chord or --scale, not both</source>
        <translation>donnez --chord ou --scale, pas les deux</translation>
    </message>
    <message>
        <source>--chord &quot;%1&quot; names its root, which --key &quot;%2&quot; contradicts; give one of them</source>
        <translation>--chord « %1 » nomme sa fondamentale, que --key « %2 » contredit ; donnez l’un des deux</translation>
    </message>
    <message>
        <source>unknown note &quot;%1&quot;; %2</source>
        <translation>note « %1 » inconnue ; %2</translation>
    </message>
    <message>
        <source>unknown fret range &quot;%1&quot;; %2</source>
        <translation>plage de cases « %1 » inconnue ; %2</translation>
    </message>
    <message>
        <source>give the first and the last fret as A-B, 0 &lt;= A &lt; B &lt;= 24, such as 0-24 or 5-12</source>
        <translation>donnez la première et la dernière case sous la forme A-B, 0 &lt;= A &lt; B &lt;= 24, comme 0-24 ou 5-12</translation>
    </message>
    <message>
        <source>the title is empty; a printed page needs one</source>
        <translation>le titre est vide ; une page imprimée en a besoin</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;; %2</source>
        <translation>papier « %1 » inconnu ; %2</translation>
    </message>
    <message>
        <source>the papers are: letter, a4</source>
        <translation>les papiers sont : letter, a4</translation>
    </message>
    <message>
        <source>cannot export to &quot;%1&quot;: the file name must end in .pdf, .png, .svg or .txt</source>
        <translation>impossible d’exporter vers « %1 » : le nom du fichier doit finir par .pdf, .png, .svg ou .txt</translation>
    </message>
    <message>
        <source>cannot export a book to &quot;%1&quot;: a PNG holds one page; give a .pdf file</source>
        <translation>impossible d’exporter un livre vers « %1 » : un PNG contient une page ; donnez un fichier .pdf</translation>
    </message>
    <message>
        <source>cannot export a book to &quot;%1&quot;: an SVG holds one page; give a .pdf file</source>
        <translation>impossible d’exporter un livre vers « %1 » : un SVG contient une page ; donnez un fichier .pdf</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>cannot draw the page for &quot;%1&quot;</source>
        <translation>impossible de dessiner la page pour « %1 »</translation>
    </message>
    <message>
        <source>%1 does not go with --list</source>
        <translation>%1 ne va pas avec --list</translation>
    </message>
    <message>
        <source>unknown list &quot;%1&quot;; %2</source>
        <translation>liste « %1 » inconnue ; %2</translation>
    </message>
    <message>
        <source>%1 goes with --list keys only</source>
        <translation>%1 ne va qu’avec --list keys</translation>
    </message>
    <message>
        <source>%1 goes with --export only; the printer prints on its own paper</source>
        <translation>%1 ne va qu’avec --export ; l’imprimante imprime sur son propre papier</translation>
    </message>
    <message>
        <source>%1 goes with a .pdf, .png or .svg export</source>
        <translation>%1 va avec un export .pdf, .png ou .svg</translation>
    </message>
    <message>
        <source>%1 goes with --export or --print; the window takes --tuning, --key, --chord, --scale, --include, --exclude, --numbers, --note-names and --left-handed</source>
        <translation>%1 va avec --export ou --print ; la fenêtre prend --tuning, --key, --chord, --scale, --include, --exclude, --numbers, --note-names et --left-handed</translation>
    </message>
    <message>
        <source>%1 goes with --export or --print; the window shows frets 0 to 14</source>
        <translation>%1 va avec --export ou --print ; la fenêtre montre les cases 0 à 14</translation>
    </message>
    <message>
        <source>--note-names solfege goes with --export or --print; the window&apos;s cells are too narrow for names such as Sol#</source>
        <translation>--note-names solfege va avec --export ou --print ; les cellules de la fenêtre sont trop étroites pour des noms comme Sol#</translation>
    </message>
    <message>
        <source>the window shows one key and one chord or scale; &quot;all&quot; makes a book with --export or --print</source>
        <translation>la fenêtre montre une tonalité et un accord ou une gamme ; « all » fait un livre avec --export ou --print</translation>
    </message>
    <message>
        <source>%1 is an option of the window, which does not open with --export, --print, --list, --help or --version; did you mean --title?</source>
        <translation>%1 est une option de la fenêtre, qui ne s’ouvre pas avec --export, --print, --list, --help ou --version ; vouliez-vous dire --title ?</translation>
    </message>
    <message>
        <source>%1 is an option of the window, which does not open with --export, --print, --list, --help or --version</source>
        <translation>%1 est une option de la fenêtre, qui ne s’ouvre pas avec --export, --print, --list, --help ou --version</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: not a regular file</source>
        <translation>%1 « %2 » : pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>interrupted when the page was already with the printer: it prints</source>
        <translation>interrompu alors que la page était déjà à l&apos;imprimante : elle s&apos;imprime</translation>
    </message>
    <message>
        <source>not enough memory to finish</source>
        <translation>pas assez de mémoire pour terminer</translation>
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
Sans --export, --print, --list, --name, --help ni --version, la fenêtre s’ouvre dans l’état
que donnent --tuning, --key, --chord ou --scale, --include, --exclude, --numbers,
--note-names (letters ou german) et --left-handed.
Un accord peut être un symbole avec sa fondamentale, qui fixe la tonalité : --chord Am7, --chord F#m7b5.
Comment tenir un accord : --list shapes --chord Am, --shapes avec --export, --name x02210.
Les options propres à Qt, comme -style NAME, -platform NAME, -reverse ou -session ID, vont à
la fenêtre.
</translation>
    </message>
    <message>
        <source>Draws the chord&apos;s shapes as chord boxes instead of the chart.</source>
        <translation>Dessine les doigtés de l’accord en diagrammes d’accord au lieu du tableau.</translation>
    </message>
    <message>
        <source>The frets a hand spans in a shape, 3 to 6 (default 4).</source>
        <translation>Les cases qu’une main couvre dans un doigté, de 3 à 6 (par défaut 4).</translation>
    </message>
    <message>
        <source>%1 takes one key and one chord or scale; &quot;all&quot; makes a book</source>
        <translation>%1 prend une tonalité et un accord ou une gamme ; « all » fait un livre</translation>
    </message>
    <message>
        <source>%1 has no shape a hand can hold in this tuning on frets %2 to %3 within a span of %4 frets</source>
        <translation>%1 n’a aucun doigté qu’une main puisse tenir dans cet accordage sur les cases %2 à %3 en couvrant %4 cases</translation>
    </message>
    <message>
        <source>unknown span &quot;%1&quot;; %2</source>
        <translation>écart « %1 » inconnu ; %2</translation>
    </message>
    <message>
        <source>give the frets a hand spans, from %1 to %2</source>
        <translation>donnez les cases qu’une main couvre, de %1 à %2</translation>
    </message>
    <message>
        <source>%1 does not go with --list shapes</source>
        <translation>%1 ne va pas avec --list shapes</translation>
    </message>
    <message>
        <source>%1 does not go with --name</source>
        <translation>%1 ne va pas avec --name</translation>
    </message>
    <message>
        <source>give a fret from 0 to 24 or x (muted) for each of the six strings, low string first, such as &quot;x 0 2 2 1 0&quot; or x02210</source>
        <translation>donnez une case de 0 à 24 ou x (étouffée) pour chacune des six cordes, corde grave d’abord, comme « x 0 2 2 1 0 » ou x02210</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; are not six; %2</source>
        <translation>les cases « %1 » ne sont pas six ; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; go above fret 24; %2</source>
        <translation>les cases « %1 » dépassent la case 24 ; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; hold something that is not a fret; %2</source>
        <translation>les cases « %1 » contiennent quelque chose qui n’est pas une case ; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; make no chord of the chord list</source>
        <translation>les cases « %1 » ne forment aucun accord de la liste des accords</translation>
    </message>
    <message>
        <source>%1 does not go with --list chords</source>
        <translation>%1 ne va pas avec --list chords</translation>
    </message>
    <message>
        <source>give one of --export, --print, --list and --name</source>
        <translation>donnez l’une des options --export, --print, --list et --name</translation>
    </message>
    <message>
        <source>%1 goes with --shapes and --list shapes</source>
        <translation>%1 va avec --shapes et --list shapes</translation>
    </message>
    <message>
        <source>%1 does not go with --shapes</source>
        <translation>%1 ne va pas avec --shapes</translation>
    </message>
    <message>
        <source>--chord &quot;%1&quot; is read as %2 %3, not as %4</source>
        <translation>--chord « %1 » est lu comme %2 %3, non comme %4</translation>
    </message>
    <message>
        <source>The page&apos;s title (default: the key and the chord&apos;s or scale&apos;s name, A Minor 7th); a book&apos;s document title.</source>
        <translation>Le titre de la page (par défaut : la tonalité et le nom de l’accord ou de la gamme, A Mineur 7) ; pour un livre, le titre du document.</translation>
    </message>
    <message>
        <source>The sheet&apos;s look: chart (default), the window&apos;s grid, or fretboard, the neck as a method book draws it.</source>
        <translation>L’aspect de la feuille : chart (par défaut), la grille de la fenêtre, ou fretboard, le manche tel qu’une méthode le dessine.</translation>
    </message>
    <message>
        <source>unknown look &quot;%1&quot;; %2</source>
        <translation>aspect « %1 » inconnu ; %2</translation>
    </message>
    <message>
        <source>the looks are: chart, fretboard</source>
        <translation>les aspects sont : chart, fretboard</translation>
    </message>
    <message>
        <source>Spells notes as the key, chord or scale writes them (key, the default: Bb D F Ab for Bb7), or with sharps or flats throughout.</source>
        <translation>Écrit les notes comme la tonalité, l’accord ou la gamme les écrit (key, par défaut : Bb D F Ab pour Bb7), ou partout avec des dièses ou des bémols.</translation>
    </message>
    <message>
        <source>--flats is --spelling flats; give one of them</source>
        <translation>--flats est --spelling flats ; donnez l’un des deux</translation>
    </message>
    <message>
        <source>unknown spelling &quot;%1&quot;; %2</source>
        <translation>écriture « %1 » inconnue ; %2</translation>
    </message>
    <message>
        <source>the spellings are: key, sharps, flats</source>
        <translation>les écritures sont : key, sharps, flats</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d’écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>the system refuses the program a thread to draw the picture</source>
        <translation>le système refuse au programme un fil d’exécution pour dessiner l’image</translation>
    </message>
    <message>
        <source>%1 is given %2 times; give it once</source>
        <translation>%1 est donné %2 fois ; donnez-le une seule fois</translation>
    </message>
    <message>
        <source>%1 goes with --list shapes only</source>
        <translation>%1 ne va qu’avec --list shapes</translation>
    </message>
    <message>
        <source>With --list shapes: each shape in words, as its chord box is read aloud.</source>
        <translation>Avec --list shapes : chaque forme en mots, comme son diagramme est lu à voix haute.</translation>
    </message>
    <message>
        <source>--chord &quot;%1&quot; goes with --export, --print, --list and --name; the window&apos;s chord list has the chords of --list chords up to Half Diminished 7th, each on its root</source>
        <translation>--chord « %1 » va avec --export, --print, --list et --name ; la liste des accords de la fenêtre a les accords de --list chords jusqu’à Demi-diminué, chacun sur sa fondamentale</translation>
    </message>
    <message>
        <source>Besides the window&apos;s 13 chords, sheets, books and lists take the chords guitarists write: C5, C6/9, Cadd9, Cmadd9, C9, Cm9, Cmaj9, C7sus4, C7b9, C7#9, C7b5, C7#5, C11, Cm11, C13, Cm(maj7), and any chord over another bass: C/E, D/F#, Am/G. Shapes come as a teacher shows them, the open shape first, then the barres, each followed by its variants, indented. The chords of a key in Roman numerals: --list chords --scale major --key C (I C, ii Dm, ... V7 G7).</source>
        <translation>Outre les 13 accords de la fenêtre, les feuilles, les livres et les listes prennent les accords que les guitaristes écrivent : C5, C6/9, Cadd9, Cmadd9, C9, Cm9, Cmaj9, C7sus4, C7b9, C7#9, C7b5, C7#5, C11, Cm11, C13, Cm(maj7), et tout accord sur une autre basse : C/E, D/F#, Am/G. Les formes viennent comme un professeur les montre, la forme ouverte d’abord, puis les barrés, chacune suivie de ses variantes, en retrait. Les accords d’une tonalité en chiffres romains : --list chords --scale major --key C (I C, ii Dm, ... V7 G7).</translation>
    </message>
    <message>
        <source>A song on one page: --chords &quot;Am F C G&quot; draws a box a chord, each the first shape a teacher shows; --song song.cho reads a ChordPro file (its title, artist, key, capo, {define} shapes and the chords in brackets). With --capo 3 each box is the shape played above the capo, named with the chord that sounds: C (Eb). Example: velvorn --export song.pdf --song song.cho --transpose -2.</source>
        <translation>Une chanson sur une page : --chords « Am F C G » dessine une grille par accord, chacune la première forme qu’un professeur montre ; --song chanson.cho lit un fichier ChordPro (son titre, son artiste, sa tonalité, son capodastre, ses formes {define} et les accords entre crochets). Avec --capo 3, chaque grille est la forme jouée au-dessus du capodastre, nommée avec l’accord qui sonne : C (Eb). Exemple : velvorn --export chanson.pdf --song chanson.cho --transpose -2.</translation>
    </message>
    <message>
        <source>A song&apos;s chords as boxes, in the order given, each drawn once: &quot;Am F C G&quot;, a shape after a colon (&quot;F:xx3211&quot;).</source>
        <translation>Les accords d’une chanson en grilles, dans l’ordre donné, chacun une fois : « Am F C G », une forme après deux-points (« F:xx3211 »).</translation>
    </message>
    <message>
        <source>A song&apos;s chords as boxes, read from a ChordPro file: its title, artist, key, capo and {define} shapes.</source>
        <translation>Les accords d’une chanson en grilles, lus dans un fichier ChordPro : son titre, son artiste, sa tonalité, son capodastre et ses formes {define}.</translation>
    </message>
    <message>
        <source>With --chords and --capo: the chords given are the shapes played, not what sounds.</source>
        <translation>Avec --chords et --capo : les accords donnés sont les formes jouées, non ce qui sonne.</translation>
    </message>
    <message>
        <source>Moves a song&apos;s chords N semitones, -11 to 11, spelt in the new key.</source>
        <translation>Transpose les accords d’une chanson de N demi-tons, de -11 à 11, écrits dans la nouvelle tonalité.</translation>
    </message>
    <message>
        <source>%1 does not go with a song&apos;s chords</source>
        <translation>%1 ne va pas avec les accords d’une chanson</translation>
    </message>
    <message>
        <source>unknown chord &quot;%1&quot;; a chord is a root and a symbol, such as Am, F#m7b5 or D/F# (--list chords gives the symbols)</source>
        <translation>accord inconnu « %1 » ; un accord est une fondamentale et un symbole, comme Am, F#m7b5 ou D/F# (--list chords donne les symboles)</translation>
    </message>
    <message>
        <source>the shape &quot;%1&quot; is not six frets from 0 to 24, low string first, x for a muted string</source>
        <translation>la forme « %1 » n’est pas six cases de 0 à 24, corde grave d’abord, x pour une corde étouffée</translation>
    </message>
    <message>
        <source>the chord &quot;%1&quot; has no closing ]</source>
        <translation>l’accord « %1 » n’a pas de ] fermant</translation>
    </message>
    <message>
        <source>the capo &quot;%1&quot; is not a fret from 1 to 12</source>
        <translation>le capodastre « %1 » n’est pas une case de 1 à 12</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, the most a song file may be</source>
        <translation>%1 dépasse %2 Mio, le plus qu’un fichier de chanson puisse faire</translation>
    </message>
    <message>
        <source>the line is longer than %1 KiB, the most a song&apos;s line may be</source>
        <translation>la ligne dépasse %1 Kio, le plus qu’une ligne de chanson puisse faire</translation>
    </message>
    <message>
        <source>the line is not text (a NUL byte, or bytes that are not UTF-8)</source>
        <translation>la ligne n’est pas du texte (un octet NUL, ou des octets qui ne sont pas de l’UTF-8)</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2 : %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>cannot read the song &quot;%1&quot;: %2</source>
        <translation>impossible de lire la chanson « %1 » : %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number from %3 to %4</source>
        <translation>%1 « %2 » n’est pas un nombre de %3 à %4</translation>
    </message>
    <message>
        <source>give --chords or --song, not both</source>
        <translation>donnez --chords ou --song, pas les deux</translation>
    </message>
    <message>
        <source>--chords gives no chord; give them as &quot;Am F C G&quot;</source>
        <translation>--chords ne donne aucun accord ; donnez-les ainsi : « Am F C G »</translation>
    </message>
    <message>
        <source>%1 has no chord in square brackets, such as [Am]</source>
        <translation>%1 n’a aucun accord entre crochets, comme [Am]</translation>
    </message>
    <message>
        <source>%1 goes with --chords and --capo</source>
        <translation>%1 va avec --chords et --capo</translation>
    </message>
    <message>
        <source>%1 goes with --chords or --song</source>
        <translation>%1 va avec --chords ou --song</translation>
    </message>
    <message>
        <source>%1 goes with --chords, --song, or a chart&apos;s --export or --print</source>
        <translation>%1 va avec --chords, --song, ou l’--export ou l’--print d’un diagramme</translation>
    </message>
    <message>
        <source>%1 goes with --export, --print or --list shapes</source>
        <translation>%1 va avec --export, --print ou --list shapes</translation>
    </message>
    <message>
        <source>A capo at fret N, 1 to 12: a song&apos;s boxes show the shapes played above it, named with the chord that sounds; a chart counts its frets from it.</source>
        <translation>Un capodastre à la case N, de 1 à 12 : les grilles d’une chanson montrent les formes jouées au-dessus, nommées avec l’accord qui sonne ; un diagramme compte ses cases à partir de lui.</translation>
    </message>
    <message>
        <source>Draws the scale&apos;s positions, each a box of its own frets: caged (the five CAGED shapes of the major scale and its modes), boxes (a pentatonic&apos;s five boxes) or 3nps (seven positions of three notes a string).</source>
        <translation>Dessine les positions de la gamme, chacune sur ses propres cases : caged (les cinq formes CAGED de la gamme majeure et de ses modes), boxes (les cinq boîtes d’une pentatonique) ou 3nps (sept positions de trois notes par corde).</translation>
    </message>
    <message>
        <source>unknown positions &quot;%1&quot;; %2</source>
        <translation>positions « %1 » inconnues ; %2</translation>
    </message>
    <message>
        <source>the positions are: caged, boxes, 3nps</source>
        <translation>les positions sont : caged, boxes, 3nps</translation>
    </message>
    <message>
        <source>%1 does not go with --positions</source>
        <translation>%1 ne va pas avec --positions</translation>
    </message>
    <message>
        <source>--positions goes with --scale</source>
        <translation>--positions va avec --scale</translation>
    </message>
    <message>
        <source>--list positions goes with --positions</source>
        <translation>--list positions va avec --positions</translation>
    </message>
    <message>
        <source>%1 does not go with --list positions</source>
        <translation>%1 ne va pas avec --list positions</translation>
    </message>
    <message>
        <source>%1 goes with --export, --print or --list positions</source>
        <translation>%1 va avec --export, --print ou --list positions</translation>
    </message>
    <message>
        <source>%1 goes with --export, --print, --list and --name; the window is a six-string guitar</source>
        <translation>%1 va avec --export, --print, --list et --name ; la fenêtre est une guitare à six cordes</translation>
    </message>
    <message>
        <source>Prints the names of the instruments, tunings, chords, scales or keys; the chords of a key with --scale; the shapes of a chord, easiest first; or a scale&apos;s positions, with --positions.</source>
        <translation>Affiche les noms des instruments, accordages, accords, gammes ou tonalités ; avec --scale, les accords d&apos;une tonalité ; les formes d&apos;un accord, les plus faciles d&apos;abord ; ou, avec --positions, les positions d&apos;une gamme.</translation>
    </message>
    <message>
        <source>Names the chord that frets make, one a string, low string first: &quot;x 0 2 2 1 0&quot; or x02210.</source>
        <translation>Nomme l&apos;accord que font des cases, une par corde, corde grave d&apos;abord : « x 0 2 2 1 0 » ou x02210.</translation>
    </message>
    <message>
        <source>The instrument of the sheets (default guitar); --list instruments gives them all.</source>
        <translation>L&apos;instrument des feuilles (par défaut guitar) ; --list instruments les donne tous.</translation>
    </message>
    <message>
        <source>A tuning by name, or a note a string, low string first, each with its octave where it matters: &quot;G4 C4 E4 A4&quot;.</source>
        <translation>Un accordage par son nom, ou une note par corde, corde grave d&apos;abord, chacune avec son octave là où elle compte : « G4 C4 E4 A4 ».</translation>
    </message>
    <message>
        <source>unknown instrument &quot;%1&quot;; %2</source>
        <translation>instrument inconnu « %1 » ; %2</translation>
    </message>
    <message>
        <source>the instruments are: %1</source>
        <translation>les instruments sont : %1</translation>
    </message>
    <message>
        <source>the tuning &quot;%1&quot; has a note outside octaves %2 to %3 (C4 is middle C)</source>
        <translation>l&apos;accordage « %1 » a une note hors des octaves %2 à %3 (C4 est le do du milieu)</translation>
    </message>
    <message>
        <source>unknown tuning &quot;%1&quot; (%2); --instrument %3 has %4 strings, and its tunings are: %5; or %6, low string first, each with its octave where it matters, such as &quot;%7&quot;</source>
        <translation>accordage inconnu « %1 » (%2) ; --instrument %3 a %4 cordes, et ses accordages sont : %5 ; ou %6, corde grave d&apos;abord, chacune avec son octave là où elle compte, comme « %7 »</translation>
    </message>
    <message>
        <source>--instrument %1 plays single notes: chord shapes are drawn for the guitars, the ukuleles, the mandolin and the banjo</source>
        <translation>--instrument %1 joue des notes seules : les formes d&apos;accords sont dessinées pour les guitares, les ukulélés, la mandoline et le banjo</translation>
    </message>
    <message>
        <source>%1 on the neck leaves the short string of --instrument %2 alone; give its sheets without it</source>
        <translation>%1 sur le manche laisse libre la corde courte de --instrument %2 ; donnez ses feuilles sans lui</translation>
    </message>
    <message>
        <source>scale positions are drawn for strings that rise in pitch from the low string, without a short string: not for --instrument %1 in this tuning</source>
        <translation>les positions de gamme sont dessinées pour des cordes qui montent depuis la corde grave, sans corde courte : pas pour --instrument %1 dans cet accordage</translation>
    </message>
    <message>
        <source>give a fret from 0 to 24 or x (muted) for each of the %1 strings of --instrument %2, low string first</source>
        <translation>donnez une case de 0 à 24 ou x (étouffée) pour chacune des %1 cordes de --instrument %2, corde grave d&apos;abord</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; are not one a string; %2</source>
        <translation>les cases « %1 » ne sont pas une par corde ; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; stop a short string below its own nut; %2</source>
        <translation>les cases « %1 » appuient une corde courte sous son propre sillet ; %2</translation>
    </message>
    <message>
        <source>its open note is 0, its first fret the one above its nut</source>
        <translation>sa note à vide est 0, sa première case celle au-dessus de son sillet</translation>
    </message>
    <message>
        <source>%1 does not go with --list tunings</source>
        <translation>%1 ne va pas avec --list tunings</translation>
    </message>
    <message>
        <source>the lists are: instruments, tunings, chords, scales, keys, shapes, positions</source>
        <translation>les listes sont : instruments, tunings, chords, scales, keys, shapes, positions</translation>
    </message>
    <message>
        <source>A shape is listed as a fret a string from the low string (x for a muted string), two spaces, then the finger on each string (- for none): &quot;x 0 2 2 1 0  - - 2 3 1 -&quot;. --list shapes --words says each shape in words.</source>
        <translation>Une forme est listée par une case par corde depuis la corde grave (x pour une corde étouffée), deux espaces, puis le doigt sur chaque corde (- pour aucun) : « x 0 2 2 1 0  - - 2 3 1 - ». --list shapes --words dit chaque forme en mots.</translation>
    </message>
    <message>
        <source>--instrument draws the sheets, books and lists for guitar-7, guitar-8, bass, bass-5, bass-6, ukulele, ukulele-low-g, baritone-ukulele, mandolin or banjo (--list instruments gives their strings); --tuning then takes a note a string, with its octave where it matters: --instrument ukulele --tuning &quot;G3 C4 E4 A4&quot;.</source>
        <translation>--instrument dessine les feuilles, livres et listes pour guitar-7, guitar-8, bass, bass-5, bass-6, ukulele, ukulele-low-g, baritone-ukulele, mandolin ou banjo (--list instruments donne leurs cordes) ; --tuning prend alors une note par corde, avec son octave là où elle compte : --instrument ukulele --tuning « G3 C4 E4 A4 ».</translation>
    </message>
    <message>
        <source>the shape &quot;%1&quot; is not %2 frets from 0 to 24, one a string, low string first, x for a muted string</source>
        <translation>la forme « %1 » n&apos;est pas %2 cases de 0 à 24, une par corde, corde grave d&apos;abord, x pour une corde étouffée</translation>
    </message>
    <message>
        <source>%1 has a capo, which leaves the short string of --instrument %2 alone</source>
        <translation>%1 a un capodastre, qui laisse libre la corde courte de --instrument %2</translation>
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
        <translation>2 bémol</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>flat 3</source>
        <translation>3 bémol</translation>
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
        <translation>5 bémol</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>sharp 5</source>
        <translation>5 dièse</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>flat 7</source>
        <translation>7 bémol</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>double flat 1</source>
        <translation>1 double bémol</translation>
    </message>
    <message>
        <source>flat 1</source>
        <translation>1 bémol</translation>
    </message>
    <message>
        <source>sharp 1</source>
        <translation>1 dièse</translation>
    </message>
    <message>
        <source>double sharp 1</source>
        <translation>1 double dièse</translation>
    </message>
    <message>
        <source>double flat 2</source>
        <translation>2 double bémol</translation>
    </message>
    <message>
        <source>sharp 2</source>
        <translation>2 dièse</translation>
    </message>
    <message>
        <source>double sharp 2</source>
        <translation>2 double dièse</translation>
    </message>
    <message>
        <source>double flat 3</source>
        <translation>3 double bémol</translation>
    </message>
    <message>
        <source>sharp 3</source>
        <translation>3 dièse</translation>
    </message>
    <message>
        <source>double sharp 3</source>
        <translation>3 double dièse</translation>
    </message>
    <message>
        <source>double flat 4</source>
        <translation>4 double bémol</translation>
    </message>
    <message>
        <source>flat 4</source>
        <translation>4 bémol</translation>
    </message>
    <message>
        <source>sharp 4</source>
        <translation>4 dièse</translation>
    </message>
    <message>
        <source>double sharp 4</source>
        <translation>4 double dièse</translation>
    </message>
    <message>
        <source>double flat 5</source>
        <translation>5 double bémol</translation>
    </message>
    <message>
        <source>double sharp 5</source>
        <translation>5 double dièse</translation>
    </message>
    <message>
        <source>double flat 6</source>
        <translation>6 double bémol</translation>
    </message>
    <message>
        <source>flat 6</source>
        <translation>6 bémol</translation>
    </message>
    <message>
        <source>sharp 6</source>
        <translation>6 dièse</translation>
    </message>
    <message>
        <source>double sharp 6</source>
        <translation>6 double dièse</translation>
    </message>
    <message>
        <source>double flat 7</source>
        <translation>7 double bémol</translation>
    </message>
    <message>
        <source>sharp 7</source>
        <translation>7 dièse</translation>
    </message>
    <message>
        <source>double sharp 7</source>
        <translation>7 double dièse</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>String 6 open note</source>
        <translation>Corde 6 à vide</translation>
    </message>
    <message>
        <source>String 5 open note</source>
        <translation>Corde 5 à vide</translation>
    </message>
    <message>
        <source>String 4 open note</source>
        <translation>Corde 4 à vide</translation>
    </message>
    <message>
        <source>String 3 open note</source>
        <translation>Corde 3 à vide</translation>
    </message>
    <message>
        <source>String 2 open note</source>
        <translation>Corde 2 à vide</translation>
    </message>
    <message>
        <source>String 1 open note</source>
        <translation>Corde 1 à vide</translation>
    </message>
    <message>
        <source>Velvorn Chord &amp; Scale Finder</source>
        <translation>Velvorn : accords et gammes</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Plus d’infos</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Gammes</translation>
    </message>
    <message>
        <source>String 6 tuning</source>
        <translation>Accord de la corde 6</translation>
    </message>
    <message>
        <source>String 5 tuning</source>
        <translation>Accord de la corde 5</translation>
    </message>
    <message>
        <source>String 4 tuning</source>
        <translation>Accord de la corde 4</translation>
    </message>
    <message>
        <source>String 3 tuning</source>
        <translation>Accord de la corde 3</translation>
    </message>
    <message>
        <source>String 2 tuning</source>
        <translation>Accord de la corde 2</translation>
    </message>
    <message>
        <source>String 1 tuning</source>
        <translation>Accord de la corde 1</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Accord</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Common Tunings</source>
        <translation>Accordages courants</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Accord</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Gamme</translation>
    </message>
    <message>
        <source>Included Notes</source>
        <translation>Notes incluses</translation>
    </message>
    <message>
        <source>Tuning Keys</source>
        <translation>Mécaniques</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>About the Velvorn Chord &amp; Scale Finder</source>
        <translation>À propos de Velvorn : accords et gammes</translation>
    </message>
    <message>
        <source>A guitarist&apos;s hands on the strings</source>
        <translation>Les mains d’un guitariste sur les cordes</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Version 1</translation>
    </message>
    <message>
        <source>The Velvorn Chord &amp;&amp; Scale Finder is a utility to help guitarists find chords &amp;&amp; scales in any guitar tuning, even your own original tunings.</source>
        <translation>Velvorn : accords &amp;&amp; gammes aide les guitaristes à trouver accords &amp;&amp; gammes dans n’importe quel accordage, même le vôtre.</translation>
    </message>
    <message>
        <source>It can also be used as a learning tool by guitarists of all abilities and musical interests.</source>
        <translation>C’est aussi un outil d’apprentissage pour les guitaristes de tous niveaux et de tous styles.</translation>
    </message>
    <message>
        <source>Right on, man!</source>
        <translation>Super !</translation>
    </message>
    <message>
        <source>Printer Password</source>
        <translation>Mot de passe de l’imprimante</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Chord or Scale Title</source>
        <translation>Titre de l’accord ou de la gamme</translation>
    </message>
    <message>
        <source>Please enter a name for the printed document.</source>
        <translation>Saisissez un titre pour le document imprimé.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a link in a shared folder made by another user is not followed</source>
        <translation>un lien dans un dossier partagé créé par un autre utilisateur n’est pas suivi</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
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
        <translation>G dièse</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>A dièse</translation>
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
        <translation>C dièse</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>D dièse</translation>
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
        <translation>F dièse</translation>
    </message>
    <message>
        <source>A flat</source>
        <translation>A bémol</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>D flat</source>
        <translation>D bémol</translation>
    </message>
    <message>
        <source>E flat</source>
        <translation>E bémol</translation>
    </message>
    <message>
        <source>G flat</source>
        <translation>G bémol</translation>
    </message>
    <message>
        <source>C double flat</source>
        <translation>C double bémol</translation>
    </message>
    <message>
        <source>C flat</source>
        <translation>C bémol</translation>
    </message>
    <message>
        <source>C double sharp</source>
        <translation>C double dièse</translation>
    </message>
    <message>
        <source>D double flat</source>
        <translation>D double bémol</translation>
    </message>
    <message>
        <source>D double sharp</source>
        <translation>D double dièse</translation>
    </message>
    <message>
        <source>E double flat</source>
        <translation>E double bémol</translation>
    </message>
    <message>
        <source>E sharp</source>
        <translation>E dièse</translation>
    </message>
    <message>
        <source>E double sharp</source>
        <translation>E double dièse</translation>
    </message>
    <message>
        <source>F double flat</source>
        <translation>F double bémol</translation>
    </message>
    <message>
        <source>F flat</source>
        <translation>F bémol</translation>
    </message>
    <message>
        <source>F double sharp</source>
        <translation>F double dièse</translation>
    </message>
    <message>
        <source>G double flat</source>
        <translation>G double bémol</translation>
    </message>
    <message>
        <source>G double sharp</source>
        <translation>G double dièse</translation>
    </message>
    <message>
        <source>A double flat</source>
        <translation>A double bémol</translation>
    </message>
    <message>
        <source>A double sharp</source>
        <translation>A double dièse</translation>
    </message>
    <message>
        <source>H double flat</source>
        <translation>H double bémol</translation>
    </message>
    <message>
        <source>H sharp</source>
        <translation>H dièse</translation>
    </message>
    <message>
        <source>H double sharp</source>
        <translation>H double dièse</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
    <message>
        <source>Seven-String Guitar</source>
        <translation>Guitare à sept cordes</translation>
    </message>
    <message>
        <source>Eight-String Guitar</source>
        <translation>Guitare à huit cordes</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Five-String Bass</source>
        <translation>Basse à cinq cordes</translation>
    </message>
    <message>
        <source>Six-String Bass</source>
        <translation>Basse à six cordes</translation>
    </message>
    <message>
        <source>Ukulele</source>
        <translation>Ukulélé</translation>
    </message>
    <message>
        <source>Low-G Ukulele</source>
        <translation>Ukulélé à sol grave</translation>
    </message>
    <message>
        <source>Baritone Ukulele</source>
        <translation>Ukulélé baryton</translation>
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
        <translation>G dièse</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>A dièse</translation>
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
        <translation>C dièse</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>D dièse</translation>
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
        <translation>F dièse</translation>
    </message>
    <message>
        <source>A flat</source>
        <translation>A bémol</translation>
    </message>
    <message>
        <source>B flat</source>
        <translation>B bémol</translation>
    </message>
    <message>
        <source>D flat</source>
        <translation>D bémol</translation>
    </message>
    <message>
        <source>E flat</source>
        <translation>E bémol</translation>
    </message>
    <message>
        <source>G flat</source>
        <translation>G bémol</translation>
    </message>
    <message>
        <source>C double flat</source>
        <translation>C double bémol</translation>
    </message>
    <message>
        <source>C flat</source>
        <translation>C bémol</translation>
    </message>
    <message>
        <source>C double sharp</source>
        <translation>C double dièse</translation>
    </message>
    <message>
        <source>D double flat</source>
        <translation>D double bémol</translation>
    </message>
    <message>
        <source>D double sharp</source>
        <translation>D double dièse</translation>
    </message>
    <message>
        <source>E double flat</source>
        <translation>E double bémol</translation>
    </message>
    <message>
        <source>E sharp</source>
        <translation>E dièse</translation>
    </message>
    <message>
        <source>E double sharp</source>
        <translation>E double dièse</translation>
    </message>
    <message>
        <source>F double flat</source>
        <translation>F double bémol</translation>
    </message>
    <message>
        <source>F flat</source>
        <translation>F bémol</translation>
    </message>
    <message>
        <source>F double sharp</source>
        <translation>F double dièse</translation>
    </message>
    <message>
        <source>G double flat</source>
        <translation>G double bémol</translation>
    </message>
    <message>
        <source>G double sharp</source>
        <translation>G double dièse</translation>
    </message>
    <message>
        <source>A double flat</source>
        <translation>A double bémol</translation>
    </message>
    <message>
        <source>A double sharp</source>
        <translation>A double dièse</translation>
    </message>
    <message>
        <source>B double flat</source>
        <translation>B double bémol</translation>
    </message>
    <message>
        <source>B sharp</source>
        <translation>B dièse</translation>
    </message>
    <message>
        <source>B double sharp</source>
        <translation>B double dièse</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Key: </source>
        <translation>Tonalité : </translation>
    </message>
    <message>
        <source>Tuning: </source>
        <translation>Accordage : </translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>%1, capo %2</source>
        <translation>%1, capodastre %2</translation>
    </message>
</context>
<context>
    <name>Positions</name>
    <message>
        <source>%1 shape, frets %2</source>
        <translation>Forme de %1, cases %2</translation>
    </message>
    <message>
        <source>Box %1, frets %2</source>
        <translation>Boîte %1, cases %2</translation>
    </message>
    <message>
        <source>Position %1, frets %2</source>
        <translation>Position %1, cases %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>The CAGED positions are drawn for the major scale and its modes.</source>
        <translation>Les positions CAGED sont dessinées pour la gamme majeure et ses modes.</translation>
    </message>
    <message>
        <source>The pentatonic boxes are drawn for the major and the minor pentatonic.</source>
        <translation>Les boîtes pentatoniques sont dessinées pour la pentatonique majeure et la mineure.</translation>
    </message>
    <message>
        <source>Three notes a string are drawn for scales of seven notes.</source>
        <translation>Les trois notes par corde sont dessinées pour les gammes de sept notes.</translation>
    </message>
    <message>
        <source>The CAGED positions are drawn in standard tuning.</source>
        <translation>Les positions CAGED sont dessinées en accordage standard.</translation>
    </message>
    <message>
        <source>In this tuning the positions run wider than a hand or off the neck.</source>
        <translation>Dans cet accordage, les positions dépassent la main ou sortent du manche.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Can not set up default printer.</source>
        <translation>Impossible de configurer l’imprimante par défaut.</translation>
    </message>
    <message>
        <source>Failed to print.  Make sure the printer is on and has paper.</source>
        <translation>L’impression a échoué. Vérifiez que l’imprimante est allumée et a du papier.</translation>
    </message>
    <message>
        <source>Failed to set up the printer font.</source>
        <translation>Impossible de configurer la police de l’imprimante.</translation>
    </message>
    <message>
        <source>The print service did not answer in time.</source>
        <translation>Le service d’impression n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The printer asks for a password that was not given.</source>
        <translation>L’imprimante demande un mot de passe qui n’a pas été donné.</translation>
    </message>
    <message>
        <source>The printer refused the password.</source>
        <translation>L’imprimante a refusé le mot de passe.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Le service d’impression est injoignable.</translation>
    </message>
    <message>
        <source>The print service gave no reason.</source>
        <translation>Le service d’impression n’a donné aucune raison.</translation>
    </message>
    <message>
        <source>The print service&apos;s library cannot be loaded.</source>
        <translation>La bibliothèque du service d’impression ne peut pas être chargée.</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>Il n’y a pas d’imprimante par défaut.</translation>
    </message>
    <message>
        <source>The printer page must be at least %1 x %2.</source>
        <translation>La page de l’imprimante doit mesurer au moins %1 x %2 pouces.</translation>
    </message>
</context>
<context>
    <name>Scales</name>
    <message>
        <source>Ionian Mode (Major)</source>
        <translation>Mode ionien (majeur)</translation>
    </message>
    <message>
        <source>Dorian Mode</source>
        <translation>Mode dorien</translation>
    </message>
    <message>
        <source>Phrygian Mode</source>
        <translation>Mode phrygien</translation>
    </message>
    <message>
        <source>Lydian Mode</source>
        <translation>Mode lydien</translation>
    </message>
    <message>
        <source>Mixolydian Mode</source>
        <translation>Mode mixolydien</translation>
    </message>
    <message>
        <source>Aeolian Mode (Natural Minor)</source>
        <translation>Mode éolien (mineur naturel)</translation>
    </message>
    <message>
        <source>Locrian Mode</source>
        <translation>Mode locrien</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation>Pentatonique majeure</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Pentatonique mineure</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>Blues</translation>
    </message>
    <message>
        <source>Harmonic Minor</source>
        <translation>Mineur harmonique</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Mineur mélodique</translation>
    </message>
    <message>
        <source>Whole-Half Diminished</source>
        <translation>Diminuée ton-demi-ton</translation>
    </message>
    <message>
        <source>Half-Whole Diminished</source>
        <translation>Diminuée demi-ton-ton</translation>
    </message>
    <message>
        <source>Diminshed Whole Tone</source>
        <translation>Altérée</translation>
    </message>
    <message>
        <source>Whole Tone</source>
        <translation>Par tons</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Gammes</translation>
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
        <translation>Sol dièse</translation>
    </message>
    <message>
        <source>La</source>
        <translation>La</translation>
    </message>
    <message>
        <source>La sharp</source>
        <translation>La dièse</translation>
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
        <translation>Do dièse</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>Ré</translation>
    </message>
    <message>
        <source>Re sharp</source>
        <translation>Ré dièse</translation>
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
        <translation>Fa dièse</translation>
    </message>
    <message>
        <source>La flat</source>
        <translation>La bémol</translation>
    </message>
    <message>
        <source>Si flat</source>
        <translation>Si bémol</translation>
    </message>
    <message>
        <source>Re flat</source>
        <translation>Ré bémol</translation>
    </message>
    <message>
        <source>Mi flat</source>
        <translation>Mi bémol</translation>
    </message>
    <message>
        <source>Sol flat</source>
        <translation>Sol bémol</translation>
    </message>
    <message>
        <source>Do double flat</source>
        <translation>Do double bémol</translation>
    </message>
    <message>
        <source>Do flat</source>
        <translation>Do bémol</translation>
    </message>
    <message>
        <source>Do double sharp</source>
        <translation>Do double dièse</translation>
    </message>
    <message>
        <source>Re double flat</source>
        <translation>Ré double bémol</translation>
    </message>
    <message>
        <source>Re double sharp</source>
        <translation>Ré double dièse</translation>
    </message>
    <message>
        <source>Mi double flat</source>
        <translation>Mi double bémol</translation>
    </message>
    <message>
        <source>Mi sharp</source>
        <translation>Mi dièse</translation>
    </message>
    <message>
        <source>Mi double sharp</source>
        <translation>Mi double dièse</translation>
    </message>
    <message>
        <source>Fa double flat</source>
        <translation>Fa double bémol</translation>
    </message>
    <message>
        <source>Fa flat</source>
        <translation>Fa bémol</translation>
    </message>
    <message>
        <source>Fa double sharp</source>
        <translation>Fa double dièse</translation>
    </message>
    <message>
        <source>Sol double flat</source>
        <translation>Sol double bémol</translation>
    </message>
    <message>
        <source>Sol double sharp</source>
        <translation>Sol double dièse</translation>
    </message>
    <message>
        <source>La double flat</source>
        <translation>La double bémol</translation>
    </message>
    <message>
        <source>La double sharp</source>
        <translation>La double dièse</translation>
    </message>
    <message>
        <source>Si double flat</source>
        <translation>Si double bémol</translation>
    </message>
    <message>
        <source>Si sharp</source>
        <translation>Si dièse</translation>
    </message>
    <message>
        <source>Si double sharp</source>
        <translation>Si double dièse</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>no note</source>
        <translation>aucune note</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>no notes</source>
        <translation>aucune note</translation>
    </message>
    <message>
        <source>%1, included</source>
        <translation>%1, incluse</translation>
    </message>
    <message>
        <source>%1, left out</source>
        <translation>%1, exclue</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Corde %1</translation>
    </message>
    <message>
        <source>String %1, %2</source>
        <translation>Corde %1, %2</translation>
    </message>
    <message>
        <source>Fret %1</source>
        <translation>Case %1</translation>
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
        <translation>%1 à la case %2</translation>
    </message>
</context>
<context>
    <name>Text sheet</name>
    <message>
        <source>Fret</source>
        <translation>Case</translation>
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
        <translation>Un demi-ton plus bas</translation>
    </message>
    <message>
        <source>Whole Step Down</source>
        <translation>Un ton plus bas</translation>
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
        <translation>Do aigu</translation>
    </message>
    <message>
        <source>D Tuning</source>
        <translation>Accordage en ré</translation>
    </message>
    <message>
        <source>Double C</source>
        <translation>Double C</translation>
    </message>
</context>
</TS>

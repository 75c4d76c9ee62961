<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CFinderDlg</name>
    <message>
        <source>Sent to the printer: %1</source>
        <translation>Enviado a la impresora: %1</translation>
    </message>
    <message>
        <source>Included notes</source>
        <translation>Notas elegidas</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diapasón</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>%1, not the tuning shown</source>
        <translation>%1, no la afinación mostrada</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>The print service refused the password. Please try again.</source>
        <translation>El servicio de impresión rechazó la contraseña. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The print service asks for a password.</source>
        <translation>El servicio de impresión pide una contraseña.</translation>
    </message>
    <message>
        <source>Printer &quot;%1&quot; refused the password. Please try again.</source>
        <translation>La impresora «%1» rechazó la contraseña. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Printer &quot;%1&quot; asks for a password.</source>
        <translation>La impresora «%1» pide una contraseña.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Fret chart</source>
        <translation>Diagrama del diapasón</translation>
    </message>
    <message>
        <source>String %1, fret %2</source>
        <translation>Cuerda %1, traste %2</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Afinación</translation>
    </message>
    <message>
        <source>String %1 open note</source>
        <translation>Nota al aire de la cuerda %1</translation>
    </message>
    <message>
        <source>%1 strings by %2 frets; the arrows move, Ctrl+L says the string, Ctrl+Shift+L the fret, Ctrl+1 to Ctrl+6 a string by its number</source>
        <translation>%1 cuerdas por %2 trastes; las flechas mueven, Ctrl+L dice la cuerda, Ctrl+Mayús+L el traste, Ctrl+1 a Ctrl+6 una cuerda por su número</translation>
    </message>
    <message>
        <source>string 1, the last string</source>
        <translation>cuerda 1, la última cuerda</translation>
    </message>
    <message>
        <source>string %1, the first string</source>
        <translation>cuerda %1, la primera cuerda</translation>
    </message>
    <message>
        <source>fret 0, the first fret</source>
        <translation>traste 0, el primer traste</translation>
    </message>
    <message>
        <source>fret %1, the last fret</source>
        <translation>traste %1, el último traste</translation>
    </message>
</context>
<context>
    <name>Chord boxes</name>
    <message>
        <source>%1 of %2 shapes, easiest first</source>
        <translation>%1 de %2 posiciones, las más fáciles primero</translation>
    </message>
    <message>
        <source>open position</source>
        <translation>posición abierta</translation>
    </message>
    <message>
        <source>at fret %1</source>
        <translation>en el traste %1</translation>
    </message>
    <message>
        <source>barre from string %1 to string %2</source>
        <translation>cejilla de la cuerda %1 a la cuerda %2</translation>
    </message>
    <message>
        <source>string %1 muted</source>
        <translation>cuerda %1 apagada</translation>
    </message>
    <message>
        <source>string %1 open</source>
        <translation>cuerda %1 al aire</translation>
    </message>
    <message>
        <source>string %1 fret %2 finger %3</source>
        <translation>cuerda %1 traste %2 dedo %3</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1 chords</source>
        <translation>%1 acordes</translation>
    </message>
    <message>
        <source>Capo %1</source>
        <translation>Cejilla %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, sounding %2</source>
        <translation>%1, sonando %2</translation>
    </message>
</context>
<context>
    <name>Chords</name>
    <message>
        <source>Major</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Major 6th</source>
        <translation>Sexta</translation>
    </message>
    <message>
        <source>Major 7th</source>
        <translation>Séptima mayor</translation>
    </message>
    <message>
        <source>Dominant 7th</source>
        <translation>Séptima de dominante</translation>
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
        <translation>Menor</translation>
    </message>
    <message>
        <source>Minor 6th</source>
        <translation>Menor sexta</translation>
    </message>
    <message>
        <source>Minor 7th</source>
        <translation>Menor séptima</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Aumentado</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Disminuido</translation>
    </message>
    <message>
        <source>Diminished 7th</source>
        <translation>Séptima disminuida</translation>
    </message>
    <message>
        <source>Half Diminished 7th</source>
        <translation>Semidisminuido</translation>
    </message>
    <message>
        <source>Power Chord</source>
        <translation>Power chord (quinta)</translation>
    </message>
    <message>
        <source>Major 6th Add 9th</source>
        <translation>Mayor 6/9</translation>
    </message>
    <message>
        <source>Major Add 9th</source>
        <translation>Mayor add9</translation>
    </message>
    <message>
        <source>Minor Add 9th</source>
        <translation>Menor add9</translation>
    </message>
    <message>
        <source>Dominant 9th</source>
        <translation>Novena de dominante</translation>
    </message>
    <message>
        <source>Minor 9th</source>
        <translation>Menor novena</translation>
    </message>
    <message>
        <source>Major 9th</source>
        <translation>Novena mayor</translation>
    </message>
    <message>
        <source>Dominant 7th Suspended 4th</source>
        <translation>Séptima de dominante sus4</translation>
    </message>
    <message>
        <source>Dominant 7th Flat 9th</source>
        <translation>Séptima de dominante con novena menor</translation>
    </message>
    <message>
        <source>Dominant 7th Sharp 9th</source>
        <translation>Séptima de dominante con novena aumentada</translation>
    </message>
    <message>
        <source>Dominant 7th Flat 5th</source>
        <translation>Séptima de dominante con quinta disminuida</translation>
    </message>
    <message>
        <source>Augmented 7th</source>
        <translation>Séptima aumentada</translation>
    </message>
    <message>
        <source>Dominant 11th</source>
        <translation>Oncena de dominante</translation>
    </message>
    <message>
        <source>Minor 11th</source>
        <translation>Menor oncena</translation>
    </message>
    <message>
        <source>Dominant 13th</source>
        <translation>Trecena de dominante</translation>
    </message>
    <message>
        <source>Minor Major 7th</source>
        <translation>Menor con séptima mayor</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Writes the printed page to FILE (.pdf, .png or .svg), a book of pages to a .pdf, or a text sheet (.txt).</source>
        <translation>Escribe la página impresa en FILE (.pdf, .png o .svg), un libro de páginas en un .pdf, o una hoja de texto (.txt).</translation>
    </message>
    <message>
        <source>Prints the page on the default printer.</source>
        <translation>Imprime la página en la impresora predeterminada.</translation>
    </message>
    <message>
        <source>Paper of an export: letter or a4 (default: the locale&apos;s).</source>
        <translation>Papel de una exportación: letter o a4 (por defecto: el de la región).</translation>
    </message>
    <message>
        <source>The key (default G), or all: a page for each.</source>
        <translation>La tonalidad (G por defecto), o all: una página para cada una.</translation>
    </message>
    <message>
        <source>A chord by name or symbol (default Major; Am7 sets the key too), or all: a page for each.</source>
        <translation>Un acorde por su nombre o símbolo (Mayor por defecto; Am7 fija también la tonalidad), o all: una página para cada uno.</translation>
    </message>
    <message>
        <source>A scale by name, or all: a page for each.</source>
        <translation>Una escala por su nombre, o all: una página para cada una.</translation>
    </message>
    <message>
        <source>Includes a note besides the chord&apos;s or scale&apos;s (repeatable).</source>
        <translation>Añade una nota a las del acorde o la escala (repetible).</translation>
    </message>
    <message>
        <source>Leaves a note out, the root too (repeatable).</source>
        <translation>Quita una nota, también la tónica (repetible).</translation>
    </message>
    <message>
        <source>Shows degrees above the key instead of note names.</source>
        <translation>Muestra los grados sobre la tonalidad en lugar de los nombres de las notas.</translation>
    </message>
    <message>
        <source>Spells note names with flats (Bb, not A#) on the page and in --list keys.</source>
        <translation>Escribe los nombres de las notas con bemoles (Bb, no A#) en la página y en --list keys.</translation>
    </message>
    <message>
        <source>With --list keys: names safe in file names (As, not A#).</source>
        <translation>Con --list keys: nombres válidos en nombres de archivo (As, no A#).</translation>
    </message>
    <message>
        <source>Writes and reads notes as letters (default), german (H, and B for B flat) or solfege (Do Re Mi).</source>
        <translation>Escribe y lee las notas como letters (por defecto), german (H, y B para si bemol) o solfege (Do Re Mi).</translation>
    </message>
    <message>
        <source>Mirrors the chart: the highest string leftmost.</source>
        <translation>Refleja el diagrama: la cuerda más aguda a la izquierda.</translation>
    </message>
    <message>
        <source>The frets on the page, from A to B, 0 &lt;= A &lt; B &lt;= 24 (default 0-14).</source>
        <translation>Los trastes de la página, de A a B, 0 &lt;= A &lt; B &lt;= 24 (por defecto 0-14).</translation>
    </message>
    <message>
        <source>Adds the notes and degrees, the string names and the position dots, and boxes the root.</source>
        <translation>Añade las notas y los grados, los nombres de las cuerdas y los puntos de posición, y enmarca la tónica.</translation>
    </message>
    <message>
        <source>%1; see velvorn --help</source>
        <translation>%1; consulte velvorn --help</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;; see velvorn --help</source>
        <translation>«%1» inesperado; consulte velvorn --help</translation>
    </message>
    <message>
        <source>unknown note names &quot;%1&quot;; %2</source>
        <translation>nombres de notas «%1» desconocidos; %2</translation>
    </message>
    <message>
        <source>the note names are: letters, german, solfege</source>
        <translation>los nombres de notas son: letters, german, solfege</translation>
    </message>
    <message>
        <source>no notes</source>
        <translation>ninguna nota</translation>
    </message>
    <message>
        <source>one note</source>
        <translation>una nota</translation>
    </message>
    <message>
        <source>two notes</source>
        <translation>dos notas</translation>
    </message>
    <message>
        <source>three notes</source>
        <translation>tres notas</translation>
    </message>
    <message>
        <source>four notes</source>
        <translation>cuatro notas</translation>
    </message>
    <message>
        <source>five notes</source>
        <translation>cinco notas</translation>
    </message>
    <message>
        <source>six notes</source>
        <translation>seis notas</translation>
    </message>
    <message>
        <source>seven notes</source>
        <translation>siete notas</translation>
    </message>
    <message>
        <source>eight notes</source>
        <translation>ocho notas</translation>
    </message>
    <message>
        <source>nine notes</source>
        <translation>nueve notas</translation>
    </message>
    <message>
        <source>ten notes</source>
        <translation>diez notas</translation>
    </message>
    <message>
        <source>eleven notes</source>
        <translation>once notas</translation>
    </message>
    <message>
        <source>twelve notes</source>
        <translation>doce notas</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 notas</translation>
    </message>
    <message>
        <source>not read as notes</source>
        <translation>no leído como notas</translation>
    </message>
    <message>
        <source>read as %1: %2</source>
        <translation>leído como %1: %2</translation>
    </message>
    <message>
        <source>%1 and then something that is not a note</source>
        <translation>%1 y luego algo que no es una nota</translation>
    </message>
    <message>
        <source>a note is one of %1, or a flat such as %2</source>
        <translation>una nota es una de %1, o un bemol como %2</translation>
    </message>
    <message>
        <source>the scale &quot;%1&quot; could be %2; give the whole name</source>
        <translation>la escala «%1» podría ser %2; dé el nombre completo</translation>
    </message>
    <message>
        <source>the chord &quot;%1&quot; could be %2; give the whole name</source>
        <translation>el acorde «%1» podría ser %2; dé el nombre completo</translation>
    </message>
    <message>
        <source>unknown scale &quot;%1&quot;; %2</source>
        <translation>escala «%1» desconocida; %2</translation>
    </message>
    <message>
        <source>unknown chord &quot;%1&quot;; %2</source>
        <translation>acorde «%1» desconocido; %2</translation>
    </message>
    <message>
        <source>the scales are: %1; or all (--list scales gives their short names)</source>
        <translation>las escalas son: %1; o all (--list scales da sus nombres cortos)</translation>
    </message>
    <message>
        <source>the chords are: %1; or all (--list chords gives their short names)</source>
        <translation>los acordes son: %1; o all (--list chords da sus nombres cortos)</translation>
    </message>
    <message>
        <source>&quot;D A D G A D&quot; or &quot;DADGAD&quot;</source>
        <translation>«D A D G A D» o «DADGAD»</translation>
    </message>
    <message>
        <source>unknown tuning &quot;%1&quot; (%2); the tunings are: %3; or six notes, low string first, such as %4</source>
        <translation>afinación «%1» desconocida (%2); las afinaciones son: %3; o seis notas, empezando por la cuerda grave, como %4</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; %2</source>
        <translation>tonalidad «%1» desconocida; %2</translation>
    </message>
    <message>
        <source>give --chord or --scale, not both</source>
        <translation>dé --chord o --scale, no ambos</translation>
    </message>
    <message>
        <source>--chord &quot;%1&quot; names its root, which --key &quot;%2&quot; contradicts; give one of them</source>
        <translation>--chord «%1» nombra su tónica, que --key «%2» contradice; dé solo uno</translation>
    </message>
    <message>
        <source>unknown note &quot;%1&quot;; %2</source>
        <translation>nota «%1» desconocida; %2</translation>
    </message>
    <message>
        <source>unknown fret range &quot;%1&quot;; %2</source>
        <translation>rango de trastes «%1» desconocido; %2</translation>
    </message>
    <message>
        <source>give the first and the last fret as A-B, 0 &lt;= A &lt; B &lt;= 24, such as 0-24 or 5-12</source>
        <translation>dé el primer y el último traste como A-B, 0 &lt;= A &lt; B &lt;= 24, como 0-24 o 5-12</translation>
    </message>
    <message>
        <source>the title is empty; a printed page needs one</source>
        <translation>el título está vacío; una página impresa necesita uno</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;; %2</source>
        <translation>papel «%1» desconocido; %2</translation>
    </message>
    <message>
        <source>the papers are: letter, a4</source>
        <translation>los papeles son: letter, a4</translation>
    </message>
    <message>
        <source>cannot export to &quot;%1&quot;: the file name must end in .pdf, .png, .svg or .txt</source>
        <translation>no se puede exportar a «%1»: el nombre del archivo debe terminar en .pdf, .png, .svg o .txt</translation>
    </message>
    <message>
        <source>cannot export a book to &quot;%1&quot;: a PNG holds one page; give a .pdf file</source>
        <translation>no se puede exportar un libro a «%1»: un PNG contiene una página; dé un archivo .pdf</translation>
    </message>
    <message>
        <source>cannot export a book to &quot;%1&quot;: an SVG holds one page; give a .pdf file</source>
        <translation>no se puede exportar un libro a «%1»: un SVG contiene una página; dé un archivo .pdf</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>no se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>cannot draw the page for &quot;%1&quot;</source>
        <translation>no se puede dibujar la página para «%1»</translation>
    </message>
    <message>
        <source>%1 does not go with --list</source>
        <translation>%1 no va con --list</translation>
    </message>
    <message>
        <source>unknown list &quot;%1&quot;; %2</source>
        <translation>lista «%1» desconocida; %2</translation>
    </message>
    <message>
        <source>%1 goes with --list keys only</source>
        <translation>%1 solo va con --list keys</translation>
    </message>
    <message>
        <source>%1 goes with --export only; the printer prints on its own paper</source>
        <translation>%1 solo va con --export; la impresora imprime en su propio papel</translation>
    </message>
    <message>
        <source>%1 goes with a .pdf, .png or .svg export</source>
        <translation>%1 va con una exportación .pdf, .png o .svg</translation>
    </message>
    <message>
        <source>%1 goes with --export or --print; the window takes --tuning, --key, --chord, --scale, --include, --exclude, --numbers, --note-names and --left-handed</source>
        <translation>%1 va con --export o --print; la ventana acepta --tuning, --key, --chord, --scale, --include, --exclude, --numbers, --note-names y --left-handed</translation>
    </message>
    <message>
        <source>%1 goes with --export or --print; the window shows frets 0 to 14</source>
        <translation>%1 va con --export o --print; la ventana muestra los trastes 0 a 14</translation>
    </message>
    <message>
        <source>--note-names solfege goes with --export or --print; the window&apos;s cells are too narrow for names such as Sol#</source>
        <translation>--note-names solfege va con --export o --print; las celdas de la ventana son demasiado estrechas para nombres como Sol#</translation>
    </message>
    <message>
        <source>the window shows one key and one chord or scale; &quot;all&quot; makes a book with --export or --print</source>
        <translation>la ventana muestra una tonalidad y un acorde o escala; «all» hace un libro con --export o --print</translation>
    </message>
    <message>
        <source>%1 is an option of the window, which does not open with --export, --print, --list, --help or --version; did you mean --title?</source>
        <translation>%1 es una opción de la ventana, que no se abre con --export, --print, --list, --help o --version; ¿quería decir --title?</translation>
    </message>
    <message>
        <source>%1 is an option of the window, which does not open with --export, --print, --list, --help or --version</source>
        <translation>%1 es una opción de la ventana, que no se abre con --export, --print, --list, --help o --version</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: not a regular file</source>
        <translation>%1 «%2»: no es un archivo normal</translation>
    </message>
    <message>
        <source>interrupted when the page was already with the printer: it prints</source>
        <translation>interrumpido cuando la página ya estaba en la impresora: se imprime</translation>
    </message>
    <message>
        <source>not enough memory to finish</source>
        <translation>no hay memoria suficiente para terminar</translation>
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
Sin --export, --print, --list, --name, --help ni --version se abre la ventana, en el estado
que dan --tuning, --key, --chord o --scale, --include, --exclude, --numbers,
--note-names (letters o german) y --left-handed.
Un acorde puede ser un símbolo con su tónica, que fija la tonalidad: --chord Am7, --chord F#m7b5.
Cómo tomar un acorde: --list shapes --chord Am, --shapes con --export, --name x02210.
Las opciones propias de Qt, como -style NAME, -platform NAME, -reverse o -session ID, van a
la ventana.
</translation>
    </message>
    <message>
        <source>Draws the chord&apos;s shapes as chord boxes instead of the chart.</source>
        <translation>Dibuja las posiciones del acorde como diagramas de acorde en lugar de la tabla.</translation>
    </message>
    <message>
        <source>The frets a hand spans in a shape, 3 to 6 (default 4).</source>
        <translation>Los trastes que abarca una mano en una posición, de 3 a 6 (por omisión 4).</translation>
    </message>
    <message>
        <source>%1 takes one key and one chord or scale; &quot;all&quot; makes a book</source>
        <translation>%1 toma una tonalidad y un acorde o una escala; «all» hace un libro</translation>
    </message>
    <message>
        <source>%1 has no shape a hand can hold in this tuning on frets %2 to %3 within a span of %4 frets</source>
        <translation>%1 no tiene ninguna posición que una mano pueda tomar en esta afinación en los trastes %2 a %3 abarcando %4 trastes</translation>
    </message>
    <message>
        <source>unknown span &quot;%1&quot;; %2</source>
        <translation>abertura «%1» desconocida; %2</translation>
    </message>
    <message>
        <source>give the frets a hand spans, from %1 to %2</source>
        <translation>dé los trastes que abarca una mano, de %1 a %2</translation>
    </message>
    <message>
        <source>%1 does not go with --list shapes</source>
        <translation>%1 no va con --list shapes</translation>
    </message>
    <message>
        <source>%1 does not go with --name</source>
        <translation>%1 no va con --name</translation>
    </message>
    <message>
        <source>give a fret from 0 to 24 or x (muted) for each of the six strings, low string first, such as &quot;x 0 2 2 1 0&quot; or x02210</source>
        <translation>dé un traste de 0 a 24 o x (apagada) para cada una de las seis cuerdas, cuerda grave primero, como «x 0 2 2 1 0» o x02210</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; are not six; %2</source>
        <translation>los trastes «%1» no son seis; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; go above fret 24; %2</source>
        <translation>los trastes «%1» pasan del traste 24; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; hold something that is not a fret; %2</source>
        <translation>los trastes «%1» contienen algo que no es un traste; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; make no chord of the chord list</source>
        <translation>los trastes «%1» no forman ningún acorde de la lista de acordes</translation>
    </message>
    <message>
        <source>%1 does not go with --list chords</source>
        <translation>%1 no va con --list chords</translation>
    </message>
    <message>
        <source>give one of --export, --print, --list and --name</source>
        <translation>dé una de --export, --print, --list y --name</translation>
    </message>
    <message>
        <source>%1 goes with --shapes and --list shapes</source>
        <translation>%1 va con --shapes y --list shapes</translation>
    </message>
    <message>
        <source>%1 does not go with --shapes</source>
        <translation>%1 no va con --shapes</translation>
    </message>
    <message>
        <source>--chord &quot;%1&quot; is read as %2 %3, not as %4</source>
        <translation>--chord «%1» se lee como %2 %3, no como %4</translation>
    </message>
    <message>
        <source>The page&apos;s title (default: the key and the chord&apos;s or scale&apos;s name, A Minor 7th); a book&apos;s document title.</source>
        <translation>El título de la página (por defecto: la tonalidad y el nombre del acorde o la escala, A Menor séptima); en un libro, el título del documento.</translation>
    </message>
    <message>
        <source>The sheet&apos;s look: chart (default), the window&apos;s grid, or fretboard, the neck as a method book draws it.</source>
        <translation>El aspecto de la hoja: chart (por omisión), la cuadrícula de la ventana, o fretboard, el mástil como lo dibuja un método.</translation>
    </message>
    <message>
        <source>unknown look &quot;%1&quot;; %2</source>
        <translation>aspecto «%1» desconocido; %2</translation>
    </message>
    <message>
        <source>the looks are: chart, fretboard</source>
        <translation>los aspectos son: chart, fretboard</translation>
    </message>
    <message>
        <source>Spells notes as the key, chord or scale writes them (key, the default: Bb D F Ab for Bb7), or with sharps or flats throughout.</source>
        <translation>Escribe las notas como las escribe la tonalidad, el acorde o la escala (key, por defecto: Bb D F Ab para Bb7), o siempre con sostenidos o bemoles.</translation>
    </message>
    <message>
        <source>--flats is --spelling flats; give one of them</source>
        <translation>--flats es --spelling flats; dé solo uno</translation>
    </message>
    <message>
        <source>unknown spelling &quot;%1&quot;; %2</source>
        <translation>escritura «%1» desconocida; %2</translation>
    </message>
    <message>
        <source>the spellings are: key, sharps, flats</source>
        <translation>las escrituras son: key, sharps, flats</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>the system refuses the program a thread to draw the picture</source>
        <translation>el sistema niega al programa un hilo para dibujar la imagen</translation>
    </message>
    <message>
        <source>%1 is given %2 times; give it once</source>
        <translation>%1 se da %2 veces; dalo una sola vez</translation>
    </message>
    <message>
        <source>%1 goes with --list shapes only</source>
        <translation>%1 solo va con --list shapes</translation>
    </message>
    <message>
        <source>With --list shapes: each shape in words, as its chord box is read aloud.</source>
        <translation>Con --list shapes: cada forma con palabras, como se lee en voz alta su diagrama.</translation>
    </message>
    <message>
        <source>--chord &quot;%1&quot; goes with --export, --print, --list and --name; the window&apos;s chord list has the chords of --list chords up to Half Diminished 7th, each on its root</source>
        <translation>--chord «%1» va con --export, --print, --list y --name; la lista de acordes de la ventana tiene los acordes de --list chords hasta Semidisminuido, cada uno sobre su fundamental</translation>
    </message>
    <message>
        <source>Besides the window&apos;s 13 chords, sheets, books and lists take the chords guitarists write: C5, C6/9, Cadd9, Cmadd9, C9, Cm9, Cmaj9, C7sus4, C7b9, C7#9, C7b5, C7#5, C11, Cm11, C13, Cm(maj7), and any chord over another bass: C/E, D/F#, Am/G. Shapes come as a teacher shows them, the open shape first, then the barres, each followed by its variants, indented. The chords of a key in Roman numerals: --list chords --scale major --key C (I C, ii Dm, ... V7 G7).</source>
        <translation>Además de los 13 acordes de la ventana, las hojas, los libros y las listas toman los acordes que escriben los guitarristas: C5, C6/9, Cadd9, Cmadd9, C9, Cm9, Cmaj9, C7sus4, C7b9, C7#9, C7b5, C7#5, C11, Cm11, C13, Cm(maj7), y cualquier acorde sobre otro bajo: C/E, D/F#, Am/G. Las posiciones vienen como las muestra un profesor, primero la posición abierta, luego las cejillas, cada una seguida de sus variantes, sangradas. Los acordes de una tonalidad en números romanos: --list chords --scale major --key C (I C, ii Dm, ... V7 G7).</translation>
    </message>
    <message>
        <source>A song on one page: --chords &quot;Am F C G&quot; draws a box a chord, each the first shape a teacher shows; --song song.cho reads a ChordPro file (its title, artist, key, capo, {define} shapes and the chords in brackets). With --capo 3 each box is the shape played above the capo, named with the chord that sounds: C (Eb). Example: velvorn --export song.pdf --song song.cho --transpose -2.</source>
        <translation>Una canción en una página: --chords «Am F C G» dibuja un diagrama por acorde, cada uno la primera posición que muestra un profesor; --song cancion.cho lee un archivo ChordPro (su título, artista, tonalidad, cejilla, posiciones {define} y los acordes entre corchetes). Con --capo 3 cada diagrama es la posición tocada sobre la cejilla, con el nombre del acorde que suena: C (Eb). Ejemplo: velvorn --export cancion.pdf --song cancion.cho --transpose -2.</translation>
    </message>
    <message>
        <source>A song&apos;s chords as boxes, in the order given, each drawn once: &quot;Am F C G&quot;, a shape after a colon (&quot;F:xx3211&quot;).</source>
        <translation>Los acordes de una canción como diagramas, en el orden dado, cada uno una vez: «Am F C G», una posición tras dos puntos («F:xx3211»).</translation>
    </message>
    <message>
        <source>A song&apos;s chords as boxes, read from a ChordPro file: its title, artist, key, capo and {define} shapes.</source>
        <translation>Los acordes de una canción como diagramas, leídos de un archivo ChordPro: su título, artista, tonalidad, cejilla y posiciones {define}.</translation>
    </message>
    <message>
        <source>With --chords and --capo: the chords given are the shapes played, not what sounds.</source>
        <translation>Con --chords y --capo: los acordes dados son las posiciones tocadas, no lo que suena.</translation>
    </message>
    <message>
        <source>Moves a song&apos;s chords N semitones, -11 to 11, spelt in the new key.</source>
        <translation>Mueve los acordes de una canción N semitonos, de -11 a 11, escritos en la nueva tonalidad.</translation>
    </message>
    <message>
        <source>%1 does not go with a song&apos;s chords</source>
        <translation>%1 no va con los acordes de una canción</translation>
    </message>
    <message>
        <source>unknown chord &quot;%1&quot;; a chord is a root and a symbol, such as Am, F#m7b5 or D/F# (--list chords gives the symbols)</source>
        <translation>acorde desconocido «%1»; un acorde es una fundamental y un símbolo, como Am, F#m7b5 o D/F# (--list chords da los símbolos)</translation>
    </message>
    <message>
        <source>the shape &quot;%1&quot; is not six frets from 0 to 24, low string first, x for a muted string</source>
        <translation>la posición «%1» no son seis trastes de 0 a 24, la cuerda grave primero, x para una cuerda apagada</translation>
    </message>
    <message>
        <source>the chord &quot;%1&quot; has no closing ]</source>
        <translation>el acorde «%1» no tiene ] de cierre</translation>
    </message>
    <message>
        <source>the capo &quot;%1&quot; is not a fret from 1 to 12</source>
        <translation>la cejilla «%1» no es un traste de 1 a 12</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, the most a song file may be</source>
        <translation>%1 supera los %2 MiB, lo más que puede ocupar un archivo de canción</translation>
    </message>
    <message>
        <source>the line is longer than %1 KiB, the most a song&apos;s line may be</source>
        <translation>la línea supera los %1 KiB, lo más que puede ocupar una línea de canción</translation>
    </message>
    <message>
        <source>the line is not text (a NUL byte, or bytes that are not UTF-8)</source>
        <translation>la línea no es texto (un byte NUL, o bytes que no son UTF-8)</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cannot read the song &quot;%1&quot;: %2</source>
        <translation>no se puede leer la canción «%1»: %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number from %3 to %4</source>
        <translation>%1 «%2» no es un número de %3 a %4</translation>
    </message>
    <message>
        <source>give --chords or --song, not both</source>
        <translation>indique --chords o --song, no ambos</translation>
    </message>
    <message>
        <source>--chords gives no chord; give them as &quot;Am F C G&quot;</source>
        <translation>--chords no da ningún acorde; indíquelos así: «Am F C G»</translation>
    </message>
    <message>
        <source>%1 has no chord in square brackets, such as [Am]</source>
        <translation>%1 no tiene ningún acorde entre corchetes, como [Am]</translation>
    </message>
    <message>
        <source>%1 goes with --chords and --capo</source>
        <translation>%1 va con --chords y --capo</translation>
    </message>
    <message>
        <source>%1 goes with --chords or --song</source>
        <translation>%1 va con --chords o --song</translation>
    </message>
    <message>
        <source>%1 goes with --chords, --song, or a chart&apos;s --export or --print</source>
        <translation>%1 va con --chords, --song, o el --export o --print de un gráfico</translation>
    </message>
    <message>
        <source>%1 goes with --export, --print or --list shapes</source>
        <translation>%1 va con --export, --print o --list shapes</translation>
    </message>
    <message>
        <source>A capo at fret N, 1 to 12: a song&apos;s boxes show the shapes played above it, named with the chord that sounds; a chart counts its frets from it.</source>
        <translation>Una cejilla en el traste N, de 1 a 12: los diagramas de una canción muestran las posiciones tocadas sobre ella, con el nombre del acorde que suena; un gráfico cuenta sus trastes desde ella.</translation>
    </message>
    <message>
        <source>Draws the scale&apos;s positions, each a box of its own frets: caged (the five CAGED shapes of the major scale and its modes), boxes (a pentatonic&apos;s five boxes) or 3nps (seven positions of three notes a string).</source>
        <translation>Dibuja las posiciones de la escala, cada una en sus propios trastes: caged (las cinco formas CAGED de la escala mayor y sus modos), boxes (las cinco cajas de una pentatónica) o 3nps (siete posiciones de tres notas por cuerda).</translation>
    </message>
    <message>
        <source>unknown positions &quot;%1&quot;; %2</source>
        <translation>posiciones «%1» desconocidas; %2</translation>
    </message>
    <message>
        <source>the positions are: caged, boxes, 3nps</source>
        <translation>las posiciones son: caged, boxes, 3nps</translation>
    </message>
    <message>
        <source>%1 does not go with --positions</source>
        <translation>%1 no va con --positions</translation>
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
        <translation>%1 no va con --list positions</translation>
    </message>
    <message>
        <source>%1 goes with --export, --print or --list positions</source>
        <translation>%1 va con --export, --print o --list positions</translation>
    </message>
    <message>
        <source>%1 goes with --export, --print, --list and --name; the window is a six-string guitar</source>
        <translation>%1 va con --export, --print, --list y --name; la ventana es una guitarra de seis cuerdas</translation>
    </message>
    <message>
        <source>Prints the names of the instruments, tunings, chords, scales or keys; the chords of a key with --scale; the shapes of a chord, easiest first; or a scale&apos;s positions, with --positions.</source>
        <translation>Muestra los nombres de los instrumentos, afinaciones, acordes, escalas o tonalidades; con --scale, los acordes de una tonalidad; las formas de un acorde, las más fáciles primero; o, con --positions, las posiciones de una escala.</translation>
    </message>
    <message>
        <source>Names the chord that frets make, one a string, low string first: &quot;x 0 2 2 1 0&quot; or x02210.</source>
        <translation>Nombra el acorde que forman unos trastes, uno por cuerda, la cuerda grave primero: «x 0 2 2 1 0» o x02210.</translation>
    </message>
    <message>
        <source>The instrument of the sheets (default guitar); --list instruments gives them all.</source>
        <translation>El instrumento de las hojas (por omisión guitar); --list instruments los da todos.</translation>
    </message>
    <message>
        <source>A tuning by name, or a note a string, low string first, each with its octave where it matters: &quot;G4 C4 E4 A4&quot;.</source>
        <translation>Una afinación por su nombre, o una nota por cuerda, la cuerda grave primero, cada una con su octava donde importa: «G4 C4 E4 A4».</translation>
    </message>
    <message>
        <source>unknown instrument &quot;%1&quot;; %2</source>
        <translation>instrumento desconocido «%1»; %2</translation>
    </message>
    <message>
        <source>the instruments are: %1</source>
        <translation>los instrumentos son: %1</translation>
    </message>
    <message>
        <source>the tuning &quot;%1&quot; has a note outside octaves %2 to %3 (C4 is middle C)</source>
        <translation>la afinación «%1» tiene una nota fuera de las octavas %2 a %3 (C4 es el do central)</translation>
    </message>
    <message>
        <source>unknown tuning &quot;%1&quot; (%2); --instrument %3 has %4 strings, and its tunings are: %5; or %6, low string first, each with its octave where it matters, such as &quot;%7&quot;</source>
        <translation>afinación desconocida «%1» (%2); --instrument %3 tiene %4 cuerdas, y sus afinaciones son: %5; o %6, la cuerda grave primero, cada una con su octava donde importa, como «%7»</translation>
    </message>
    <message>
        <source>--instrument %1 plays single notes: chord shapes are drawn for the guitars, the ukuleles, the mandolin and the banjo</source>
        <translation>--instrument %1 toca notas sueltas: las formas de acordes se dibujan para las guitarras, los ukeleles, la mandolina y el banjo</translation>
    </message>
    <message>
        <source>%1 on the neck leaves the short string of --instrument %2 alone; give its sheets without it</source>
        <translation>%1 en el mástil deja libre la cuerda corta de --instrument %2; da sus hojas sin él</translation>
    </message>
    <message>
        <source>scale positions are drawn for strings that rise in pitch from the low string, without a short string: not for --instrument %1 in this tuning</source>
        <translation>las posiciones de escala se dibujan para cuerdas que suben desde la cuerda grave, sin cuerda corta: no para --instrument %1 en esta afinación</translation>
    </message>
    <message>
        <source>give a fret from 0 to 24 or x (muted) for each of the %1 strings of --instrument %2, low string first</source>
        <translation>da un traste de 0 a 24 o x (apagada) para cada una de las %1 cuerdas de --instrument %2, la cuerda grave primero</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; are not one a string; %2</source>
        <translation>los trastes «%1» no son uno por cuerda; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; stop a short string below its own nut; %2</source>
        <translation>los trastes «%1» pisan una cuerda corta por debajo de su propia cejuela; %2</translation>
    </message>
    <message>
        <source>its open note is 0, its first fret the one above its nut</source>
        <translation>su nota al aire es 0, su primer traste el que está sobre su cejuela</translation>
    </message>
    <message>
        <source>%1 does not go with --list tunings</source>
        <translation>%1 no va con --list tunings</translation>
    </message>
    <message>
        <source>the lists are: instruments, tunings, chords, scales, keys, shapes, positions</source>
        <translation>las listas son: instruments, tunings, chords, scales, keys, shapes, positions</translation>
    </message>
    <message>
        <source>A shape is listed as a fret a string from the low string (x for a muted string), two spaces, then the finger on each string (- for none): &quot;x 0 2 2 1 0  - - 2 3 1 -&quot;. --list shapes --words says each shape in words.</source>
        <translation>Una forma se lista como un traste por cuerda desde la cuerda grave (x para una cuerda apagada), dos espacios y luego el dedo en cada cuerda (- para ninguno): «x 0 2 2 1 0  - - 2 3 1 -». --list shapes --words dice cada forma con palabras.</translation>
    </message>
    <message>
        <source>--instrument draws the sheets, books and lists for guitar-7, guitar-8, bass, bass-5, bass-6, ukulele, ukulele-low-g, baritone-ukulele, mandolin or banjo (--list instruments gives their strings); --tuning then takes a note a string, with its octave where it matters: --instrument ukulele --tuning &quot;G3 C4 E4 A4&quot;.</source>
        <translation>--instrument dibuja las hojas, libros y listas para guitar-7, guitar-8, bass, bass-5, bass-6, ukulele, ukulele-low-g, baritone-ukulele, mandolin o banjo (--list instruments da sus cuerdas); --tuning toma entonces una nota por cuerda, con su octava donde importa: --instrument ukulele --tuning «G3 C4 E4 A4».</translation>
    </message>
    <message>
        <source>the shape &quot;%1&quot; is not %2 frets from 0 to 24, one a string, low string first, x for a muted string</source>
        <translation>la forma «%1» no son %2 trastes de 0 a 24, uno por cuerda, la cuerda grave primero, x para una cuerda apagada</translation>
    </message>
    <message>
        <source>%1 has a capo, which leaves the short string of --instrument %2 alone</source>
        <translation>%1 tiene una cejilla, que deja libre la cuerda corta de --instrument %2</translation>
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
        <translation>2 bemol</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>flat 3</source>
        <translation>3 bemol</translation>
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
        <translation>5 bemol</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>sharp 5</source>
        <translation>5 sostenido</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>flat 7</source>
        <translation>7 bemol</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>double flat 1</source>
        <translation>1 doble bemol</translation>
    </message>
    <message>
        <source>flat 1</source>
        <translation>1 bemol</translation>
    </message>
    <message>
        <source>sharp 1</source>
        <translation>1 sostenido</translation>
    </message>
    <message>
        <source>double sharp 1</source>
        <translation>1 doble sostenido</translation>
    </message>
    <message>
        <source>double flat 2</source>
        <translation>2 doble bemol</translation>
    </message>
    <message>
        <source>sharp 2</source>
        <translation>2 sostenido</translation>
    </message>
    <message>
        <source>double sharp 2</source>
        <translation>2 doble sostenido</translation>
    </message>
    <message>
        <source>double flat 3</source>
        <translation>3 doble bemol</translation>
    </message>
    <message>
        <source>sharp 3</source>
        <translation>3 sostenido</translation>
    </message>
    <message>
        <source>double sharp 3</source>
        <translation>3 doble sostenido</translation>
    </message>
    <message>
        <source>double flat 4</source>
        <translation>4 doble bemol</translation>
    </message>
    <message>
        <source>flat 4</source>
        <translation>4 bemol</translation>
    </message>
    <message>
        <source>sharp 4</source>
        <translation>4 sostenido</translation>
    </message>
    <message>
        <source>double sharp 4</source>
        <translation>4 doble sostenido</translation>
    </message>
    <message>
        <source>double flat 5</source>
        <translation>5 doble bemol</translation>
    </message>
    <message>
        <source>double sharp 5</source>
        <translation>5 doble sostenido</translation>
    </message>
    <message>
        <source>double flat 6</source>
        <translation>6 doble bemol</translation>
    </message>
    <message>
        <source>flat 6</source>
        <translation>6 bemol</translation>
    </message>
    <message>
        <source>sharp 6</source>
        <translation>6 sostenido</translation>
    </message>
    <message>
        <source>double sharp 6</source>
        <translation>6 doble sostenido</translation>
    </message>
    <message>
        <source>double flat 7</source>
        <translation>7 doble bemol</translation>
    </message>
    <message>
        <source>sharp 7</source>
        <translation>7 sostenido</translation>
    </message>
    <message>
        <source>double sharp 7</source>
        <translation>7 doble sostenido</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>String 6 open note</source>
        <translation>Cuerda 6 al aire</translation>
    </message>
    <message>
        <source>String 5 open note</source>
        <translation>Cuerda 5 al aire</translation>
    </message>
    <message>
        <source>String 4 open note</source>
        <translation>Cuerda 4 al aire</translation>
    </message>
    <message>
        <source>String 3 open note</source>
        <translation>Cuerda 3 al aire</translation>
    </message>
    <message>
        <source>String 2 open note</source>
        <translation>Cuerda 2 al aire</translation>
    </message>
    <message>
        <source>String 1 open note</source>
        <translation>Cuerda 1 al aire</translation>
    </message>
    <message>
        <source>Velvorn Chord &amp; Scale Finder</source>
        <translation>Velvorn: acordes y escalas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Más info</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Chords</source>
        <translation>Acordes</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Escalas</translation>
    </message>
    <message>
        <source>String 6 tuning</source>
        <translation>Afinación de la cuerda 6</translation>
    </message>
    <message>
        <source>String 5 tuning</source>
        <translation>Afinación de la cuerda 5</translation>
    </message>
    <message>
        <source>String 4 tuning</source>
        <translation>Afinación de la cuerda 4</translation>
    </message>
    <message>
        <source>String 3 tuning</source>
        <translation>Afinación de la cuerda 3</translation>
    </message>
    <message>
        <source>String 2 tuning</source>
        <translation>Afinación de la cuerda 2</translation>
    </message>
    <message>
        <source>String 1 tuning</source>
        <translation>Afinación de la cuerda 1</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Afinar</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Common Tunings</source>
        <translation>Afinaciones comunes</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalidad</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Acorde</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Included Notes</source>
        <translation>Notas elegidas</translation>
    </message>
    <message>
        <source>Tuning Keys</source>
        <translation>Clavijas</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>About the Velvorn Chord &amp; Scale Finder</source>
        <translation>Acerca de Velvorn: acordes y escalas</translation>
    </message>
    <message>
        <source>A guitarist&apos;s hands on the strings</source>
        <translation>Las manos de un guitarrista sobre las cuerdas</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Versión 1</translation>
    </message>
    <message>
        <source>The Velvorn Chord &amp;&amp; Scale Finder is a utility to help guitarists find chords &amp;&amp; scales in any guitar tuning, even your own original tunings.</source>
        <translation>Velvorn: acordes &amp;&amp; escalas ayuda a los guitarristas a encontrar acordes &amp;&amp; escalas en cualquier afinación, incluso en las suyas.</translation>
    </message>
    <message>
        <source>It can also be used as a learning tool by guitarists of all abilities and musical interests.</source>
        <translation>También sirve para aprender, a guitarristas de todos los niveles y estilos.</translation>
    </message>
    <message>
        <source>Right on, man!</source>
        <translation>¡Genial!</translation>
    </message>
    <message>
        <source>Printer Password</source>
        <translation>Contraseña de la impresora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Chord or Scale Title</source>
        <translation>Título del acorde o escala</translation>
    </message>
    <message>
        <source>Please enter a name for the printed document.</source>
        <translation>Escriba un título para el documento impreso.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a link in a shared folder made by another user is not followed</source>
        <translation>no se sigue un enlace de una carpeta compartida creado por otro usuario</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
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
        <translation>G sostenido</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>A sostenido</translation>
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
        <translation>C sostenido</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>D sostenido</translation>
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
        <translation>F sostenido</translation>
    </message>
    <message>
        <source>A flat</source>
        <translation>A bemol</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>D flat</source>
        <translation>D bemol</translation>
    </message>
    <message>
        <source>E flat</source>
        <translation>E bemol</translation>
    </message>
    <message>
        <source>G flat</source>
        <translation>G bemol</translation>
    </message>
    <message>
        <source>C double flat</source>
        <translation>C doble bemol</translation>
    </message>
    <message>
        <source>C flat</source>
        <translation>C bemol</translation>
    </message>
    <message>
        <source>C double sharp</source>
        <translation>C doble sostenido</translation>
    </message>
    <message>
        <source>D double flat</source>
        <translation>D doble bemol</translation>
    </message>
    <message>
        <source>D double sharp</source>
        <translation>D doble sostenido</translation>
    </message>
    <message>
        <source>E double flat</source>
        <translation>E doble bemol</translation>
    </message>
    <message>
        <source>E sharp</source>
        <translation>E sostenido</translation>
    </message>
    <message>
        <source>E double sharp</source>
        <translation>E doble sostenido</translation>
    </message>
    <message>
        <source>F double flat</source>
        <translation>F doble bemol</translation>
    </message>
    <message>
        <source>F flat</source>
        <translation>F bemol</translation>
    </message>
    <message>
        <source>F double sharp</source>
        <translation>F doble sostenido</translation>
    </message>
    <message>
        <source>G double flat</source>
        <translation>G doble bemol</translation>
    </message>
    <message>
        <source>G double sharp</source>
        <translation>G doble sostenido</translation>
    </message>
    <message>
        <source>A double flat</source>
        <translation>A doble bemol</translation>
    </message>
    <message>
        <source>A double sharp</source>
        <translation>A doble sostenido</translation>
    </message>
    <message>
        <source>H double flat</source>
        <translation>H doble bemol</translation>
    </message>
    <message>
        <source>H sharp</source>
        <translation>H sostenido</translation>
    </message>
    <message>
        <source>H double sharp</source>
        <translation>H doble sostenido</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Guitar</source>
        <translation>Guitarra</translation>
    </message>
    <message>
        <source>Seven-String Guitar</source>
        <translation>Guitarra de siete cuerdas</translation>
    </message>
    <message>
        <source>Eight-String Guitar</source>
        <translation>Guitarra de ocho cuerdas</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Five-String Bass</source>
        <translation>Bajo de cinco cuerdas</translation>
    </message>
    <message>
        <source>Six-String Bass</source>
        <translation>Bajo de seis cuerdas</translation>
    </message>
    <message>
        <source>Ukulele</source>
        <translation>Ukelele</translation>
    </message>
    <message>
        <source>Low-G Ukulele</source>
        <translation>Ukelele con sol grave</translation>
    </message>
    <message>
        <source>Baritone Ukulele</source>
        <translation>Ukelele barítono</translation>
    </message>
    <message>
        <source>Mandolin</source>
        <translation>Mandolina</translation>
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
        <translation>G sostenido</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>A sostenido</translation>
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
        <translation>C sostenido</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>D sostenido</translation>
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
        <translation>F sostenido</translation>
    </message>
    <message>
        <source>A flat</source>
        <translation>A bemol</translation>
    </message>
    <message>
        <source>B flat</source>
        <translation>B bemol</translation>
    </message>
    <message>
        <source>D flat</source>
        <translation>D bemol</translation>
    </message>
    <message>
        <source>E flat</source>
        <translation>E bemol</translation>
    </message>
    <message>
        <source>G flat</source>
        <translation>G bemol</translation>
    </message>
    <message>
        <source>C double flat</source>
        <translation>C doble bemol</translation>
    </message>
    <message>
        <source>C flat</source>
        <translation>C bemol</translation>
    </message>
    <message>
        <source>C double sharp</source>
        <translation>C doble sostenido</translation>
    </message>
    <message>
        <source>D double flat</source>
        <translation>D doble bemol</translation>
    </message>
    <message>
        <source>D double sharp</source>
        <translation>D doble sostenido</translation>
    </message>
    <message>
        <source>E double flat</source>
        <translation>E doble bemol</translation>
    </message>
    <message>
        <source>E sharp</source>
        <translation>E sostenido</translation>
    </message>
    <message>
        <source>E double sharp</source>
        <translation>E doble sostenido</translation>
    </message>
    <message>
        <source>F double flat</source>
        <translation>F doble bemol</translation>
    </message>
    <message>
        <source>F flat</source>
        <translation>F bemol</translation>
    </message>
    <message>
        <source>F double sharp</source>
        <translation>F doble sostenido</translation>
    </message>
    <message>
        <source>G double flat</source>
        <translation>G doble bemol</translation>
    </message>
    <message>
        <source>G double sharp</source>
        <translation>G doble sostenido</translation>
    </message>
    <message>
        <source>A double flat</source>
        <translation>A doble bemol</translation>
    </message>
    <message>
        <source>A double sharp</source>
        <translation>A doble sostenido</translation>
    </message>
    <message>
        <source>B double flat</source>
        <translation>B doble bemol</translation>
    </message>
    <message>
        <source>B sharp</source>
        <translation>B sostenido</translation>
    </message>
    <message>
        <source>B double sharp</source>
        <translation>B doble sostenido</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Key: </source>
        <translation>Tonalidad: </translation>
    </message>
    <message>
        <source>Tuning: </source>
        <translation>Afinación: </translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>%1, capo %2</source>
        <translation>%1, cejilla %2</translation>
    </message>
</context>
<context>
    <name>Positions</name>
    <message>
        <source>%1 shape, frets %2</source>
        <translation>Forma de %1, trastes %2</translation>
    </message>
    <message>
        <source>Box %1, frets %2</source>
        <translation>Caja %1, trastes %2</translation>
    </message>
    <message>
        <source>Position %1, frets %2</source>
        <translation>Posición %1, trastes %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>The CAGED positions are drawn for the major scale and its modes.</source>
        <translation>Las posiciones CAGED se dibujan para la escala mayor y sus modos.</translation>
    </message>
    <message>
        <source>The pentatonic boxes are drawn for the major and the minor pentatonic.</source>
        <translation>Las cajas pentatónicas se dibujan para la pentatónica mayor y la menor.</translation>
    </message>
    <message>
        <source>Three notes a string are drawn for scales of seven notes.</source>
        <translation>Las tres notas por cuerda se dibujan para escalas de siete notas.</translation>
    </message>
    <message>
        <source>The CAGED positions are drawn in standard tuning.</source>
        <translation>Las posiciones CAGED se dibujan en afinación estándar.</translation>
    </message>
    <message>
        <source>In this tuning the positions run wider than a hand or off the neck.</source>
        <translation>En esta afinación las posiciones abarcan más que una mano o salen del mástil.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Can not set up default printer.</source>
        <translation>No se puede configurar la impresora predeterminada.</translation>
    </message>
    <message>
        <source>Failed to print.  Make sure the printer is on and has paper.</source>
        <translation>No se pudo imprimir. Compruebe que la impresora esté encendida y tenga papel.</translation>
    </message>
    <message>
        <source>Failed to set up the printer font.</source>
        <translation>No se puede configurar la fuente de la impresora.</translation>
    </message>
    <message>
        <source>The print service did not answer in time.</source>
        <translation>El servicio de impresión no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The printer asks for a password that was not given.</source>
        <translation>La impresora pide una contraseña que no se dio.</translation>
    </message>
    <message>
        <source>The printer refused the password.</source>
        <translation>La impresora rechazó la contraseña.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>No se puede contactar con el servicio de impresión.</translation>
    </message>
    <message>
        <source>The print service gave no reason.</source>
        <translation>El servicio de impresión no dio ningún motivo.</translation>
    </message>
    <message>
        <source>The print service&apos;s library cannot be loaded.</source>
        <translation>No se puede cargar la biblioteca del servicio de impresión.</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>No hay ninguna impresora predeterminada.</translation>
    </message>
    <message>
        <source>The printer page must be at least %1 x %2.</source>
        <translation>La página de la impresora debe medir al menos %1 x %2 pulgadas.</translation>
    </message>
</context>
<context>
    <name>Scales</name>
    <message>
        <source>Ionian Mode (Major)</source>
        <translation>Modo jónico (mayor)</translation>
    </message>
    <message>
        <source>Dorian Mode</source>
        <translation>Modo dórico</translation>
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
        <translation>Modo mixolidio</translation>
    </message>
    <message>
        <source>Aeolian Mode (Natural Minor)</source>
        <translation>Modo eólico (menor natural)</translation>
    </message>
    <message>
        <source>Locrian Mode</source>
        <translation>Modo locrio</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation>Pentatónica mayor</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Pentatónica menor</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>Blues</translation>
    </message>
    <message>
        <source>Harmonic Minor</source>
        <translation>Menor armónica</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Menor melódica</translation>
    </message>
    <message>
        <source>Whole-Half Diminished</source>
        <translation>Disminuida tono-semitono</translation>
    </message>
    <message>
        <source>Half-Whole Diminished</source>
        <translation>Disminuida semitono-tono</translation>
    </message>
    <message>
        <source>Diminshed Whole Tone</source>
        <translation>Alterada</translation>
    </message>
    <message>
        <source>Whole Tone</source>
        <translation>Tonos enteros</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Chords</source>
        <translation>Acordes</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Escalas</translation>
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
        <translation>Sol sostenido</translation>
    </message>
    <message>
        <source>La</source>
        <translation>La</translation>
    </message>
    <message>
        <source>La sharp</source>
        <translation>La sostenido</translation>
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
        <translation>Do sostenido</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Re sharp</source>
        <translation>Re sostenido</translation>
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
        <translation>Fa sostenido</translation>
    </message>
    <message>
        <source>La flat</source>
        <translation>La bemol</translation>
    </message>
    <message>
        <source>Si flat</source>
        <translation>Si bemol</translation>
    </message>
    <message>
        <source>Re flat</source>
        <translation>Re bemol</translation>
    </message>
    <message>
        <source>Mi flat</source>
        <translation>Mi bemol</translation>
    </message>
    <message>
        <source>Sol flat</source>
        <translation>Sol bemol</translation>
    </message>
    <message>
        <source>Do double flat</source>
        <translation>Do doble bemol</translation>
    </message>
    <message>
        <source>Do flat</source>
        <translation>Do bemol</translation>
    </message>
    <message>
        <source>Do double sharp</source>
        <translation>Do doble sostenido</translation>
    </message>
    <message>
        <source>Re double flat</source>
        <translation>Re doble bemol</translation>
    </message>
    <message>
        <source>Re double sharp</source>
        <translation>Re doble sostenido</translation>
    </message>
    <message>
        <source>Mi double flat</source>
        <translation>Mi doble bemol</translation>
    </message>
    <message>
        <source>Mi sharp</source>
        <translation>Mi sostenido</translation>
    </message>
    <message>
        <source>Mi double sharp</source>
        <translation>Mi doble sostenido</translation>
    </message>
    <message>
        <source>Fa double flat</source>
        <translation>Fa doble bemol</translation>
    </message>
    <message>
        <source>Fa flat</source>
        <translation>Fa bemol</translation>
    </message>
    <message>
        <source>Fa double sharp</source>
        <translation>Fa doble sostenido</translation>
    </message>
    <message>
        <source>Sol double flat</source>
        <translation>Sol doble bemol</translation>
    </message>
    <message>
        <source>Sol double sharp</source>
        <translation>Sol doble sostenido</translation>
    </message>
    <message>
        <source>La double flat</source>
        <translation>La doble bemol</translation>
    </message>
    <message>
        <source>La double sharp</source>
        <translation>La doble sostenido</translation>
    </message>
    <message>
        <source>Si double flat</source>
        <translation>Si doble bemol</translation>
    </message>
    <message>
        <source>Si sharp</source>
        <translation>Si sostenido</translation>
    </message>
    <message>
        <source>Si double sharp</source>
        <translation>Si doble sostenido</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>no note</source>
        <translation>sin nota</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>no notes</source>
        <translation>sin notas</translation>
    </message>
    <message>
        <source>%1, included</source>
        <translation>%1, elegida</translation>
    </message>
    <message>
        <source>%1, left out</source>
        <translation>%1, no elegida</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Cuerda %1</translation>
    </message>
    <message>
        <source>String %1, %2</source>
        <translation>Cuerda %1, %2</translation>
    </message>
    <message>
        <source>Fret %1</source>
        <translation>Traste %1</translation>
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
        <translation>%1 en el traste %2</translation>
    </message>
</context>
<context>
    <name>Text sheet</name>
    <message>
        <source>Fret</source>
        <translation>Traste</translation>
    </message>
</context>
<context>
    <name>Tunings</name>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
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
        <translation>Medio tono abajo</translation>
    </message>
    <message>
        <source>Whole Step Down</source>
        <translation>Un tono abajo</translation>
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
        <translation>Do agudo</translation>
    </message>
    <message>
        <source>D Tuning</source>
        <translation>Afinación en re</translation>
    </message>
    <message>
        <source>Double C</source>
        <translation>Double C</translation>
    </message>
</context>
</TS>

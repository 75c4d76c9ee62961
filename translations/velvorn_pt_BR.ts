<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CFinderDlg</name>
    <message>
        <source>Sent to the printer: %1</source>
        <translation>Enviado para a impressora: %1</translation>
    </message>
    <message>
        <source>Included notes</source>
        <translation>Notas usadas</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Braço</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impressão</translation>
    </message>
    <message>
        <source>%1, not the tuning shown</source>
        <translation>%1, não a afinação mostrada</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>The print service refused the password. Please try again.</source>
        <translation>O serviço de impressão recusou a senha. Tente novamente.</translation>
    </message>
    <message>
        <source>The print service asks for a password.</source>
        <translation>O serviço de impressão pede uma senha.</translation>
    </message>
    <message>
        <source>Printer &quot;%1&quot; refused the password. Please try again.</source>
        <translation>A impressora “%1” recusou a senha. Tente novamente.</translation>
    </message>
    <message>
        <source>Printer &quot;%1&quot; asks for a password.</source>
        <translation>A impressora “%1” pede uma senha.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Fret chart</source>
        <translation>Diagrama do braço</translation>
    </message>
    <message>
        <source>String %1, fret %2</source>
        <translation>Corda %1, casa %2</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Afinação</translation>
    </message>
    <message>
        <source>String %1 open note</source>
        <translation>Nota solta da corda %1</translation>
    </message>
    <message>
        <source>%1 strings by %2 frets; the arrows move, Ctrl+L says the string, Ctrl+Shift+L the fret, Ctrl+1 to Ctrl+6 a string by its number</source>
        <translation>%1 cordas por %2 casas; as setas movem, Ctrl+L diz a corda, Ctrl+Shift+L a casa, Ctrl+1 a Ctrl+6 uma corda pelo número</translation>
    </message>
    <message>
        <source>string 1, the last string</source>
        <translation>corda 1, a última corda</translation>
    </message>
    <message>
        <source>string %1, the first string</source>
        <translation>corda %1, a primeira corda</translation>
    </message>
    <message>
        <source>fret 0, the first fret</source>
        <translation>casa 0, a primeira casa</translation>
    </message>
    <message>
        <source>fret %1, the last fret</source>
        <translation>casa %1, a última casa</translation>
    </message>
</context>
<context>
    <name>Chord boxes</name>
    <message>
        <source>%1 of %2 shapes, easiest first</source>
        <translation>%1 de %2 formas, as mais fáceis primeiro</translation>
    </message>
    <message>
        <source>open position</source>
        <translation>posição aberta</translation>
    </message>
    <message>
        <source>at fret %1</source>
        <translation>na casa %1</translation>
    </message>
    <message>
        <source>barre from string %1 to string %2</source>
        <translation>pestana da corda %1 à corda %2</translation>
    </message>
    <message>
        <source>string %1 muted</source>
        <translation>corda %1 abafada</translation>
    </message>
    <message>
        <source>string %1 open</source>
        <translation>corda %1 solta</translation>
    </message>
    <message>
        <source>string %1 fret %2 finger %3</source>
        <translation>corda %1 casa %2 dedo %3</translation>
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
        <translation>Capotraste %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, sounding %2</source>
        <translation>%1, soando %2</translation>
    </message>
</context>
<context>
    <name>Chords</name>
    <message>
        <source>Major</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Major 6th</source>
        <translation>Sexta</translation>
    </message>
    <message>
        <source>Major 7th</source>
        <translation>Sétima maior</translation>
    </message>
    <message>
        <source>Dominant 7th</source>
        <translation>Sétima dominante</translation>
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
        <translation>Menor com sexta</translation>
    </message>
    <message>
        <source>Minor 7th</source>
        <translation>Menor com sétima</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Aumentado</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminuto</translation>
    </message>
    <message>
        <source>Diminished 7th</source>
        <translation>Sétima diminuta</translation>
    </message>
    <message>
        <source>Half Diminished 7th</source>
        <translation>Meio diminuto</translation>
    </message>
    <message>
        <source>Power Chord</source>
        <translation>Power chord (quinta)</translation>
    </message>
    <message>
        <source>Major 6th Add 9th</source>
        <translation>Maior com sexta e nona</translation>
    </message>
    <message>
        <source>Major Add 9th</source>
        <translation>Maior com nona (add9)</translation>
    </message>
    <message>
        <source>Minor Add 9th</source>
        <translation>Menor com nona (add9)</translation>
    </message>
    <message>
        <source>Dominant 9th</source>
        <translation>Nona dominante</translation>
    </message>
    <message>
        <source>Minor 9th</source>
        <translation>Menor com nona</translation>
    </message>
    <message>
        <source>Major 9th</source>
        <translation>Nona maior</translation>
    </message>
    <message>
        <source>Dominant 7th Suspended 4th</source>
        <translation>Sétima dominante sus4</translation>
    </message>
    <message>
        <source>Dominant 7th Flat 9th</source>
        <translation>Sétima dominante com nona menor</translation>
    </message>
    <message>
        <source>Dominant 7th Sharp 9th</source>
        <translation>Sétima dominante com nona aumentada</translation>
    </message>
    <message>
        <source>Dominant 7th Flat 5th</source>
        <translation>Sétima dominante com quinta diminuta</translation>
    </message>
    <message>
        <source>Augmented 7th</source>
        <translation>Sétima aumentada</translation>
    </message>
    <message>
        <source>Dominant 11th</source>
        <translation>Décima primeira dominante</translation>
    </message>
    <message>
        <source>Minor 11th</source>
        <translation>Menor com décima primeira</translation>
    </message>
    <message>
        <source>Dominant 13th</source>
        <translation>Décima terceira dominante</translation>
    </message>
    <message>
        <source>Minor Major 7th</source>
        <translation>Menor com sétima maior</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Writes the printed page to FILE (.pdf, .png or .svg), a book of pages to a .pdf, or a text sheet (.txt).</source>
        <translation>Grava a página impressa em FILE (.pdf, .png ou .svg), um livro de páginas em um .pdf, ou uma folha de texto (.txt).</translation>
    </message>
    <message>
        <source>Prints the page on the default printer.</source>
        <translation>Imprime a página na impressora padrão.</translation>
    </message>
    <message>
        <source>Paper of an export: letter or a4 (default: the locale&apos;s).</source>
        <translation>Papel de uma exportação: letter ou a4 (padrão: o da região).</translation>
    </message>
    <message>
        <source>The key (default G), or all: a page for each.</source>
        <translation>O tom (padrão G), ou all: uma página para cada.</translation>
    </message>
    <message>
        <source>A chord by name or symbol (default Major; Am7 sets the key too), or all: a page for each.</source>
        <translation>Um acorde pelo nome ou cifra (padrão Maior; Am7 define também o tom), ou all: uma página para cada.</translation>
    </message>
    <message>
        <source>A scale by name, or all: a page for each.</source>
        <translation>Uma escala pelo nome, ou all: uma página para cada.</translation>
    </message>
    <message>
        <source>Includes a note besides the chord&apos;s or scale&apos;s (repeatable).</source>
        <translation>Inclui uma nota além das do acorde ou da escala (repetível).</translation>
    </message>
    <message>
        <source>Leaves a note out, the root too (repeatable).</source>
        <translation>Deixa uma nota de fora, a tônica também (repetível).</translation>
    </message>
    <message>
        <source>Shows degrees above the key instead of note names.</source>
        <translation>Mostra os graus acima do tom em vez dos nomes das notas.</translation>
    </message>
    <message>
        <source>Spells note names with flats (Bb, not A#) on the page and in --list keys.</source>
        <translation>Escreve os nomes das notas com bemóis (Bb, não A#) na página e em --list keys.</translation>
    </message>
    <message>
        <source>With --list keys: names safe in file names (As, not A#).</source>
        <translation>Com --list keys: nomes seguros em nomes de arquivo (As, não A#).</translation>
    </message>
    <message>
        <source>Writes and reads notes as letters (default), german (H, and B for B flat) or solfege (Do Re Mi).</source>
        <translation>Escreve e lê as notas como letters (padrão), german (H, e B para si bemol) ou solfege (Do Ré Mi).</translation>
    </message>
    <message>
        <source>Mirrors the chart: the highest string leftmost.</source>
        <translation>Espelha o diagrama: a corda mais aguda à esquerda.</translation>
    </message>
    <message>
        <source>The frets on the page, from A to B, 0 &lt;= A &lt; B &lt;= 24 (default 0-14).</source>
        <translation>As casas da página, de A a B, 0 &lt;= A &lt; B &lt;= 24 (padrão 0-14).</translation>
    </message>
    <message>
        <source>Adds the notes and degrees, the string names and the position dots, and boxes the root.</source>
        <translation>Acrescenta as notas e os graus, os nomes das cordas e as marcações de posição, e destaca a tônica com um quadro.</translation>
    </message>
    <message>
        <source>%1; see velvorn --help</source>
        <translation>%1; veja velvorn --help</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;; see velvorn --help</source>
        <translation>“%1” inesperado; veja velvorn --help</translation>
    </message>
    <message>
        <source>unknown note names &quot;%1&quot;; %2</source>
        <translation>nomes de notas “%1” desconhecidos; %2</translation>
    </message>
    <message>
        <source>the note names are: letters, german, solfege</source>
        <translation>os nomes de notas são: letters, german, solfege</translation>
    </message>
    <message>
        <source>no notes</source>
        <translation>nenhuma nota</translation>
    </message>
    <message>
        <source>one note</source>
        <translation>uma nota</translation>
    </message>
    <message>
        <source>two notes</source>
        <translation>duas notas</translation>
    </message>
    <message>
        <source>three notes</source>
        <translation>três notas</translation>
    </message>
    <message>
        <source>four notes</source>
        <translation>quatro notas</translation>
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
        <translation>sete notas</translation>
    </message>
    <message>
        <source>eight notes</source>
        <translation>oito notas</translation>
    </message>
    <message>
        <source>nine notes</source>
        <translation>nove notas</translation>
    </message>
    <message>
        <source>ten notes</source>
        <translation>dez notas</translation>
    </message>
    <message>
        <source>eleven notes</source>
        <translation>onze notas</translation>
    </message>
    <message>
        <source>twelve notes</source>
        <translation>doze notas</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 notas</translation>
    </message>
    <message>
        <source>not read as notes</source>
        <translation>não lido como notas</translation>
    </message>
    <message>
        <source>read as %1: %2</source>
        <translation>lido como %1: %2</translation>
    </message>
    <message>
        <source>%1 and then something that is not a note</source>
        <translation>%1 e depois algo que não é uma nota</translation>
    </message>
    <message>
        <source>a note is one of %1, or a flat such as %2</source>
        <translation>uma nota é uma de %1, ou um bemol como %2</translation>
    </message>
    <message>
        <source>the scale &quot;%1&quot; could be %2; give the whole name</source>
        <translation>a escala “%1” pode ser %2; dê o nome inteiro</translation>
    </message>
    <message>
        <source>the chord &quot;%1&quot; could be %2; give the whole name</source>
        <translation>o acorde “%1” pode ser %2; dê o nome inteiro</translation>
    </message>
    <message>
        <source>unknown scale &quot;%1&quot;; %2</source>
        <translation>escala “%1” desconhecida; %2</translation>
    </message>
    <message>
        <source>unknown chord &quot;%1&quot;; %2</source>
        <translation>acorde “%1” desconhecido; %2</translation>
    </message>
    <message>
        <source>the scales are: %1; or all (--list scales gives their short names)</source>
        <translation>as escalas são: %1; ou all (--list scales dá os nomes curtos)</translation>
    </message>
    <message>
        <source>the chords are: %1; or all (--list chords gives their short names)</source>
        <translation>os acordes são: %1; ou all (--list chords dá os nomes curtos)</translation>
    </message>
    <message>
        <source>&quot;D A D G A D&quot; or &quot;DADGAD&quot;</source>
        <translation>“D A D G A D” ou “DADGAD”</translation>
    </message>
    <message>
        <source>unknown tuning &quot;%1&quot; (%2); the tunings are: %3; or six notes, low string first, such as %4</source>
        <translation>afinação “%1” desconhecida (%2); as afinações são: %3; ou seis notas, da corda mais grave, como %4</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; %2</source>
        <translation>tom “%1” desconhecido; %2</translation>
    </message>
    <message>
        <source>give --chord or --scale, not both</source>
        <translation>dê --chord ou --scale, não os dois</translation>
    </message>
    <message>
        <source>--chord &quot;%1&quot; names its root, which --key &quot;%2&quot; contradicts; give one of them</source>
        <translation>--chord “%1” indica a tônica, que --key “%2” contradiz; dê só um deles</translation>
    </message>
    <message>
        <source>unknown note &quot;%1&quot;; %2</source>
        <translation>nota “%1” desconhecida; %2</translation>
    </message>
    <message>
        <source>unknown fret range &quot;%1&quot;; %2</source>
        <translation>intervalo de casas “%1” desconhecido; %2</translation>
    </message>
    <message>
        <source>give the first and the last fret as A-B, 0 &lt;= A &lt; B &lt;= 24, such as 0-24 or 5-12</source>
        <translation>dê a primeira e a última casa como A-B, 0 &lt;= A &lt; B &lt;= 24, por exemplo 0-24 ou 5-12</translation>
    </message>
    <message>
        <source>the title is empty; a printed page needs one</source>
        <translation>o título está vazio; uma página impressa precisa de um</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;; %2</source>
        <translation>papel “%1” desconhecido; %2</translation>
    </message>
    <message>
        <source>the papers are: letter, a4</source>
        <translation>os papéis são: letter, a4</translation>
    </message>
    <message>
        <source>cannot export to &quot;%1&quot;: the file name must end in .pdf, .png, .svg or .txt</source>
        <translation>não é possível exportar para “%1”: o nome do arquivo deve terminar em .pdf, .png, .svg ou .txt</translation>
    </message>
    <message>
        <source>cannot export a book to &quot;%1&quot;: a PNG holds one page; give a .pdf file</source>
        <translation>não é possível exportar um livro para “%1”: um PNG contém uma página; dê um arquivo .pdf</translation>
    </message>
    <message>
        <source>cannot export a book to &quot;%1&quot;: an SVG holds one page; give a .pdf file</source>
        <translation>não é possível exportar um livro para “%1”: um SVG contém uma página; dê um arquivo .pdf</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>não é possível gravar “%1”: %2</translation>
    </message>
    <message>
        <source>cannot draw the page for &quot;%1&quot;</source>
        <translation>não é possível desenhar a página para “%1”</translation>
    </message>
    <message>
        <source>%1 does not go with --list</source>
        <translation>%1 não combina com --list</translation>
    </message>
    <message>
        <source>unknown list &quot;%1&quot;; %2</source>
        <translation>lista “%1” desconhecida; %2</translation>
    </message>
    <message>
        <source>%1 goes with --list keys only</source>
        <translation>%1 só combina com --list keys</translation>
    </message>
    <message>
        <source>%1 goes with --export only; the printer prints on its own paper</source>
        <translation>%1 só combina com --export; a impressora imprime no próprio papel</translation>
    </message>
    <message>
        <source>%1 goes with a .pdf, .png or .svg export</source>
        <translation>%1 combina com uma exportação .pdf, .png ou .svg</translation>
    </message>
    <message>
        <source>%1 goes with --export or --print; the window takes --tuning, --key, --chord, --scale, --include, --exclude, --numbers, --note-names and --left-handed</source>
        <translation>%1 combina com --export ou --print; a janela aceita --tuning, --key, --chord, --scale, --include, --exclude, --numbers, --note-names e --left-handed</translation>
    </message>
    <message>
        <source>%1 goes with --export or --print; the window shows frets 0 to 14</source>
        <translation>%1 combina com --export ou --print; a janela mostra as casas de 0 a 14</translation>
    </message>
    <message>
        <source>--note-names solfege goes with --export or --print; the window&apos;s cells are too narrow for names such as Sol#</source>
        <translation>--note-names solfege combina com --export ou --print; as células da janela são estreitas demais para nomes como Sol#</translation>
    </message>
    <message>
        <source>the window shows one key and one chord or scale; &quot;all&quot; makes a book with --export or --print</source>
        <translation>a janela mostra um tom e um acorde ou escala; “all” faz um livro com --export ou --print</translation>
    </message>
    <message>
        <source>%1 is an option of the window, which does not open with --export, --print, --list, --help or --version; did you mean --title?</source>
        <translation>%1 é uma opção da janela, que não abre com --export, --print, --list, --help ou --version; você quis dizer --title?</translation>
    </message>
    <message>
        <source>%1 is an option of the window, which does not open with --export, --print, --list, --help or --version</source>
        <translation>%1 é uma opção da janela, que não abre com --export, --print, --list, --help ou --version</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: not a regular file</source>
        <translation>%1 “%2”: não é um arquivo comum</translation>
    </message>
    <message>
        <source>interrupted when the page was already with the printer: it prints</source>
        <translation>interrompido quando a página já estava na impressora: ela será impressa</translation>
    </message>
    <message>
        <source>not enough memory to finish</source>
        <translation>memória insuficiente para terminar</translation>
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
Sem --export, --print, --list, --name, --help e --version, a janela se abre no estado
dado por --tuning, --key, --chord ou --scale, --include, --exclude, --numbers,
--note-names (letters ou german) e --left-handed.
Um acorde pode ser uma cifra com a tônica, que define o tom: --chord Am7, --chord F#m7b5.
Como fazer um acorde: --list shapes --chord Am, --shapes com --export, --name x02210.
As opções do próprio Qt, como -style NAME, -platform NAME, -reverse ou -session ID, vão para
a janela.
</translation>
    </message>
    <message>
        <source>Draws the chord&apos;s shapes as chord boxes instead of the chart.</source>
        <translation>Desenha as formas do acorde como diagramas de acorde em vez da tabela.</translation>
    </message>
    <message>
        <source>The frets a hand spans in a shape, 3 to 6 (default 4).</source>
        <translation>As casas que uma mão abrange numa forma, de 3 a 6 (padrão 4).</translation>
    </message>
    <message>
        <source>%1 takes one key and one chord or scale; &quot;all&quot; makes a book</source>
        <translation>%1 aceita um tom e um acorde ou escala; “all” faz um livro</translation>
    </message>
    <message>
        <source>%1 has no shape a hand can hold in this tuning on frets %2 to %3 within a span of %4 frets</source>
        <translation>%1 não tem forma que uma mão consiga fazer nesta afinação nas casas %2 a %3 abrangendo %4 casas</translation>
    </message>
    <message>
        <source>unknown span &quot;%1&quot;; %2</source>
        <translation>abertura “%1” desconhecida; %2</translation>
    </message>
    <message>
        <source>give the frets a hand spans, from %1 to %2</source>
        <translation>dê as casas que uma mão abrange, de %1 a %2</translation>
    </message>
    <message>
        <source>%1 does not go with --list shapes</source>
        <translation>%1 não combina com --list shapes</translation>
    </message>
    <message>
        <source>%1 does not go with --name</source>
        <translation>%1 não combina com --name</translation>
    </message>
    <message>
        <source>give a fret from 0 to 24 or x (muted) for each of the six strings, low string first, such as &quot;x 0 2 2 1 0&quot; or x02210</source>
        <translation>dê uma casa de 0 a 24 ou x (abafada) para cada uma das seis cordas, corda grave primeiro, como “x 0 2 2 1 0” ou x02210</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; are not six; %2</source>
        <translation>as casas “%1” não são seis; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; go above fret 24; %2</source>
        <translation>as casas “%1” passam da casa 24; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; hold something that is not a fret; %2</source>
        <translation>as casas “%1” contêm algo que não é uma casa; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; make no chord of the chord list</source>
        <translation>as casas “%1” não formam nenhum acorde da lista de acordes</translation>
    </message>
    <message>
        <source>%1 does not go with --list chords</source>
        <translation>%1 não combina com --list chords</translation>
    </message>
    <message>
        <source>give one of --export, --print, --list and --name</source>
        <translation>dê uma de --export, --print, --list e --name</translation>
    </message>
    <message>
        <source>%1 goes with --shapes and --list shapes</source>
        <translation>%1 combina com --shapes e --list shapes</translation>
    </message>
    <message>
        <source>%1 does not go with --shapes</source>
        <translation>%1 não combina com --shapes</translation>
    </message>
    <message>
        <source>--chord &quot;%1&quot; is read as %2 %3, not as %4</source>
        <translation>--chord “%1” é lido como %2 %3, não como %4</translation>
    </message>
    <message>
        <source>The page&apos;s title (default: the key and the chord&apos;s or scale&apos;s name, A Minor 7th); a book&apos;s document title.</source>
        <translation>O título da página (padrão: o tom e o nome do acorde ou da escala, A Menor com sétima); num livro, o título do documento.</translation>
    </message>
    <message>
        <source>The sheet&apos;s look: chart (default), the window&apos;s grid, or fretboard, the neck as a method book draws it.</source>
        <translation>A aparência da folha: chart (padrão), a grade da janela, ou fretboard, o braço como um método o desenha.</translation>
    </message>
    <message>
        <source>unknown look &quot;%1&quot;; %2</source>
        <translation>aparência “%1” desconhecida; %2</translation>
    </message>
    <message>
        <source>the looks are: chart, fretboard</source>
        <translation>as aparências são: chart, fretboard</translation>
    </message>
    <message>
        <source>Spells notes as the key, chord or scale writes them (key, the default: Bb D F Ab for Bb7), or with sharps or flats throughout.</source>
        <translation>Escreve as notas como a tonalidade, o acorde ou a escala as escreve (key, o padrão: Bb D F Ab para Bb7), ou sempre com sustenidos ou bemóis.</translation>
    </message>
    <message>
        <source>--flats is --spelling flats; give one of them</source>
        <translation>--flats é --spelling flats; dê só um deles</translation>
    </message>
    <message>
        <source>unknown spelling &quot;%1&quot;; %2</source>
        <translation>escrita “%1” desconhecida; %2</translation>
    </message>
    <message>
        <source>the spellings are: key, sharps, flats</source>
        <translation>as escritas são: key, sharps, flats</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>não é possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <source>the system refuses the program a thread to draw the picture</source>
        <translation>o sistema recusa ao programa uma thread para desenhar a imagem</translation>
    </message>
    <message>
        <source>%1 is given %2 times; give it once</source>
        <translation>%1 foi dado %2 vezes; dê-o uma só vez</translation>
    </message>
    <message>
        <source>%1 goes with --list shapes only</source>
        <translation>%1 só combina com --list shapes</translation>
    </message>
    <message>
        <source>With --list shapes: each shape in words, as its chord box is read aloud.</source>
        <translation>Com --list shapes: cada forma em palavras, como seu diagrama é lido em voz alta.</translation>
    </message>
    <message>
        <source>--chord &quot;%1&quot; goes with --export, --print, --list and --name; the window&apos;s chord list has the chords of --list chords up to Half Diminished 7th, each on its root</source>
        <translation>--chord “%1” vai com --export, --print, --list e --name; a lista de acordes da janela tem os acordes de --list chords até Meio diminuto, cada um sobre sua fundamental</translation>
    </message>
    <message>
        <source>Besides the window&apos;s 13 chords, sheets, books and lists take the chords guitarists write: C5, C6/9, Cadd9, Cmadd9, C9, Cm9, Cmaj9, C7sus4, C7b9, C7#9, C7b5, C7#5, C11, Cm11, C13, Cm(maj7), and any chord over another bass: C/E, D/F#, Am/G. Shapes come as a teacher shows them, the open shape first, then the barres, each followed by its variants, indented. The chords of a key in Roman numerals: --list chords --scale major --key C (I C, ii Dm, ... V7 G7).</source>
        <translation>Além dos 13 acordes da janela, as folhas, os livros e as listas aceitam os acordes que os guitarristas escrevem: C5, C6/9, Cadd9, Cmadd9, C9, Cm9, Cmaj9, C7sus4, C7b9, C7#9, C7b5, C7#5, C11, Cm11, C13, Cm(maj7), e qualquer acorde sobre outro baixo: C/E, D/F#, Am/G. As formas vêm como um professor as mostra, a forma aberta primeiro, depois as pestanas, cada uma seguida de suas variantes, recuadas. Os acordes de um tom em algarismos romanos: --list chords --scale major --key C (I C, ii Dm, ... V7 G7).</translation>
    </message>
    <message>
        <source>A song on one page: --chords &quot;Am F C G&quot; draws a box a chord, each the first shape a teacher shows; --song song.cho reads a ChordPro file (its title, artist, key, capo, {define} shapes and the chords in brackets). With --capo 3 each box is the shape played above the capo, named with the chord that sounds: C (Eb). Example: velvorn --export song.pdf --song song.cho --transpose -2.</source>
        <translation>Uma música em uma página: --chords “Am F C G” desenha um diagrama por acorde, cada um a primeira forma que um professor mostra; --song musica.cho lê um arquivo ChordPro (título, artista, tom, capotraste, formas {define} e os acordes entre colchetes). Com --capo 3 cada diagrama é a forma tocada acima do capotraste, com o nome do acorde que soa: C (Eb). Exemplo: velvorn --export musica.pdf --song musica.cho --transpose -2.</translation>
    </message>
    <message>
        <source>A song&apos;s chords as boxes, in the order given, each drawn once: &quot;Am F C G&quot;, a shape after a colon (&quot;F:xx3211&quot;).</source>
        <translation>Os acordes de uma música como diagramas, na ordem dada, cada um uma vez: “Am F C G”, uma forma depois de dois-pontos (“F:xx3211”).</translation>
    </message>
    <message>
        <source>A song&apos;s chords as boxes, read from a ChordPro file: its title, artist, key, capo and {define} shapes.</source>
        <translation>Os acordes de uma música como diagramas, lidos de um arquivo ChordPro: título, artista, tom, capotraste e formas {define}.</translation>
    </message>
    <message>
        <source>With --chords and --capo: the chords given are the shapes played, not what sounds.</source>
        <translation>Com --chords e --capo: os acordes dados são as formas tocadas, não o que soa.</translation>
    </message>
    <message>
        <source>Moves a song&apos;s chords N semitones, -11 to 11, spelt in the new key.</source>
        <translation>Move os acordes de uma música N semitons, de -11 a 11, escritos no novo tom.</translation>
    </message>
    <message>
        <source>%1 does not go with a song&apos;s chords</source>
        <translation>%1 não vai com os acordes de uma música</translation>
    </message>
    <message>
        <source>unknown chord &quot;%1&quot;; a chord is a root and a symbol, such as Am, F#m7b5 or D/F# (--list chords gives the symbols)</source>
        <translation>acorde desconhecido “%1”; um acorde é uma fundamental e um símbolo, como Am, F#m7b5 ou D/F# (--list chords dá os símbolos)</translation>
    </message>
    <message>
        <source>the shape &quot;%1&quot; is not six frets from 0 to 24, low string first, x for a muted string</source>
        <translation>a forma “%1” não são seis casas de 0 a 24, corda grave primeiro, x para uma corda abafada</translation>
    </message>
    <message>
        <source>the chord &quot;%1&quot; has no closing ]</source>
        <translation>o acorde “%1” não tem ] de fechamento</translation>
    </message>
    <message>
        <source>the capo &quot;%1&quot; is not a fret from 1 to 12</source>
        <translation>o capotraste “%1” não é uma casa de 1 a 12</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, the most a song file may be</source>
        <translation>%1 passa de %2 MiB, o máximo para um arquivo de música</translation>
    </message>
    <message>
        <source>the line is longer than %1 KiB, the most a song&apos;s line may be</source>
        <translation>a linha passa de %1 KiB, o máximo para uma linha de música</translation>
    </message>
    <message>
        <source>the line is not text (a NUL byte, or bytes that are not UTF-8)</source>
        <translation>a linha não é texto (um byte NUL, ou bytes que não são UTF-8)</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, linha %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>cannot read the song &quot;%1&quot;: %2</source>
        <translation>não é possível ler a música “%1”: %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number from %3 to %4</source>
        <translation>%1 “%2” não é um número de %3 a %4</translation>
    </message>
    <message>
        <source>give --chords or --song, not both</source>
        <translation>dê --chords ou --song, não ambos</translation>
    </message>
    <message>
        <source>--chords gives no chord; give them as &quot;Am F C G&quot;</source>
        <translation>--chords não dá nenhum acorde; dê-os assim: “Am F C G”</translation>
    </message>
    <message>
        <source>%1 has no chord in square brackets, such as [Am]</source>
        <translation>%1 não tem nenhum acorde entre colchetes, como [Am]</translation>
    </message>
    <message>
        <source>%1 goes with --chords and --capo</source>
        <translation>%1 vai com --chords e --capo</translation>
    </message>
    <message>
        <source>%1 goes with --chords or --song</source>
        <translation>%1 vai com --chords ou --song</translation>
    </message>
    <message>
        <source>%1 goes with --chords, --song, or a chart&apos;s --export or --print</source>
        <translation>%1 vai com --chords, --song, ou o --export ou --print de um gráfico</translation>
    </message>
    <message>
        <source>%1 goes with --export, --print or --list shapes</source>
        <translation>%1 vai com --export, --print ou --list shapes</translation>
    </message>
    <message>
        <source>A capo at fret N, 1 to 12: a song&apos;s boxes show the shapes played above it, named with the chord that sounds; a chart counts its frets from it.</source>
        <translation>Um capotraste na casa N, de 1 a 12: os diagramas de uma música mostram as formas tocadas acima dele, com o nome do acorde que soa; um gráfico conta suas casas a partir dele.</translation>
    </message>
    <message>
        <source>Draws the scale&apos;s positions, each a box of its own frets: caged (the five CAGED shapes of the major scale and its modes), boxes (a pentatonic&apos;s five boxes) or 3nps (seven positions of three notes a string).</source>
        <translation>Desenha as posições da escala, cada uma em suas próprias casas: caged (as cinco formas CAGED da escala maior e seus modos), boxes (os cinco desenhos de uma pentatônica) ou 3nps (sete posições de três notas por corda).</translation>
    </message>
    <message>
        <source>unknown positions &quot;%1&quot;; %2</source>
        <translation>posições “%1” desconhecidas; %2</translation>
    </message>
    <message>
        <source>the positions are: caged, boxes, 3nps</source>
        <translation>as posições são: caged, boxes, 3nps</translation>
    </message>
    <message>
        <source>%1 does not go with --positions</source>
        <translation>%1 não combina com --positions</translation>
    </message>
    <message>
        <source>--positions goes with --scale</source>
        <translation>--positions vai com --scale</translation>
    </message>
    <message>
        <source>--list positions goes with --positions</source>
        <translation>--list positions vai com --positions</translation>
    </message>
    <message>
        <source>%1 does not go with --list positions</source>
        <translation>%1 não combina com --list positions</translation>
    </message>
    <message>
        <source>%1 goes with --export, --print or --list positions</source>
        <translation>%1 vai com --export, --print ou --list positions</translation>
    </message>
    <message>
        <source>%1 goes with --export, --print, --list and --name; the window is a six-string guitar</source>
        <translation>%1 vai com --export, --print, --list e --name; a janela é um violão de seis cordas</translation>
    </message>
    <message>
        <source>Prints the names of the instruments, tunings, chords, scales or keys; the chords of a key with --scale; the shapes of a chord, easiest first; or a scale&apos;s positions, with --positions.</source>
        <translation>Mostra os nomes dos instrumentos, afinações, acordes, escalas ou tons; com --scale, os acordes de um tom; as formas de um acorde, as mais fáceis primeiro; ou, com --positions, as posições de uma escala.</translation>
    </message>
    <message>
        <source>Names the chord that frets make, one a string, low string first: &quot;x 0 2 2 1 0&quot; or x02210.</source>
        <translation>Nomeia o acorde que trastes formam, um por corda, a corda grave primeiro: “x 0 2 2 1 0” ou x02210.</translation>
    </message>
    <message>
        <source>The instrument of the sheets (default guitar); --list instruments gives them all.</source>
        <translation>O instrumento das folhas (padrão guitar); --list instruments lista todos.</translation>
    </message>
    <message>
        <source>A tuning by name, or a note a string, low string first, each with its octave where it matters: &quot;G4 C4 E4 A4&quot;.</source>
        <translation>Uma afinação pelo nome, ou uma nota por corda, a corda grave primeiro, cada uma com sua oitava onde importa: “G4 C4 E4 A4”.</translation>
    </message>
    <message>
        <source>unknown instrument &quot;%1&quot;; %2</source>
        <translation>instrumento desconhecido “%1”; %2</translation>
    </message>
    <message>
        <source>the instruments are: %1</source>
        <translation>os instrumentos são: %1</translation>
    </message>
    <message>
        <source>the tuning &quot;%1&quot; has a note outside octaves %2 to %3 (C4 is middle C)</source>
        <translation>a afinação “%1” tem uma nota fora das oitavas %2 a %3 (C4 é o dó central)</translation>
    </message>
    <message>
        <source>unknown tuning &quot;%1&quot; (%2); --instrument %3 has %4 strings, and its tunings are: %5; or %6, low string first, each with its octave where it matters, such as &quot;%7&quot;</source>
        <translation>afinação desconhecida “%1” (%2); --instrument %3 tem %4 cordas, e suas afinações são: %5; ou %6, a corda grave primeiro, cada uma com sua oitava onde importa, como “%7”</translation>
    </message>
    <message>
        <source>--instrument %1 plays single notes: chord shapes are drawn for the guitars, the ukuleles, the mandolin and the banjo</source>
        <translation>--instrument %1 toca notas soltas: as formas de acordes são desenhadas para os violões, os ukuleles, o bandolim e o banjo</translation>
    </message>
    <message>
        <source>%1 on the neck leaves the short string of --instrument %2 alone; give its sheets without it</source>
        <translation>%1 no braço deixa livre a corda curta de --instrument %2; dê suas folhas sem ele</translation>
    </message>
    <message>
        <source>scale positions are drawn for strings that rise in pitch from the low string, without a short string: not for --instrument %1 in this tuning</source>
        <translation>as posições de escala são desenhadas para cordas que sobem a partir da corda grave, sem corda curta: não para --instrument %1 nesta afinação</translation>
    </message>
    <message>
        <source>give a fret from 0 to 24 or x (muted) for each of the %1 strings of --instrument %2, low string first</source>
        <translation>dê um traste de 0 a 24 ou x (abafada) para cada uma das %1 cordas de --instrument %2, a corda grave primeiro</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; are not one a string; %2</source>
        <translation>os trastes “%1” não são um por corda; %2</translation>
    </message>
    <message>
        <source>the frets &quot;%1&quot; stop a short string below its own nut; %2</source>
        <translation>os trastes “%1” pressionam uma corda curta abaixo de sua própria pestana; %2</translation>
    </message>
    <message>
        <source>its open note is 0, its first fret the one above its nut</source>
        <translation>sua nota solta é 0, seu primeiro traste o que fica acima de sua pestana</translation>
    </message>
    <message>
        <source>%1 does not go with --list tunings</source>
        <translation>%1 não vai com --list tunings</translation>
    </message>
    <message>
        <source>the lists are: instruments, tunings, chords, scales, keys, shapes, positions</source>
        <translation>as listas são: instruments, tunings, chords, scales, keys, shapes, positions</translation>
    </message>
    <message>
        <source>A shape is listed as a fret a string from the low string (x for a muted string), two spaces, then the finger on each string (- for none): &quot;x 0 2 2 1 0  - - 2 3 1 -&quot;. --list shapes --words says each shape in words.</source>
        <translation>Uma forma é listada por uma casa por corda a partir da corda grave (x para uma corda abafada), dois espaços e então o dedo em cada corda (- para nenhum): “x 0 2 2 1 0  - - 2 3 1 -”. --list shapes --words diz cada forma em palavras.</translation>
    </message>
    <message>
        <source>--instrument draws the sheets, books and lists for guitar-7, guitar-8, bass, bass-5, bass-6, ukulele, ukulele-low-g, baritone-ukulele, mandolin or banjo (--list instruments gives their strings); --tuning then takes a note a string, with its octave where it matters: --instrument ukulele --tuning &quot;G3 C4 E4 A4&quot;.</source>
        <translation>--instrument desenha as folhas, livros e listas para guitar-7, guitar-8, bass, bass-5, bass-6, ukulele, ukulele-low-g, baritone-ukulele, mandolin ou banjo (--list instruments dá suas cordas); --tuning então recebe uma nota por corda, com sua oitava onde importa: --instrument ukulele --tuning “G3 C4 E4 A4”.</translation>
    </message>
    <message>
        <source>the shape &quot;%1&quot; is not %2 frets from 0 to 24, one a string, low string first, x for a muted string</source>
        <translation>a forma “%1” não tem %2 casas de 0 a 24, uma por corda, a corda grave primeiro, x para uma corda abafada</translation>
    </message>
    <message>
        <source>%1 has a capo, which leaves the short string of --instrument %2 alone</source>
        <translation>%1 tem um capotraste, que deixa livre a corda curta de --instrument %2</translation>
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
        <translation>5 sustenido</translation>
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
        <translation>1 dobrado bemol</translation>
    </message>
    <message>
        <source>flat 1</source>
        <translation>1 bemol</translation>
    </message>
    <message>
        <source>sharp 1</source>
        <translation>1 sustenido</translation>
    </message>
    <message>
        <source>double sharp 1</source>
        <translation>1 dobrado sustenido</translation>
    </message>
    <message>
        <source>double flat 2</source>
        <translation>2 dobrado bemol</translation>
    </message>
    <message>
        <source>sharp 2</source>
        <translation>2 sustenido</translation>
    </message>
    <message>
        <source>double sharp 2</source>
        <translation>2 dobrado sustenido</translation>
    </message>
    <message>
        <source>double flat 3</source>
        <translation>3 dobrado bemol</translation>
    </message>
    <message>
        <source>sharp 3</source>
        <translation>3 sustenido</translation>
    </message>
    <message>
        <source>double sharp 3</source>
        <translation>3 dobrado sustenido</translation>
    </message>
    <message>
        <source>double flat 4</source>
        <translation>4 dobrado bemol</translation>
    </message>
    <message>
        <source>flat 4</source>
        <translation>4 bemol</translation>
    </message>
    <message>
        <source>sharp 4</source>
        <translation>4 sustenido</translation>
    </message>
    <message>
        <source>double sharp 4</source>
        <translation>4 dobrado sustenido</translation>
    </message>
    <message>
        <source>double flat 5</source>
        <translation>5 dobrado bemol</translation>
    </message>
    <message>
        <source>double sharp 5</source>
        <translation>5 dobrado sustenido</translation>
    </message>
    <message>
        <source>double flat 6</source>
        <translation>6 dobrado bemol</translation>
    </message>
    <message>
        <source>flat 6</source>
        <translation>6 bemol</translation>
    </message>
    <message>
        <source>sharp 6</source>
        <translation>6 sustenido</translation>
    </message>
    <message>
        <source>double sharp 6</source>
        <translation>6 dobrado sustenido</translation>
    </message>
    <message>
        <source>double flat 7</source>
        <translation>7 dobrado bemol</translation>
    </message>
    <message>
        <source>sharp 7</source>
        <translation>7 sustenido</translation>
    </message>
    <message>
        <source>double sharp 7</source>
        <translation>7 dobrado sustenido</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>String 6 open note</source>
        <translation>Corda 6 solta</translation>
    </message>
    <message>
        <source>String 5 open note</source>
        <translation>Corda 5 solta</translation>
    </message>
    <message>
        <source>String 4 open note</source>
        <translation>Corda 4 solta</translation>
    </message>
    <message>
        <source>String 3 open note</source>
        <translation>Corda 3 solta</translation>
    </message>
    <message>
        <source>String 2 open note</source>
        <translation>Corda 2 solta</translation>
    </message>
    <message>
        <source>String 1 open note</source>
        <translation>Corda 1 solta</translation>
    </message>
    <message>
        <source>Velvorn Chord &amp; Scale Finder</source>
        <translation>Velvorn: acordes e escalas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Mais info</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Graus</translation>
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
        <translation>Afinação da corda 6</translation>
    </message>
    <message>
        <source>String 5 tuning</source>
        <translation>Afinação da corda 5</translation>
    </message>
    <message>
        <source>String 4 tuning</source>
        <translation>Afinação da corda 4</translation>
    </message>
    <message>
        <source>String 3 tuning</source>
        <translation>Afinação da corda 3</translation>
    </message>
    <message>
        <source>String 2 tuning</source>
        <translation>Afinação da corda 2</translation>
    </message>
    <message>
        <source>String 1 tuning</source>
        <translation>Afinação da corda 1</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Cordas</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Common Tunings</source>
        <translation>Afinações comuns</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tom</translation>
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
        <translation>Notas usadas</translation>
    </message>
    <message>
        <source>Tuning Keys</source>
        <translation>Tarraxas</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>About the Velvorn Chord &amp; Scale Finder</source>
        <translation>Sobre o Velvorn: acordes e escalas</translation>
    </message>
    <message>
        <source>A guitarist&apos;s hands on the strings</source>
        <translation>As mãos de um guitarrista nas cordas</translation>
    </message>
    <message>
        <source>Version 1</source>
        <translation>Versão 1</translation>
    </message>
    <message>
        <source>The Velvorn Chord &amp;&amp; Scale Finder is a utility to help guitarists find chords &amp;&amp; scales in any guitar tuning, even your own original tunings.</source>
        <translation>O Velvorn: acordes &amp;&amp; escalas ajuda guitarristas a encontrar acordes &amp;&amp; escalas em qualquer afinação, até nas suas próprias.</translation>
    </message>
    <message>
        <source>It can also be used as a learning tool by guitarists of all abilities and musical interests.</source>
        <translation>Também serve para estudar, para guitarristas de todos os níveis e estilos.</translation>
    </message>
    <message>
        <source>Right on, man!</source>
        <translation>Valeu!</translation>
    </message>
    <message>
        <source>Printer Password</source>
        <translation>Senha da impressora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Chord or Scale Title</source>
        <translation>Título do acorde ou da escala</translation>
    </message>
    <message>
        <source>Please enter a name for the printed document.</source>
        <translation>Digite um título para o documento impresso.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a link in a shared folder made by another user is not followed</source>
        <translation>um link em uma pasta compartilhada criado por outro usuário não é seguido</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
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
        <translation>G sustenido</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>A sustenido</translation>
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
        <translation>C sustenido</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>D sustenido</translation>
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
        <translation>F sustenido</translation>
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
        <translation>C dobrado bemol</translation>
    </message>
    <message>
        <source>C flat</source>
        <translation>C bemol</translation>
    </message>
    <message>
        <source>C double sharp</source>
        <translation>C dobrado sustenido</translation>
    </message>
    <message>
        <source>D double flat</source>
        <translation>D dobrado bemol</translation>
    </message>
    <message>
        <source>D double sharp</source>
        <translation>D dobrado sustenido</translation>
    </message>
    <message>
        <source>E double flat</source>
        <translation>E dobrado bemol</translation>
    </message>
    <message>
        <source>E sharp</source>
        <translation>E sustenido</translation>
    </message>
    <message>
        <source>E double sharp</source>
        <translation>E dobrado sustenido</translation>
    </message>
    <message>
        <source>F double flat</source>
        <translation>F dobrado bemol</translation>
    </message>
    <message>
        <source>F flat</source>
        <translation>F bemol</translation>
    </message>
    <message>
        <source>F double sharp</source>
        <translation>F dobrado sustenido</translation>
    </message>
    <message>
        <source>G double flat</source>
        <translation>G dobrado bemol</translation>
    </message>
    <message>
        <source>G double sharp</source>
        <translation>G dobrado sustenido</translation>
    </message>
    <message>
        <source>A double flat</source>
        <translation>A dobrado bemol</translation>
    </message>
    <message>
        <source>A double sharp</source>
        <translation>A dobrado sustenido</translation>
    </message>
    <message>
        <source>H double flat</source>
        <translation>H dobrado bemol</translation>
    </message>
    <message>
        <source>H sharp</source>
        <translation>H sustenido</translation>
    </message>
    <message>
        <source>H double sharp</source>
        <translation>H dobrado sustenido</translation>
    </message>
</context>
<context>
    <name>Instruments</name>
    <message>
        <source>Guitar</source>
        <translation>Violão</translation>
    </message>
    <message>
        <source>Seven-String Guitar</source>
        <translation>Guitarra de sete cordas</translation>
    </message>
    <message>
        <source>Eight-String Guitar</source>
        <translation>Guitarra de oito cordas</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Five-String Bass</source>
        <translation>Baixo de cinco cordas</translation>
    </message>
    <message>
        <source>Six-String Bass</source>
        <translation>Baixo de seis cordas</translation>
    </message>
    <message>
        <source>Ukulele</source>
        <translation>Ukulele</translation>
    </message>
    <message>
        <source>Low-G Ukulele</source>
        <translation>Ukulele com sol grave</translation>
    </message>
    <message>
        <source>Baritone Ukulele</source>
        <translation>Ukulele barítono</translation>
    </message>
    <message>
        <source>Mandolin</source>
        <translation>Bandolim</translation>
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
        <translation>G sustenido</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A sharp</source>
        <translation>A sustenido</translation>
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
        <translation>C sustenido</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D sharp</source>
        <translation>D sustenido</translation>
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
        <translation>F sustenido</translation>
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
        <translation>C dobrado bemol</translation>
    </message>
    <message>
        <source>C flat</source>
        <translation>C bemol</translation>
    </message>
    <message>
        <source>C double sharp</source>
        <translation>C dobrado sustenido</translation>
    </message>
    <message>
        <source>D double flat</source>
        <translation>D dobrado bemol</translation>
    </message>
    <message>
        <source>D double sharp</source>
        <translation>D dobrado sustenido</translation>
    </message>
    <message>
        <source>E double flat</source>
        <translation>E dobrado bemol</translation>
    </message>
    <message>
        <source>E sharp</source>
        <translation>E sustenido</translation>
    </message>
    <message>
        <source>E double sharp</source>
        <translation>E dobrado sustenido</translation>
    </message>
    <message>
        <source>F double flat</source>
        <translation>F dobrado bemol</translation>
    </message>
    <message>
        <source>F flat</source>
        <translation>F bemol</translation>
    </message>
    <message>
        <source>F double sharp</source>
        <translation>F dobrado sustenido</translation>
    </message>
    <message>
        <source>G double flat</source>
        <translation>G dobrado bemol</translation>
    </message>
    <message>
        <source>G double sharp</source>
        <translation>G dobrado sustenido</translation>
    </message>
    <message>
        <source>A double flat</source>
        <translation>A dobrado bemol</translation>
    </message>
    <message>
        <source>A double sharp</source>
        <translation>A dobrado sustenido</translation>
    </message>
    <message>
        <source>B double flat</source>
        <translation>B dobrado bemol</translation>
    </message>
    <message>
        <source>B sharp</source>
        <translation>B sustenido</translation>
    </message>
    <message>
        <source>B double sharp</source>
        <translation>B dobrado sustenido</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Key: </source>
        <translation>Tom: </translation>
    </message>
    <message>
        <source>Tuning: </source>
        <translation>Afinação: </translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Anotações:</translation>
    </message>
    <message>
        <source>%1, capo %2</source>
        <translation>%1, capotraste %2</translation>
    </message>
</context>
<context>
    <name>Positions</name>
    <message>
        <source>%1 shape, frets %2</source>
        <translation>Forma de %1, casas %2</translation>
    </message>
    <message>
        <source>Box %1, frets %2</source>
        <translation>Desenho %1, casas %2</translation>
    </message>
    <message>
        <source>Position %1, frets %2</source>
        <translation>Posição %1, casas %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>The CAGED positions are drawn for the major scale and its modes.</source>
        <translation>As posições CAGED são desenhadas para a escala maior e seus modos.</translation>
    </message>
    <message>
        <source>The pentatonic boxes are drawn for the major and the minor pentatonic.</source>
        <translation>Os desenhos da pentatônica são desenhados para a pentatônica maior e a menor.</translation>
    </message>
    <message>
        <source>Three notes a string are drawn for scales of seven notes.</source>
        <translation>Três notas por corda são desenhadas para escalas de sete notas.</translation>
    </message>
    <message>
        <source>The CAGED positions are drawn in standard tuning.</source>
        <translation>As posições CAGED são desenhadas na afinação padrão.</translation>
    </message>
    <message>
        <source>In this tuning the positions run wider than a hand or off the neck.</source>
        <translation>Nesta afinação as posições vão além da mão ou saem do braço.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Can not set up default printer.</source>
        <translation>Não foi possível configurar a impressora padrão.</translation>
    </message>
    <message>
        <source>Failed to print.  Make sure the printer is on and has paper.</source>
        <translation>Falha ao imprimir. Verifique se a impressora está ligada e tem papel.</translation>
    </message>
    <message>
        <source>Failed to set up the printer font.</source>
        <translation>Não foi possível configurar a fonte da impressora.</translation>
    </message>
    <message>
        <source>The print service did not answer in time.</source>
        <translation>O serviço de impressão não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The printer asks for a password that was not given.</source>
        <translation>A impressora pede uma senha que não foi informada.</translation>
    </message>
    <message>
        <source>The printer refused the password.</source>
        <translation>A impressora recusou a senha.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Não foi possível contatar o serviço de impressão.</translation>
    </message>
    <message>
        <source>The print service gave no reason.</source>
        <translation>O serviço de impressão não informou o motivo.</translation>
    </message>
    <message>
        <source>The print service&apos;s library cannot be loaded.</source>
        <translation>Não foi possível carregar a biblioteca do serviço de impressão.</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>Não há impressora padrão.</translation>
    </message>
    <message>
        <source>The printer page must be at least %1 x %2.</source>
        <translation>A página da impressora deve ter pelo menos %1 x %2 polegadas.</translation>
    </message>
</context>
<context>
    <name>Scales</name>
    <message>
        <source>Ionian Mode (Major)</source>
        <translation>Modo jônio (maior)</translation>
    </message>
    <message>
        <source>Dorian Mode</source>
        <translation>Modo dórico</translation>
    </message>
    <message>
        <source>Phrygian Mode</source>
        <translation>Modo frígio</translation>
    </message>
    <message>
        <source>Lydian Mode</source>
        <translation>Modo lídio</translation>
    </message>
    <message>
        <source>Mixolydian Mode</source>
        <translation>Modo mixolídio</translation>
    </message>
    <message>
        <source>Aeolian Mode (Natural Minor)</source>
        <translation>Modo eólio (menor natural)</translation>
    </message>
    <message>
        <source>Locrian Mode</source>
        <translation>Modo lócrio</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation>Pentatônica maior</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Pentatônica menor</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>Blues</translation>
    </message>
    <message>
        <source>Harmonic Minor</source>
        <translation>Menor harmônica</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Menor melódica</translation>
    </message>
    <message>
        <source>Whole-Half Diminished</source>
        <translation>Diminuta tom-semitom</translation>
    </message>
    <message>
        <source>Half-Whole Diminished</source>
        <translation>Diminuta semitom-tom</translation>
    </message>
    <message>
        <source>Diminshed Whole Tone</source>
        <translation>Alterada</translation>
    </message>
    <message>
        <source>Whole Tone</source>
        <translation>Tons inteiros</translation>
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
        <translation>Sol sustenido</translation>
    </message>
    <message>
        <source>La</source>
        <translation>Lá</translation>
    </message>
    <message>
        <source>La sharp</source>
        <translation>Lá sustenido</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Dó</translation>
    </message>
    <message>
        <source>Do sharp</source>
        <translation>Dó sustenido</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>Ré</translation>
    </message>
    <message>
        <source>Re sharp</source>
        <translation>Ré sustenido</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Fa</source>
        <translation>Fá</translation>
    </message>
    <message>
        <source>Fa sharp</source>
        <translation>Fá sustenido</translation>
    </message>
    <message>
        <source>La flat</source>
        <translation>Lá bemol</translation>
    </message>
    <message>
        <source>Si flat</source>
        <translation>Si bemol</translation>
    </message>
    <message>
        <source>Re flat</source>
        <translation>Ré bemol</translation>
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
        <translation>Dó dobrado bemol</translation>
    </message>
    <message>
        <source>Do flat</source>
        <translation>Dó bemol</translation>
    </message>
    <message>
        <source>Do double sharp</source>
        <translation>Dó dobrado sustenido</translation>
    </message>
    <message>
        <source>Re double flat</source>
        <translation>Ré dobrado bemol</translation>
    </message>
    <message>
        <source>Re double sharp</source>
        <translation>Ré dobrado sustenido</translation>
    </message>
    <message>
        <source>Mi double flat</source>
        <translation>Mi dobrado bemol</translation>
    </message>
    <message>
        <source>Mi sharp</source>
        <translation>Mi sustenido</translation>
    </message>
    <message>
        <source>Mi double sharp</source>
        <translation>Mi dobrado sustenido</translation>
    </message>
    <message>
        <source>Fa double flat</source>
        <translation>Fá dobrado bemol</translation>
    </message>
    <message>
        <source>Fa flat</source>
        <translation>Fá bemol</translation>
    </message>
    <message>
        <source>Fa double sharp</source>
        <translation>Fá dobrado sustenido</translation>
    </message>
    <message>
        <source>Sol double flat</source>
        <translation>Sol dobrado bemol</translation>
    </message>
    <message>
        <source>Sol double sharp</source>
        <translation>Sol dobrado sustenido</translation>
    </message>
    <message>
        <source>La double flat</source>
        <translation>Lá dobrado bemol</translation>
    </message>
    <message>
        <source>La double sharp</source>
        <translation>Lá dobrado sustenido</translation>
    </message>
    <message>
        <source>Si double flat</source>
        <translation>Si dobrado bemol</translation>
    </message>
    <message>
        <source>Si sharp</source>
        <translation>Si sustenido</translation>
    </message>
    <message>
        <source>Si double sharp</source>
        <translation>Si dobrado sustenido</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>no note</source>
        <translation>nenhuma nota</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>no notes</source>
        <translation>nenhuma nota</translation>
    </message>
    <message>
        <source>%1, included</source>
        <translation>%1, usada</translation>
    </message>
    <message>
        <source>%1, left out</source>
        <translation>%1, não usada</translation>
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
        <translation>Casa %1</translation>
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
        <translation>%1 na casa %2</translation>
    </message>
</context>
<context>
    <name>Text sheet</name>
    <message>
        <source>Fret</source>
        <translation>Casa</translation>
    </message>
</context>
<context>
    <name>Tunings</name>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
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
        <translation>Meio tom abaixo</translation>
    </message>
    <message>
        <source>Whole Step Down</source>
        <translation>Um tom abaixo</translation>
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
        <translation>Dó agudo</translation>
    </message>
    <message>
        <source>D Tuning</source>
        <translation>Afinação em ré</translation>
    </message>
    <message>
        <source>Double C</source>
        <translation>Double C</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CFinderDlg</name>
    <message>
        <source>Sent to the printer: %1</source>
        <translation>Enviado para a impressora: %1</translation>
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
        <source>Prints the names of the tunings, chords, scales or keys.</source>
        <translation>Lista os nomes das afinações, acordes, escalas ou tons.</translation>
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
        <source>A tuning by name, or six notes, low string first.</source>
        <translation>Uma afinação pelo nome, ou seis notas, da corda mais grave.</translation>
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
        <source>The page&apos;s title (default: the chord&apos;s or scale&apos;s name); a book&apos;s document title.</source>
        <translation>O título da página (padrão: o nome do acorde ou da escala); num livro, o título do documento.</translation>
    </message>
    <message>
        <source>
With none of --export, --print, --list, --help and --version the window opens, in the
state that --tuning, --key, --chord or --scale, --include, --exclude, --numbers,
--note-names (letters or german) and --left-handed give.
A chord may be a symbol with its root, which sets the key: --chord Am7, --chord F#m7b5.
Qt&apos;s own options, such as -style NAME, -platform NAME, -reverse or -session ID, go to
the window.
</source>
        <translation>
Sem --export, --print, --list, --help e --version, a janela se abre no estado
dado por --tuning, --key, --chord ou --scale, --include, --exclude, --numbers,
--note-names (letters ou german) e --left-handed.
Um acorde pode ser uma cifra com a tônica, que define o tom: --chord Am7, --chord F#m7b5.
As opções do próprio Qt, como -style NAME, -platform NAME, -reverse ou -session ID, vão para
a janela.
</translation>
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
</context>
</TS>

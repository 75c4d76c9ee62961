<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CFinderDlg</name>
    <message>
        <source>Sent to the printer: %1</source>
        <translation>Envoyé à l’imprimante : %1</translation>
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

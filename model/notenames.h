// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/translatable.h"

#include <array>
#include <string_view>

namespace model {

// Notes as musicians write them, by letter and accidental, in each name
// system, as shown and, marked for the translators, as said: the one table
// of note names, from which the twelve names of the window and the keys
// are taken.

inline constexpr int kLetterCount = 7;     // C D E F G A B
inline constexpr int kMostAccidentals = 2; // a double sharp or a double flat
inline constexpr int kSpellingsPerLetter = 2 * kMostAccidentals + 1;

// The spelled names of one name system, or the degrees: item
// letter * kSpellingsPerLetter + accidental + kMostAccidentals, from C
// double flat to B double sharp (degrees: "bb1" to "##7").
using SpelledNameTable = std::array<std::string_view, kLetterCount * kSpellingsPerLetter>;
constexpr size_t spelledIndex(int letter, int accidental)
{
    return size_t(letter * kSpellingsPerLetter + accidental + kMostAccidentals);
}

inline constexpr SpelledNameTable LetterNames = {
    "Cbb", "Cb", "C", "C#", "C##",
    "Dbb", "Db", "D", "D#", "D##",
    "Ebb", "Eb", "E", "E#", "E##",
    "Fbb", "Fb", "F", "F#", "F##",
    "Gbb", "Gb", "G", "G#", "G##",
    "Abb", "Ab", "A", "A#", "A##",
    "Bbb", "Bb", "B", "B#", "B##",
};
inline constexpr SpelledNameTable SpokenLetterNames = {
    VELVORN_NAME("Notes, as said", "C double flat"), VELVORN_NAME("Notes, as said", "C flat"),
    VELVORN_NAME("Notes, as said", "C"), VELVORN_NAME("Notes, as said", "C sharp"),
    VELVORN_NAME("Notes, as said", "C double sharp"),
    VELVORN_NAME("Notes, as said", "D double flat"), VELVORN_NAME("Notes, as said", "D flat"),
    VELVORN_NAME("Notes, as said", "D"), VELVORN_NAME("Notes, as said", "D sharp"),
    VELVORN_NAME("Notes, as said", "D double sharp"),
    VELVORN_NAME("Notes, as said", "E double flat"), VELVORN_NAME("Notes, as said", "E flat"),
    VELVORN_NAME("Notes, as said", "E"), VELVORN_NAME("Notes, as said", "E sharp"),
    VELVORN_NAME("Notes, as said", "E double sharp"),
    VELVORN_NAME("Notes, as said", "F double flat"), VELVORN_NAME("Notes, as said", "F flat"),
    VELVORN_NAME("Notes, as said", "F"), VELVORN_NAME("Notes, as said", "F sharp"),
    VELVORN_NAME("Notes, as said", "F double sharp"),
    VELVORN_NAME("Notes, as said", "G double flat"), VELVORN_NAME("Notes, as said", "G flat"),
    VELVORN_NAME("Notes, as said", "G"), VELVORN_NAME("Notes, as said", "G sharp"),
    VELVORN_NAME("Notes, as said", "G double sharp"),
    VELVORN_NAME("Notes, as said", "A double flat"), VELVORN_NAME("Notes, as said", "A flat"),
    VELVORN_NAME("Notes, as said", "A"), VELVORN_NAME("Notes, as said", "A sharp"),
    VELVORN_NAME("Notes, as said", "A double sharp"),
    VELVORN_NAME("Notes, as said", "B double flat"), VELVORN_NAME("Notes, as said", "B flat"),
    VELVORN_NAME("Notes, as said", "B"), VELVORN_NAME("Notes, as said", "B sharp"),
    VELVORN_NAME("Notes, as said", "B double sharp"),
};
inline constexpr SpelledNameTable GermanNames = {
    "Ceses", "Ces", "C", "Cis", "Cisis",
    "Deses", "Des", "D", "Dis", "Disis",
    "Eses", "Es", "E", "Eis", "Eisis",
    "Feses", "Fes", "F", "Fis", "Fisis",
    "Geses", "Ges", "G", "Gis", "Gisis",
    "Asas", "As", "A", "Ais", "Aisis",
    "Heses", "B", "H", "His", "Hisis",
};
inline constexpr SpelledNameTable SpokenGermanNames = {
    VELVORN_NAME("German note names, as said", "C double flat"), VELVORN_NAME("German note names, as said", "C flat"),
    VELVORN_NAME("German note names, as said", "C"), VELVORN_NAME("German note names, as said", "C sharp"),
    VELVORN_NAME("German note names, as said", "C double sharp"),
    VELVORN_NAME("German note names, as said", "D double flat"), VELVORN_NAME("German note names, as said", "D flat"),
    VELVORN_NAME("German note names, as said", "D"), VELVORN_NAME("German note names, as said", "D sharp"),
    VELVORN_NAME("German note names, as said", "D double sharp"),
    VELVORN_NAME("German note names, as said", "E double flat"), VELVORN_NAME("German note names, as said", "E flat"),
    VELVORN_NAME("German note names, as said", "E"), VELVORN_NAME("German note names, as said", "E sharp"),
    VELVORN_NAME("German note names, as said", "E double sharp"),
    VELVORN_NAME("German note names, as said", "F double flat"), VELVORN_NAME("German note names, as said", "F flat"),
    VELVORN_NAME("German note names, as said", "F"), VELVORN_NAME("German note names, as said", "F sharp"),
    VELVORN_NAME("German note names, as said", "F double sharp"),
    VELVORN_NAME("German note names, as said", "G double flat"), VELVORN_NAME("German note names, as said", "G flat"),
    VELVORN_NAME("German note names, as said", "G"), VELVORN_NAME("German note names, as said", "G sharp"),
    VELVORN_NAME("German note names, as said", "G double sharp"),
    VELVORN_NAME("German note names, as said", "A double flat"), VELVORN_NAME("German note names, as said", "A flat"),
    VELVORN_NAME("German note names, as said", "A"), VELVORN_NAME("German note names, as said", "A sharp"),
    VELVORN_NAME("German note names, as said", "A double sharp"),
    VELVORN_NAME("German note names, as said", "H double flat"), VELVORN_NAME("German note names, as said", "B"),
    VELVORN_NAME("German note names, as said", "H"), VELVORN_NAME("German note names, as said", "H sharp"),
    VELVORN_NAME("German note names, as said", "H double sharp"),
};
inline constexpr SpelledNameTable SolfegeNames = {
    "Dobb", "Dob", "Do", "Do#", "Do##",
    "Rebb", "Reb", "Re", "Re#", "Re##",
    "Mibb", "Mib", "Mi", "Mi#", "Mi##",
    "Fabb", "Fab", "Fa", "Fa#", "Fa##",
    "Solbb", "Solb", "Sol", "Sol#", "Sol##",
    "Labb", "Lab", "La", "La#", "La##",
    "Sibb", "Sib", "Si", "Si#", "Si##",
};
inline constexpr SpelledNameTable SpokenSolfegeNames = {
    VELVORN_NAME("Solfege, as said", "Do double flat"), VELVORN_NAME("Solfege, as said", "Do flat"),
    VELVORN_NAME("Solfege, as said", "Do"), VELVORN_NAME("Solfege, as said", "Do sharp"),
    VELVORN_NAME("Solfege, as said", "Do double sharp"),
    VELVORN_NAME("Solfege, as said", "Re double flat"), VELVORN_NAME("Solfege, as said", "Re flat"),
    VELVORN_NAME("Solfege, as said", "Re"), VELVORN_NAME("Solfege, as said", "Re sharp"),
    VELVORN_NAME("Solfege, as said", "Re double sharp"),
    VELVORN_NAME("Solfege, as said", "Mi double flat"), VELVORN_NAME("Solfege, as said", "Mi flat"),
    VELVORN_NAME("Solfege, as said", "Mi"), VELVORN_NAME("Solfege, as said", "Mi sharp"),
    VELVORN_NAME("Solfege, as said", "Mi double sharp"),
    VELVORN_NAME("Solfege, as said", "Fa double flat"), VELVORN_NAME("Solfege, as said", "Fa flat"),
    VELVORN_NAME("Solfege, as said", "Fa"), VELVORN_NAME("Solfege, as said", "Fa sharp"),
    VELVORN_NAME("Solfege, as said", "Fa double sharp"),
    VELVORN_NAME("Solfege, as said", "Sol double flat"), VELVORN_NAME("Solfege, as said", "Sol flat"),
    VELVORN_NAME("Solfege, as said", "Sol"), VELVORN_NAME("Solfege, as said", "Sol sharp"),
    VELVORN_NAME("Solfege, as said", "Sol double sharp"),
    VELVORN_NAME("Solfege, as said", "La double flat"), VELVORN_NAME("Solfege, as said", "La flat"),
    VELVORN_NAME("Solfege, as said", "La"), VELVORN_NAME("Solfege, as said", "La sharp"),
    VELVORN_NAME("Solfege, as said", "La double sharp"),
    VELVORN_NAME("Solfege, as said", "Si double flat"), VELVORN_NAME("Solfege, as said", "Si flat"),
    VELVORN_NAME("Solfege, as said", "Si"), VELVORN_NAME("Solfege, as said", "Si sharp"),
    VELVORN_NAME("Solfege, as said", "Si double sharp"),
};

} // namespace model

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

namespace model {

// The offsets, 1..11 semitones above the root, that a chord or scale adds
// to the root, ascending. The root itself belongs to every entry.
class Formula {
public:
    constexpr Formula(std::initializer_list<int> offsets)
    {
        for (int offset : offsets)
            m_offsets[m_size++] = offset;
    }
    constexpr const int *begin() const { return m_offsets.data(); }
    constexpr const int *end() const { return m_offsets.data() + m_size; }
    constexpr int size() const { return m_size; }

private:
    std::array<int, 11> m_offsets{};
    int m_size = 0;
};

// The shown name is also the key by which the formula is found.
struct CatalogueEntry {
    std::string_view name;
    Formula formula;
};

inline constexpr std::array<CatalogueEntry, 13> ChordCatalogue = {{
    {"Major",               {4, 7}},
    {"Major 6th",           {4, 7, 9}},
    {"Major 7th",           {4, 7, 11}},
    {"Dominant 7th",        {4, 7, 10}},
    {"Suspended 2nd",       {2, 7}},
    {"Suspended 4th",       {5, 7}},
    {"Minor",               {3, 7}},
    {"Minor 6th",           {3, 7, 9}},
    {"Minor 7th",           {3, 7, 10}},
    {"Augmented",           {4, 8}},
    {"Diminished",          {3, 6}},
    {"Diminished 7th",      {3, 6, 9}},
    {"Half Diminished 7th", {3, 6, 10}},
}};

inline constexpr std::array<CatalogueEntry, 16> ScaleCatalogue = {{
    {"Ionian Mode (Major)",          {2, 4, 5, 7, 9, 11}},
    {"Dorian Mode",                  {2, 3, 5, 7, 9, 10}},
    {"Phrygian Mode",                {1, 3, 5, 7, 8, 10}},
    {"Lydian Mode",                  {2, 4, 6, 7, 9, 11}},
    {"Mixolydian Mode",              {2, 4, 5, 7, 9, 10}},
    {"Aeolian Mode (Natural Minor)", {2, 3, 5, 7, 8, 10}},
    {"Locrian Mode",                 {1, 3, 5, 6, 8, 10}},
    {"Major Pentatonic",             {2, 4, 7, 9}},
    {"Minor Pentatonic",             {3, 5, 7, 10}},
    {"Blues",                        {3, 5, 6, 7, 10}},
    {"Harmonic Minor",               {2, 3, 5, 7, 8, 11}},
    {"Melodic Minor",                {2, 3, 5, 7, 9, 11}},
    {"Whole-Half Diminished",        {2, 3, 5, 6, 8, 9, 11}},
    {"Half-Whole Diminished",        {1, 3, 4, 6, 7, 9, 10}},
    {"Diminshed Whole Tone",         {1, 3, 4, 6, 8, 10}},
    {"Whole Tone",                   {2, 4, 6, 8, 10}},
}};

// The row of the entry with that name in any letter case, or -1.
int findEntry(std::span<const CatalogueEntry> catalogue, std::string_view name);

// The row of the entry as people type its name: any case, spaces, hyphens
// and brackets aside, and spelt right where the list's own name is not
// ("diminished whole tone"). -1 when none matches.
int matchEntry(std::span<const CatalogueEntry> catalogue, std::string_view typed);

} // namespace model

// The display names of everyone who fights in the game: the four pilots and
// the fighters they meet, and the pairs (or trio) shown under one name.
// Every place that shows a fighter reads its name here: the stage scripts
// and the boss hooks (Boss::Start, Boss::ChangeName), the spell-practice
// script, the practice screen, the gallery and the result screen.
//
// Adding a fighter: one enumerator in Fighter and one row in the table of
// fighter_names.cpp, in the same place; a group likewise in FighterGroup and
// its table. The tables are checked at compile time against the enums.
#pragma once

#include <cstdint>

enum class Fighter : int32_t {
    // The pilots: team 0, then team 1.
    Torb,
    Kesu,
    Tamsu,
    Tovin,
    // The fighters the teams meet, by the stage where they first appear.
    Faylin,   // stage 1
    Qesta,    // stage 2
    Holvina,  // stage 3
    Ternia,   // stage 3
    Solka,    // stage 4 (and 6 and 11)
    Pemba,    // stage 5 (and 15)
    Lusavi,   // stage 6
    Dorwen,   // stage 7, with Tovin (and Tamsu)
    Ferat,    // stage 9
    Dalme,    // stage 10
    Nolve,    // stage 11
    Gusten,   // stage 12
    Quelm,    // stage 13
    Ostria,   // stage 14
    Hulvet,   // stage 14
    Wendaro,  // stage 15
    Narvosk,  // stage 16
    Count
};

// Fighters shown under one name: "A＆B" (or "A＆B＆C"), in member order.
enum class FighterGroup : int32_t {
    TeamZeroPilots,  // Torb and Kesu
    TeamOnePilots,   // Tamsu and Tovin
    Sisters,         // stage 3: Holvina and Ternia
    TovinDorwen,     // stage 7
    TovinDorwenTamsu,  // stage 7's OVERDRIVE
    KesuTorb,        // stage 8's OVERDRIVE
    HulvetOstria,    // stage 14
    Count
};

// The fighter's name; "" for a value outside the enum.
const char* FighterName(Fighter fighter);
// The group's name, built once from its members' names; "" outside the enum.
const char* FighterGroupName(FighterGroup group);
// The pilots of team 0, or of team 1 for any other value.
FighterGroup TeamPilots(int32_t team);

// Whom a name over the gauge stands for: one fighter or one group.
struct FighterBill {
    Fighter fighter = Fighter::Count;
    FighterGroup group = FighterGroup::Count;
};
constexpr FighterBill Billed(Fighter fighter)
{
    return {fighter, FighterGroup::Count};
}
constexpr FighterBill Billed(FighterGroup group)
{
    return {Fighter::Count, group};
}
// The fighter's or the group's name; "" when the bill names neither.
const char* FighterBillName(FighterBill bill);

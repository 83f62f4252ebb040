// Our own names for the people of Harrowmere, in katakana, as the dialogue
// files write them.
#include "play/fighter_names.h"

#include <array>
#include <cstddef>
#include <string>

namespace {

constexpr size_t kFighterCount = static_cast<size_t>(Fighter::Count);
constexpr size_t kGroupCount = static_cast<size_t>(FighterGroup::Count);
constexpr size_t kMaxMembers = 3;
// The full-width ampersand goes between member names, never before the first or after the last.
constexpr const char* kJoin = "＆";

struct FighterRow {
    Fighter fighter;
    const char* name;
};

// Row i must be the fighter whose enum value is i, because FighterName indexes this table
// directly; the static_assert below enforces it.
constexpr FighterRow kFighters[] = {
    {Fighter::Torb, "トルブ"},
    {Fighter::Kesu, "ケス"},
    {Fighter::Tamsu, "タムス"},
    {Fighter::Tovin, "トヴィン"},
    {Fighter::Faylin, "フェイリン"},
    {Fighter::Qesta, "クエスタ"},
    {Fighter::Holvina, "ホルヴィナ"},
    {Fighter::Ternia, "テルニア"},
    {Fighter::Solka, "ソルカ"},
    {Fighter::Pemba, "ペンバ"},
    {Fighter::Lusavi, "ルサヴィ"},
    {Fighter::Dorwen, "ドルウェン"},
    {Fighter::Ferat, "フェラト"},
    {Fighter::Dalme, "ダルメ"},
    {Fighter::Nolve, "ノルヴェ"},
    {Fighter::Gusten, "グステン"},
    {Fighter::Quelm, "クエルム"},
    {Fighter::Ostria, "オストリア"},
    {Fighter::Hulvet, "フルヴェット"},
    {Fighter::Wendaro, "ヴェンダロ"},
    {Fighter::Narvosk, "ナルヴォスク"},
};

struct GroupRow {
    FighterGroup group;
    std::array<Fighter, kMaxMembers> members;  // Fighter::Count ends a shorter group
};

constexpr Fighter kNone = Fighter::Count;

constexpr GroupRow kGroups[] = {
    {FighterGroup::TeamZeroPilots, {Fighter::Torb, Fighter::Kesu, kNone}},
    {FighterGroup::TeamOnePilots, {Fighter::Tamsu, Fighter::Tovin, kNone}},
    {FighterGroup::Sisters, {Fighter::Holvina, Fighter::Ternia, kNone}},
    {FighterGroup::TovinDorwen, {Fighter::Tovin, Fighter::Dorwen, kNone}},
    {FighterGroup::TovinDorwenTamsu, {Fighter::Tovin, Fighter::Dorwen, Fighter::Tamsu}},
    {FighterGroup::KesuTorb, {Fighter::Kesu, Fighter::Torb, kNone}},
    {FighterGroup::HulvetOstria, {Fighter::Hulvet, Fighter::Ostria, kNone}},
};

// Each table holds one row per enumerator, in the enum's order.
template <typename Row, size_t N, typename Key>
constexpr bool RowsInOrder(const Row (&rows)[N], Key Row::*key, size_t count)
{
    // A missing or extra row fails the count test, and a misplaced row fails the index test, both
    // at compile time.
    if (N != count)
        return false;
    for (size_t i = 0; i < N; ++i) {
        if (static_cast<size_t>(rows[i].*key) != i)
            return false;
    }
    return true;
}
static_assert(RowsInOrder(kFighters, &FighterRow::fighter, kFighterCount),
              "one fighter row per Fighter, in its order");
static_assert(RowsInOrder(kGroups, &GroupRow::group, kGroupCount), "one group row per FighterGroup, in its order");

std::string JoinMembers(const GroupRow& row)
{
    std::string name;
    // Members join in array order up to the first kNone: TovinDorwen gives トヴィン＆ドルウェン, and
    // TovinDorwenTamsu adds ＆タムス.
    for (Fighter member : row.members) {
        if (member == kNone)
            break;
        if (!name.empty())
            name += kJoin;
        name += FighterName(member);
    }
    return name;
}

const std::array<std::string, kGroupCount>& GroupNames()
{
    // Built on the first call only; being static, the strings last to program end, so the c_str
    // pointers FighterGroupName returns stay valid.
    static const std::array<std::string, kGroupCount> names = [] {
        std::array<std::string, kGroupCount> joined;
        for (size_t i = 0; i < kGroupCount; ++i)
            joined[i] = JoinMembers(kGroups[i]);
        return joined;
    }();
    return names;
}

}  // namespace

const char* FighterName(Fighter fighter)
{
    const auto i = static_cast<size_t>(fighter);
    // A negative value cast to size_t becomes huge, so it also falls outside the table and gives
    // an empty string.
    return i < kFighterCount ? kFighters[i].name : "";
}

const char* FighterGroupName(FighterGroup group)
{
    const auto i = static_cast<size_t>(group);
    return i < kGroupCount ? GroupNames()[i].c_str() : "";
}

FighterGroup TeamPilots(int32_t team)
{
    // Only 0 selects team 0's pilots; 1, -1 or any other value gives team 1's.
    return team == 0 ? FighterGroup::TeamZeroPilots : FighterGroup::TeamOnePilots;
}

const char* FighterBillName(FighterBill bill)
{
    // A bill naming both a fighter and a group shows the fighter; one naming neither falls through
    // to FighterGroupName with Count, which returns an empty string.
    if (bill.fighter != Fighter::Count)
        return FighterName(bill.fighter);
    return FighterGroupName(bill.group);
}

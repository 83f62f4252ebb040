// Our own texts for the teams and their areas. Both teams cross the same
// eight areas of Harrowmere from different sides, so each team names its
// own way in.
#include "frontend/area_texts.h"

#include "play/fighter_names.h"

#include <array>
#include <string>

namespace {

// Any team other than 0 counts as team 1, so a negative or large team value still picks one of the
// two rows of every table. Area and line get no such mapping.
int32_t TeamIndex(int32_t team)
{
    return team != 0 ? 1 : 0;
}

// The two teams and the eight areas, Area01..Area07 and the Final Area, size every table below.
constexpr int32_t kTeams = 2;
constexpr int32_t kAreas = 8;

// This text is appended to a team's pilot names to form its total-score label.
constexpr const char* kTotalLabelEnd = "チームのトータルスコア";

// Indexed [team][area]. Index 7 is each team's Final Area.
constexpr const char* kAreaRows[kTeams][kAreas] = {
    {
        "Area01　霧の港町",
        "Area02　錆びた運河",
        "Area03　水没回廊",
        "Area04　鐘楼の丘",
        "Area05　灼熱の炉心",
        "Area06　硝子の森",
        "Area07　逆さの尖塔",
        "Final Area　ハロウミア上空",
    },
    {
        "Area01　北の防波堤",
        "Area02　貨物線跡",
        "Area03　地下貯水池",
        "Area04　風車の平原",
        "Area05　雷雲の峠",
        "Area06　月影の庭園",
        "Area07　崩れた天文台",
        "Final Area　ハロウミアの心臓",
    },
};

// Indexed [team][area][line], with exactly two story lines per area.
constexpr const char* kStories[kTeams][kAreas][2] = {
    {
        {"霧に沈んだ港町から、二人の旅が始まる。", "灯台の火は、なぜか逆さに燃えていた。"},
        {"運河の水門が、ひとりでに開き続けている。", "錆の匂いの奥で、誰かが歯車を回している。"},
        {"回廊はすでに腰まで水に浸かっていた。", "息の続くうちに、出口を見つけなければ。"},
        {"丘の鐘楼が、真昼に十三回鳴った。", "鐘を鳴らした者は、まだ塔の上にいる。"},
        {"街を温めるはずの炉心が暴れ出した。", "熱の向こうに、見覚えのある影が揺れる。"},
        {"光を映す硝子の木々が、道をふさぐ。", "割れた枝先から、細い光線が降りそそぐ。"},
        {"空へ向かうはずの尖塔が、地へ伸びている。", "逆さの階段を登りきれば、霧の源は近い。"},
        {"雲を抜けた先に、ハロウミアの空が開ける。", "すべてを終わらせる時が来た。"},
    },
    {
        {"北の防波堤に、見慣れない船影がひとつ。", "波より先に、弾幕が押し寄せてきた。"},
        {"廃線の上を、空っぽの貨車が走っていく。", "行き先の札には、ただ「東」とだけある。"},
        {"地下の貯水池は、星空のように光っていた。", "水面の下で、何かがこちらを見ている。"},
        {"止まっていたはずの風車が、一斉に回り出す。", "風を呼んでいるのは、平原のまん中の誰か。"},
        {"峠の雷雲は、同じ場所から動かない。", "稲光のたびに、道が少しずつ変わっていく。"},
        {"夜しか開かない庭園の門が、昼に開いた。", "月の影を踏まないように、奥へ進む。"},
        {"天文台の望遠鏡は、地面の下を向いていた。", "崩れた星図に、最後の道しるべが残る。"},
        {"ハロウミアの心臓が、ゆっくりと脈打つ。", "二人の翼で、その鼓動を止めてみせる。"},
    },
};

}  // namespace

const char* TeamPilotNames(int32_t team)
{
    // The team is mapped before the lookup, so team 5 gets team 1's pilots.
    return FighterGroupName(TeamPilots(TeamIndex(team)));
}

const char* TeamTotalLabel(int32_t team)
{
    // Built once, on the first call, from both teams' names. The strings live until the program
    // ends, so the returned pointer stays valid across calls.
    static const std::array<std::string, kTeams> labels = {
        std::string(TeamPilotNames(0)) + kTotalLabelEnd,
        std::string(TeamPilotNames(1)) + kTotalLabelEnd,
    };
    return labels[TeamIndex(team)].c_str();
}

const char* AreaRowText(int32_t team, int32_t area)
{
    // The area indexes the table unchecked, so callers must keep it in 0..7.
    return kAreaRows[TeamIndex(team)][area];
}

const char* AreaStoryLine(int32_t team, int32_t area, int32_t line)
{
    return kStories[TeamIndex(team)][area][line];
}

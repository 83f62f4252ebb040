// The spell cards, indexed by k. Within a stage k counts the LAP 1 cards in
// fight order (midboss before boss, falling phasesLeft), then the LAP 2 cards
// in the same order. N walks the practice rows of the stages in order and
// gives a row's LAP 1 version and then its LAP 2 version consecutive numbers.
// The LAP 1 and LAP 2 versions of a row are the fighter's cards of the same
// order, so where LAP 2 has one card more it is the fighter's last.
#include "play/spell_cards.h"

namespace {

// Only SpellCardRowCount checks a stage against this bound; the other lookups take any stage and
// return -1 when no card matches it.
constexpr int32_t kStageCount = 16;

// k: {N, stage, lap, fighter, phasesLeft, practice row, name}
constexpr SpellCard kSpellCards[kSpellCardCount] = {
    // Stage 1
    /*   0 */ {  2,  1, SpellCardLap1,      SpellCardBoss,     3, 1, "灯符「見張りの灯」"},
    /*   1 */ {  4,  1, SpellCardLap1,      SpellCardBoss,     1, 2, "蟲符「夜光の群れ」"},
    /*   2 */ {  1,  1, SpellCardLap2,      SpellCardMidboss,  2, 0, "線符「張り巡らす罠糸」"},
    /*   3 */ {  3,  1, SpellCardLap2,      SpellCardBoss,     3, 1, "灯符「四隅の見張り灯」"},
    /*   4 */ {  5,  1, SpellCardLap2,      SpellCardBoss,     1, 2, "蟲符「夜光の大群」"},
    // Stage 2
    /*   5 */ {  6,  2, SpellCardLap1,      SpellCardBoss,     3, 0, "水符「溜まりゆく潮」"},
    /*   6 */ {  8,  2, SpellCardLap1,      SpellCardBoss,     1, 1, "渦符「引き潮の渦」"},
    /*   7 */ {  7,  2, SpellCardLap2,      SpellCardBoss,     4, 0, "水符「満ちゆく大潮」"},
    /*   8 */ {  9,  2, SpellCardLap2,      SpellCardBoss,     2, 1, "渦符「大渦の底」"},
    /*   9 */ { 10,  2, SpellCardLap2,      SpellCardBoss,     1, 2, "錨符「還る錨」"},
    // Stage 3
    /*  10 */ { 11,  3, SpellCardLap1,      SpellCardBoss,     4, 0, "柱符「降りそそぐ光の柱」"},
    /*  11 */ { 13,  3, SpellCardLap1,      SpellCardBoss,     2, 1, "鈴符「こぼれ落ちる星屑」"},
    /*  12 */ { 15,  3, SpellCardLap1,      SpellCardBoss,     1, 2, "双符「姉妹の照準線」"},
    /*  13 */ { 12,  3, SpellCardLap2,      SpellCardBoss,     4, 0, "柱符「降りそそぐ光の森」"},
    /*  14 */ { 14,  3, SpellCardLap2,      SpellCardBoss,     2, 1, "鈴符「星屑の土砂降り」"},
    /*  15 */ { 16,  3, SpellCardLap2,      SpellCardBoss,     1, 2, "双符「姉妹の回る照準線」"},
    // Stage 4
    /*  16 */ { 17,  4, SpellCardLap1,      SpellCardBoss,     4, 0, "兎符「月に跳ねる輪」"},
    /*  17 */ { 19,  4, SpellCardLap1,      SpellCardBoss,     2, 1, "光符「跳ね返る兎の光」"},
    /*  18 */ { 21,  4, SpellCardLap1,      SpellCardBoss,     1, 2, "月符「狭まる月の輪」"},
    /*  19 */ { 18,  4, SpellCardLap2,      SpellCardBoss,     4, 0, "兎符「月に跳ねる大きな輪」"},
    /*  20 */ { 20,  4, SpellCardLap2,      SpellCardBoss,     2, 1, "光符「跳ね返る兎の双光」"},
    /*  21 */ { 22,  4, SpellCardLap2,      SpellCardBoss,     1, 2, "月符「閉じてゆく月の輪」"},
    // Stage 5
    /*  22 */ { 23,  5, SpellCardLap1,      SpellCardBoss,     4, 0, "水符「満ちてくる水面」"},
    /*  23 */ { 25,  5, SpellCardLap1,      SpellCardBoss,     2, 1, "水符「水底の盾」"},
    /*  24 */ { 27,  5, SpellCardLap1,      SpellCardBoss,     1, 2, "水符「めぐる泡の環」"},
    /*  25 */ { 24,  5, SpellCardLap2,      SpellCardBoss,     4, 0, "水符「あふれ出す水面」"},
    /*  26 */ { 26,  5, SpellCardLap2,      SpellCardBoss,     2, 1, "水符「深みの盾」"},
    /*  27 */ { 28,  5, SpellCardLap2,      SpellCardBoss,     1, 2, "水符「泡の渦潮」"},
    // Stage 6
    /*  28 */ { 29,  6, SpellCardLap1,      SpellCardMidboss,  2, 0, "兎符「月兎の檻」"},
    /*  29 */ { 31,  6, SpellCardLap1,      SpellCardBoss,     5, 1, "玉符「見張りの玉」"},
    /*  30 */ { 33,  6, SpellCardLap1,      SpellCardBoss,     3, 2, "螺符「ほどける糸車」"},
    /*  31 */ { 35,  6, SpellCardLap1,      SpellCardBoss,     1, 3, "壁符「天井と壁」"},
    /*  32 */ { 30,  6, SpellCardLap2,      SpellCardMidboss,  2, 0, "兎符「月兎の檻」"},
    /*  33 */ { 32,  6, SpellCardLap2,      SpellCardBoss,     5, 1, "玉符「見張りの玉」"},
    /*  34 */ { 34,  6, SpellCardLap2,      SpellCardBoss,     3, 2, "螺符「ほどける双子の糸車」"},
    /*  35 */ { 36,  6, SpellCardLap2,      SpellCardBoss,     1, 3, "壁符「天井と壁」"},
    // Stage 7
    /*  36 */ { 37,  7, SpellCardLap1,      SpellCardMidboss,  1, 0, "箱符「オルゴールの小箱」"},
    /*  37 */ { 39,  7, SpellCardLap1,      SpellCardBoss,     5, 1, "光符「さまよう灯の輪」"},
    /*  38 */ { 41,  7, SpellCardLap1,      SpellCardBoss,     3, 2, "鏡符「向こう側の相棒」"},
    /*  39 */ { 43,  7, SpellCardLap1,      SpellCardBoss,     1, 3, "双符「巡り合う光の帯」"},
    /*  40 */ { 38,  7, SpellCardLap2,      SpellCardMidboss,  1, 0, "箱符「脈打つオルゴール」"},
    /*  41 */ { 40,  7, SpellCardLap2,      SpellCardBoss,     5, 1, "光符「群れ惑う灯の輪」"},
    /*  42 */ { 42,  7, SpellCardLap2,      SpellCardBoss,     3, 2, "鏡符「見下ろす相棒の影」"},
    /*  43 */ { 44,  7, SpellCardLap2,      SpellCardBoss,     1, 3, "双符「逆巡りの光の帯」"},
    // Stage 8
    /*  44 */ { 45,  8, SpellCardLap1,      SpellCardMidboss,  1, 0, "血符「這い寄る紅の輪」"},
    /*  45 */ { 47,  8, SpellCardLap1,      SpellCardBoss,     5, 1, "札符「三段掃きの護符」"},
    /*  46 */ { 49,  8, SpellCardLap1,      SpellCardBoss,     3, 2, "札符「留め置きの札道」"},
    /*  47 */ { 51,  8, SpellCardLap1,      SpellCardBoss,     1, 3, "毒符「瘴気に立つ三つの石」"},
    /*  48 */ { 46,  8, SpellCardLap2,      SpellCardMidboss,  1, 0, "血符「這い寄る深紅の輪」"},
    /*  49 */ { 48,  8, SpellCardLap2,      SpellCardBoss,     5, 1, "札符「六段掃きの護符」"},
    /*  50 */ { 50,  8, SpellCardLap2,      SpellCardBoss,     3, 2, "札符「逆巻く留め置きの札道」"},
    /*  51 */ { 52,  8, SpellCardLap2,      SpellCardBoss,     1, 3, "毒符「瘴気に立つ五つの石」"},
    // Stage 9
    /*  52 */ { 53,  9, SpellCardLap1,      SpellCardBoss,     8, 0, "火符「逆巻く火の粉」"},
    /*  53 */ { 55,  9, SpellCardLap1,      SpellCardBoss,     6, 1, "鳳符「火の鳥の羽ばたき」"},
    /*  54 */ { 57,  9, SpellCardLap1,      SpellCardBoss,     4, 2, "蛙符「渦を跳ぶ蛙」"},
    /*  55 */ { 59,  9, SpellCardLap1,      SpellCardBoss,     2, 3, "炎符「刻を灼く線」"},
    /*  56 */ { 61,  9, SpellCardLap1,      SpellCardBoss,     1, 4, "鐘符「明日を告げる鐘」"},
    /*  57 */ { 54,  9, SpellCardLap2,      SpellCardBoss,     8, 0, "火符「逆巻く火の礫」"},
    /*  58 */ { 56,  9, SpellCardLap2,      SpellCardBoss,     6, 1, "鳳符「紫炎の火の鳥」"},
    /*  59 */ { 58,  9, SpellCardLap2,      SpellCardBoss,     4, 2, "蛙符「大渦を跳ぶ蛙」"},
    /*  60 */ { 60,  9, SpellCardLap2,      SpellCardBoss,     2, 3, "炎符「刻を灼く格子」"},
    /*  61 */ { 62,  9, SpellCardLap2,      SpellCardBoss,     1, 4, "鐘符「明日を告げる鐘」"},
    // Stage 10
    /*  62 */ { 63, 10, SpellCardLap1,      SpellCardBoss,     6, 0, "根符「弾ける地の根」"},
    /*  63 */ { 65, 10, SpellCardLap1,      SpellCardBoss,     4, 1, "標符「巡る標の輪」"},
    /*  64 */ { 67, 10, SpellCardLap1,      SpellCardBoss,     2, 2, "格符「広がる光の格子」"},
    /*  65 */ { 69, 10, SpellCardLap1,      SpellCardBoss,     1, 3, "球符「満ちる光の球」"},
    /*  66 */ { 64, 10, SpellCardLap2,      SpellCardBoss,     6, 0, "根符「弾ける千の根」"},
    /*  67 */ { 66, 10, SpellCardLap2,      SpellCardBoss,     4, 1, "境符「揺れる境の線」"},
    /*  68 */ { 68, 10, SpellCardLap2,      SpellCardBoss,     2, 2, "格符「縦横の光の格子」"},
    /*  69 */ { 70, 10, SpellCardLap2,      SpellCardBoss,     1, 3, "球符「息づく光の球」"},
    // Stage 11
    /*  70 */ { 71, 11, SpellCardLap1,      SpellCardMidboss,  2, 0, "跳符「迷い兎の扇」"},
    /*  71 */ { 73, 11, SpellCardLap1,      SpellCardMidboss,  1, 1, "兎符「跳ねる兎の壁」"},
    /*  72 */ { 75, 11, SpellCardLap1,      SpellCardBoss,     7, 2, "彩符「色帯に爆ぜる弾」"},
    /*  73 */ { 77, 11, SpellCardLap1,      SpellCardBoss,     5, 3, "鋸符「せり上がる大鋸」"},
    /*  74 */ { 79, 11, SpellCardLap1,      SpellCardBoss,     3, 4, "熱符「焼き付ける鉄の型」"},
    /*  75 */ { 81, 11, SpellCardLap1,      SpellCardBoss,     1, 5, "膨符「息づく戦場」"},
    /*  76 */ { 72, 11, SpellCardLap2,      SpellCardMidboss,  2, 0, "跳符「迷い兎の大扇」"},
    /*  77 */ { 74, 11, SpellCardLap2,      SpellCardMidboss,  1, 1, "兎符「両岸から跳ねる兎の壁」"},
    /*  78 */ { 76, 11, SpellCardLap2,      SpellCardBoss,     7, 2, "彩符「四色に爆ぜる弾」"},
    /*  79 */ { 78, 11, SpellCardLap2,      SpellCardBoss,     5, 3, "鋸符「引きずり込む大鋸」"},
    /*  80 */ { 80, 11, SpellCardLap2,      SpellCardBoss,     3, 4, "熱符「三度焼き付ける鉄の型」"},
    /*  81 */ { 82, 11, SpellCardLap2,      SpellCardBoss,     1, 5, "膨符「息づく戦場の鼓動」"},
    // Stage 12
    /*  82 */ { 83, 12, SpellCardLap1,      SpellCardBoss,     7, 0, "鼓符「刻みの双太鼓」"},
    /*  83 */ { 85, 12, SpellCardLap1,      SpellCardBoss,     5, 1, "雷符「四隅に跳ねる雷球」"},
    /*  84 */ { 87, 12, SpellCardLap1,      SpellCardBoss,     3, 2, "律符「拍子を刻む光蛇」"},
    /*  85 */ { 89, 12, SpellCardLap1,      SpellCardBoss,     1, 3, "雷符「雷雲の中の凪」"},
    /*  86 */ { 84, 12, SpellCardLap2,      SpellCardBoss,     7, 0, "鼓符「早打ちの双太鼓」"},
    /*  87 */ { 86, 12, SpellCardLap2,      SpellCardBoss,     5, 1, "鼓符「八方太鼓の大囃子」"},
    /*  88 */ { 88, 12, SpellCardLap2,      SpellCardBoss,     3, 2, "律符「輪舞する光蛇」"},
    /*  89 */ { 90, 12, SpellCardLap2,      SpellCardBoss,     1, 3, "雷符「巡りゆく凪の目」"},
    // Stage 13
    /*  90 */ { 91, 13, SpellCardLap1,      SpellCardBoss,     7, 0, "鏡符「裏返しの水面」"},
    /*  91 */ { 93, 13, SpellCardLap1,      SpellCardBoss,     5, 1, "反符「逆さまの集中」"},
    /*  92 */ { 95, 13, SpellCardLap1,      SpellCardBoss,     3, 2, "転符「入れ替わる操り手」"},
    /*  93 */ { 97, 13, SpellCardLap1,      SpellCardBoss,     1, 3, "天地「ひっくり返る盤面」"},
    /*  94 */ { 92, 13, SpellCardLap2,      SpellCardBoss,     7, 0, "鏡符「合わせ鏡の迷い路」"},
    /*  95 */ { 94, 13, SpellCardLap2,      SpellCardBoss,     5, 1, "反符「裏腹な照準」"},
    /*  96 */ { 96, 13, SpellCardLap2,      SpellCardBoss,     3, 2, "転符「主客転倒の舞台」"},
    /*  97 */ { 98, 13, SpellCardLap2,      SpellCardBoss,     1, 3, "天地「回る世界の果て」"},
    // Stage 14
    /*  98 */ { 99, 14, SpellCardLap1,      SpellCardMidboss,  4, 0, "疫符「まとわりつく病の輪」"},
    /*  99 */ {101, 14, SpellCardLap1,      SpellCardMidboss,  2, 1, "髑符「死を招く花冠」"},
    /* 100 */ {103, 14, SpellCardLap1,      SpellCardBoss,     7, 2, "探符「首なしの見張り灯」"},
    /* 101 */ {105, 14, SpellCardLap1,      SpellCardBoss,     5, 3, "首符「巡り飛ぶ五つの眼差し」"},
    /* 102 */ {107, 14, SpellCardLap1,      SpellCardBoss,     3, 4, "双符「見渡す三つの探照」"},
    /* 103 */ {109, 14, SpellCardLap1,      SpellCardBoss,     1, 5, "双符「追い縋る首の後光」"},
    /* 104 */ {100, 14, SpellCardLap2,      SpellCardMidboss,  4, 0, "疫符「百を数える病の輪」"},
    /* 105 */ {102, 14, SpellCardLap2,      SpellCardMidboss,  2, 1, "髑符「死者の大花冠」"},
    /* 106 */ {104, 14, SpellCardLap2,      SpellCardBoss,     7, 2, "探符「首なしの夜警灯」"},
    /* 107 */ {106, 14, SpellCardLap2,      SpellCardBoss,     5, 3, "首符「巡り飛ぶ九つの眼差し」"},
    /* 108 */ {108, 14, SpellCardLap2,      SpellCardBoss,     3, 4, "双符「見渡す四つの探照」"},
    /* 109 */ {110, 14, SpellCardLap2,      SpellCardBoss,     1, 5, "双符「追い縋る首の大後光」"},
    // Stage 15
    /* 110 */ {111, 15, SpellCardLap1,      SpellCardMidboss,  4, 0, "雷符「漂う機雷原」"},
    /* 111 */ {113, 15, SpellCardLap1,      SpellCardMidboss,  2, 1, "霞符「砕けて滲む視界」"},
    /* 112 */ {115, 15, SpellCardLap1,      SpellCardMidboss,  1, 2, "照準「九つの機雷と狙い目」"},
    /* 113 */ {117, 15, SpellCardLap1,      SpellCardBoss,     9, 3, "還符「閉じた箱の反響」"},
    /* 114 */ {119, 15, SpellCardLap1,      SpellCardBoss,     7, 4, "慣性「止まない追い風」"},
    /* 115 */ {121, 15, SpellCardLap1,      SpellCardBoss,     5, 5, "壁符「迫り来る天と地」"},
    /* 116 */ {123, 15, SpellCardLap1,      SpellCardBoss,     3, 6, "操符「自ら舵取る流れ星」"},
    /* 117 */ {125, 15, SpellCardLap1,      SpellCardBoss,     2, 7, "穴符「星を呑む黒い穴」"},
    /* 118 */ {127, 15, SpellCardLap1,      SpellCardBoss,     1, 8, "幻符「さまよう急所」"},
    /* 119 */ {112, 15, SpellCardLap2,      SpellCardMidboss,  4, 0, "雷符「渦巻く機雷原」"},
    /* 120 */ {114, 15, SpellCardLap2,      SpellCardMidboss,  2, 1, "霞符「沈みゆく視界と光の柱」"},
    /* 121 */ {116, 15, SpellCardLap2,      SpellCardMidboss,  1, 2, "照準「九つの機雷と巡る狙い目」"},
    /* 122 */ {118, 15, SpellCardLap2,      SpellCardBoss,     9, 3, "還符「先回りする反響」"},
    /* 123 */ {120, 15, SpellCardLap2,      SpellCardBoss,     7, 4, "慣性「止まない追い風」"},
    /* 124 */ {122, 15, SpellCardLap2,      SpellCardBoss,     5, 5, "壁符「四方から迫る箱庭」"},
    /* 125 */ {124, 15, SpellCardLap2,      SpellCardBoss,     3, 6, "操符「自ら舵取る流れ星」"},
    /* 126 */ {126, 15, SpellCardLap2,      SpellCardBoss,     2, 7, "穴符「紅と蒼の事象の地平」"},
    /* 127 */ {128, 15, SpellCardLap2,      SpellCardBoss,     1, 8, "幻符「散り散りの急所」"},
    // Stage 16
    /* 128 */ {129, 16, SpellCardLap1,      SpellCardBoss,    14, 0, "壁符「飛び散る防壁」"},
    /* 129 */ {131, 16, SpellCardLap1,      SpellCardBoss,    12, 1, "滝符「せり上がる石垣と落水」"},
    /* 130 */ {133, 16, SpellCardLap1,      SpellCardBoss,    10, 2, "風符「吹き払う颶風」"},
    /* 131 */ {135, 16, SpellCardLap1,      SpellCardBoss,     8, 3, "闇符「暗転する工場と剣の薔薇」"},
    /* 132 */ {137, 16, SpellCardLap1,      SpellCardBoss,     6, 4, "翼符「オメガの翼と明滅の光」"},
    /* 133 */ {139, 16, SpellCardLap1,      SpellCardBoss,     4, 5, "爆符「縁を駆ける連鎖爆炎」"},
    /* 134 */ {141, 16, SpellCardLap1,      SpellCardBoss,     3, 6, "回廊「巡りつづける重力の道」"},
    /* 135 */ {143, 16, SpellCardLap1,      SpellCardBoss,     2, 7, "砲符「照準の先の大砲」"},
    /* 136 */ {145, 16, SpellCardLap1,      SpellCardBoss,     1, 8, "終符「翼ひらく星氷の夜」"},
    /* 137 */ {130, 16, SpellCardLap2,      SpellCardBoss,    14, 0, "壁符「喰らい尽くす城壁」"},
    /* 138 */ {132, 16, SpellCardLap2,      SpellCardBoss,    12, 1, "滝符「崩れ落ちる石垣と瀑布」"},
    /* 139 */ {134, 16, SpellCardLap2,      SpellCardBoss,    10, 2, "風符「荒れ狂う大旋風」"},
    /* 140 */ {136, 16, SpellCardLap2,      SpellCardBoss,     8, 3, "闇符「停電の工場と双剣の薔薇」"},
    /* 141 */ {138, 16, SpellCardLap2,      SpellCardBoss,     6, 4, "翼符「終極の翼と交差する閃光」"},
    /* 142 */ {140, 16, SpellCardLap2,      SpellCardBoss,     4, 5, "爆符「縁を焼きつくす連鎖爆炎」"},
    /* 143 */ {142, 16, SpellCardLap2,      SpellCardBoss,     3, 6, "回廊「果てなき重力の環」"},
    /* 144 */ {144, 16, SpellCardLap2,      SpellCardBoss,     2, 7, "砲符「追いすがる照準の大砲」"},
    /* 145 */ {146, 16, SpellCardLap2,      SpellCardBoss,     1, 8, "終符「翼ひらく星氷の終夜」"},
    // The OVERDRIVE cards: k = 145 + stage, N = 146 + stage.
    /* 146 */ {147,  1, SpellCardOverdrive, SpellCardBoss,    99, 1, "終符「ハロウミアの探照灯」"},
    /* 147 */ {148,  2, SpellCardOverdrive, SpellCardBoss,    99, 1, "終符「揺り返す渦潮」"},
    /* 148 */ {149,  3, SpellCardOverdrive, SpellCardBoss,    99, 2, "終符「十二の照準線と姉妹の窓」"},
    /* 149 */ {150,  4, SpellCardOverdrive, SpellCardBoss,    99, 0, "終符「双つの月と兎の宴」"},
    /* 150 */ {151,  5, SpellCardOverdrive, SpellCardBoss,    99, 1, "潜符「底なしの潜航」"},
    /* 151 */ {152,  6, SpellCardOverdrive, SpellCardBoss,    99, 1, "玉符「巡る見張りの輪」"},
    /* 152 */ {153,  7, SpellCardOverdrive, SpellCardBoss,    99, 2, "終符「三人きりの合奏会」"},
    /* 153 */ {154,  8, SpellCardOverdrive, SpellCardBoss,    99, 1, "終符「塔の心臓を掃く二つの影」"},
    /* 154 */ {155,  9, SpellCardOverdrive, SpellCardBoss,    99, 3, "劫火「時計塔の大焔」"},
    /* 155 */ {156, 10, SpellCardOverdrive, SpellCardBoss,    99, 2, "檻符「追い詰める光の檻」"},
    /* 156 */ {157, 11, SpellCardOverdrive, SpellCardBoss,    99, 5, "終符「捩れて脈打つ戦場」"},
    /* 157 */ {158, 12, SpellCardOverdrive, SpellCardBoss,    99, 1, "雷鼓「八連雷球の大太鼓」"},
    /* 158 */ {159, 13, SpellCardOverdrive, SpellCardBoss,    99, 1, "終符「反転する遠き灯」"},
    /* 159 */ {160, 14, SpellCardOverdrive, SpellCardBoss,    99, 4, "終符「首と髑髏の大捜索」"},
    /* 160 */ {161, 15, SpellCardOverdrive, SpellCardBoss,    99, 8, "終符「五つの急所と刃の嵐」"},
    /* 161 */ {162, 16, SpellCardOverdrive, SpellCardBoss,    99, 8, "極符「オメガの翼、最後の夜明け」"},
};

}  // namespace

// Bounds-checks k against the table size and hands out a pointer into the table, so an
// out-of-range k never reads past the array.
const SpellCard* SpellCardAt(int32_t k)
{
    // k 162 and every negative k give nullptr, and so does any k a caller computes from a stage
    // outside 1..16, such as 145 + 17.
    if (k < 0 || k >= kSpellCardCount)
        return nullptr;
    // The table is a constexpr array with static storage, so the pointer stays valid for the whole
    // run and callers may keep it. k 146..161 are the OVERDRIVE cards, k 146 being stage 1's.
    return &kSpellCards[k];
}

// Goes through SpellCardAt, so it shares that function's bounds check instead of repeating it.
int32_t SpellCardNumber(int32_t k)
{
    // A null card means k was outside 0..161.
    const SpellCard* card = SpellCardAt(k);
    // 0 is never a real N, because the table numbers cards from 1, so callers can tell a bad k
    // from a card. k 2, the stage 1 LAP 2 midboss card, gives N 1 because its row comes first in
    // the practice list.
    return card ? card->number : 0;
}

// Maps the fight's live state to a table index by searching for the one entry whose stage, lap,
// fighter and phasesLeft all match; no range check is made, because a bad stage or fighter simply
// matches nothing.
int32_t SpellCardIndex(int32_t stage, int32_t lapTwo, int32_t fighter, int32_t phasesLeft)
{
    // Any non-zero lapTwo counts as LAP 2, so 1 gives SpellCardLap2 (1) and 0 gives SpellCardLap1
    // (0), the same values the table's lap field holds.
    int32_t lap = lapTwo != 0 ? SpellCardLap2 : SpellCardLap1;
    // Phase 99 is held only by the OVERDRIVE entries, whose lap field is SpellCardOverdrive rather
    // than LAP 2, so the lap being searched has to change before the scan.
    if (phasesLeft == kOverdrivePhase) {
        // LAP 1 has no OVERDRIVE phase, so phase 99 on LAP 1 is reported as no card without
        // scanning.
        if (lap != SpellCardLap2)
            return -1;
        // From here the scan looks for lap 2 and phase 99. For example, stage 3, lapTwo 1, boss,
        // phase 99 finds k 148. The fighter must still be SpellCardBoss, so a midboss in phase 99
        // gets -1.
        lap = SpellCardOverdrive;
    }
    // A linear scan over all 162 entries that returns the first full match. Each stage, lap,
    // fighter and phasesLeft combination appears once in the table, so at most one entry can
    // match.
    for (int32_t k = 0; k < kSpellCardCount; ++k) {
        // Read by reference from the constexpr table; nothing is copied or changed.
        const SpellCard& card = kSpellCards[k];
        // Trace: stage 1, lapTwo 0, boss, phasesLeft 1 matches k 1. The same call with the midboss
        // and phasesLeft 2 matches nothing, because stage 1's midboss card exists only on LAP 2 (k
        // 2).
        if (card.stage == stage && card.lap == lap && card.fighter == fighter && card.phasesLeft == phasesLeft)
            return k;
    }
    // -1 also covers a phase that falls between cards. Stage 2, LAP 1, boss, phase 2 gives -1
    // because that fight's LAP 1 cards are at phases 3 and 1 only.
    return -1;
}

// Counts a stage's practice rows as its highest row number plus one, scanning every entry
// including the OVERDRIVE cards; this count is right only while a stage's rows are numbered from 0
// with no gap.
int32_t SpellCardRowCount(int32_t stage)
{
    // A stage outside 1..16 returns 0 without scanning.
    if (stage < 1 || stage > kStageCount)
        return 0;
    // Starts at 0 and only grows, so the order of entries in the table does not affect the result.
    int32_t rows = 0;
    // The OVERDRIVE entries take part too, but each one sits on an existing row, such as row 8 of
    // stage 16, so they never add a row.
    for (const SpellCard& card : kSpellCards) {
        // Raised to row + 1 whenever a card's row reaches the current count. For stage 1 the rows
        // 1, 2, 0, 1, 2 raise it to 2, then 3, and leave it at 3.
        if (card.stage == stage && card.row >= rows)
            rows = card.row + 1;
    }
    // For example stage 15 gives 9 (rows 0..8) and stage 6 gives 4.
    return rows;
}

// mode is compared directly with the lap field, so 0 picks LAP 1, 1 picks LAP 2 and 2 picks the
// OVERDRIVE card of the row. There is no stage check; an unknown stage, row or mode gives -1.
int32_t SpellCardIndexAtRow(int32_t stage, int32_t row, int32_t mode)
{
    // A linear scan that returns the first entry matching stage, row and lap; each row holds at
    // most one card per lap.
    for (int32_t k = 0; k < kSpellCardCount; ++k) {
        const SpellCard& card = kSpellCards[k];
        // Example: stage 4, row 0, mode 2 gives k 149, and mode 1 gives k 19. Stage 1, row 0, mode
        // 0 gives no match, because that row has its LAP 2 version (k 2) only.
        if (card.stage == stage && card.row == row && card.lap == mode)
            return k;
    }
    // Also the answer for the second LAP 2-only row, stage 2 row 2, when asked for mode 0, and for
    // mode 2 on any row without the OVERDRIVE card.
    return -1;
}

// The screen-effect list: spawning, the layer walk and the kinds by name.
#include "play/screen_effects.h"

#include "play/screen_effect_kinds.h"

#include <string_view>
#include <unordered_map>

ScreenEffectList gScreenEffectList;

ScreenEffectBehaviour FindScreenEffectKind(std::string_view name)
{
    static const std::unordered_map<std::string_view, ScreenEffectBehaviour> kinds = {
        {"FADEIN", RunScreenFadeIn}, {"FADEOUT", RunScreenFadeOut}, {"CIRCLELOGO", RunCircleLogo},
        {"DOOR", RunDoor},           {"SMOKE", RunSmoke},           {"CharP", RunTeamPortraits},
    };
    auto it = kinds.find(name);
    return it != kinds.end() ? it->second : nullptr;
}

void ScreenEffectList::Spawn(int32_t x, int32_t y, const char* name, int32_t image, int32_t layer,
                             int32_t param)
{
    if (static_cast<int32_t>(effects.size()) >= kScreenEffectCap || layer < 0 ||
        layer >= kScreenEffectLayerCount)
        return;
    ScreenEffect& e = effects.emplace_back();
    e.x = x;
    e.y = y;
    e.name = name ? name : "";
    e.image = image;
    e.layer = layer;
    e.param = param;
    e.behaviour = FindScreenEffectKind(e.name);
    ++layerCount[layer];
}

// The end of the list is read again after every run: what a run spawns is
// reached in the same walk.
void ScreenEffectList::RunLayer(int32_t layer)
{
    size_t at = 0;
    while (at < effects.size()) {
        ScreenEffect& e = effects[at];
        if (e.layer != layer) {
            ++at;
            continue;
        }
        e.Run();
        if (!e.finished) {
            ++at;
            continue;
        }
        --layerCount[e.layer];
        effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

// The drawing functions of the fourteen screens. Until each screen is built
// the Logo only counts its frames and moves on to the Title, and the other
// screens draw their heading (those that have one).
#include "frontend/front_end.h"

#include "platform/kit.h"
#include "shell/game.h"

namespace {
constexpr int32_t kLogoFrames = 210;
}

void FrontEnd::DrawHeading(const char* english, const char* japanese)
{
    FntDrawString(0, 0, english, GfxColor(155, 155, 155), gGame.fonts.Get("TITLELLOGO"),
                  GfxColor(255, 255, 255));
    FntDrawString(10, 50, japanese, GfxColor(255, 255, 255), gGame.fonts.Get("TITLELLOGOJ"),
                  GfxColor(155, 155, 155));
}

void FrontEnd::DrawLogoBackground() {}

void FrontEnd::DrawLogo()
{
    if (++frameCounter == kLogoFrames) {
        screen = FrontEndScreenTitle;
        frameCounter = 0;
    }
}

void FrontEnd::DrawTitle() {}
void FrontEnd::DrawPlayerSelect() { DrawHeading("PLAYER SELECT", "搭乗者選択"); }
void FrontEnd::DrawStageSelect() { DrawHeading("STAGE SELECT", "空域選択"); }
void FrontEnd::DrawLapSelect() { DrawHeading("LAP SELECT", "周回選択"); }
void FrontEnd::DrawResult() { DrawHeading("RESULT", "アーカイブ"); }
void FrontEnd::DrawReplaySelect() { DrawHeading("REPLAY", "ログチェック"); }
void FrontEnd::DrawMusicRoom() { DrawHeading("MUSIC ROOM", "エンベデッド蓄音機"); }
void FrontEnd::DrawOption() { DrawHeading("OPTION", "メンテナンス"); }
void FrontEnd::DrawSaveReplayQuestion() {}
void FrontEnd::DrawReplaySave() { DrawHeading("REPLAY SAVE", "ログ記録"); }
void FrontEnd::DrawSpellPractice() { DrawHeading("SPELL PRACTICE", "個別訓練"); }
void FrontEnd::DrawGallery() { DrawHeading("GALLERY", "シークレットファイル"); }
void FrontEnd::DrawGalleryViewer() {}

// The screen heading, and the screens still to come: until each is built it
// takes no input, and draws its heading (those that have one).
#include "frontend/front_end.h"

#include "platform/kit.h"
#include "shell/game.h"

void FrontEnd::DrawHeading(const char* english, const char* japanese)
{
    FntDrawString(0, 0, english, GfxColor(155, 155, 155), gGame.fonts.Get("TITLELLOGO"),
                  GfxColor(255, 255, 255));
    FntDrawString(10, 50, japanese, GfxColor(255, 255, 255), gGame.fonts.Get("TITLELLOGOJ"),
                  GfxColor(155, 155, 155));
}

void FrontEnd::UpdateReplaySelect() {}
void FrontEnd::UpdateMusicRoom() {}
void FrontEnd::UpdateOption() {}
void FrontEnd::UpdateSaveReplayQuestion() {}
void FrontEnd::UpdateReplaySave() {}
void FrontEnd::UpdateGallery() {}
void FrontEnd::UpdateGalleryViewer() {}

void FrontEnd::LoadMusicList() {}
void FrontEnd::BuildReplaySlotLines() {}
void FrontEnd::UnlockGalleryEntries() {}

void FrontEnd::DrawReplaySelect() { DrawHeading("REPLAY", "ログチェック"); }
void FrontEnd::DrawMusicRoom() { DrawHeading("MUSIC ROOM", "エンベデッド蓄音機"); }
void FrontEnd::DrawOption() { DrawHeading("OPTION", "メンテナンス"); }
void FrontEnd::DrawSaveReplayQuestion() {}
void FrontEnd::DrawReplaySave() { DrawHeading("REPLAY SAVE", "ログ記録"); }
void FrontEnd::DrawGallery() { DrawHeading("GALLERY", "シークレットファイル"); }
void FrontEnd::DrawGalleryViewer() {}

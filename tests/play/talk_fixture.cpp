/*
 * Prepares the dialogue tests: after the player's setup and after each reset of the play objects
 * it registers three menu sound keys under consecutive handles, and it writes dialogue files whose
 * header and every line end with the line end the caller picks.
 */
#include "tests/play/talk_fixture.h"

#include "services/sound_manager.h"

namespace {

constexpr int32_t kFirstMenuSound = 9200;

void RegisterMenuSounds()
{
    // SELECT, DECIDE and CANCEL get 9200, 9201 and 9202.
    int32_t handle = kFirstMenuSound;
    for (const char* key : {"SELECT", "DECIDE", "CANCEL"})
        gSoundManager.effects.Register(key, handle++);
}

}  // namespace

void TalkTest::SetUp()
{
    PlayerTest::SetUp();
    RegisterMenuSounds();
}

void TalkTest::ResetObjects()
{
    ResetPlayObjects();
    PreparePlay();
    // Registered after PreparePlay, as SetUp registers them after the player's setup.
    RegisterMenuSounds();
}

void TalkTest::WriteTalkFile(const std::string& path, const std::vector<std::string>& lines,
                             const char* lineEnd) const
{
    std::string text = std::string("\"NAME\",\"TEXT\",\"PICTURE\",\"SIDE\"") + lineEnd;
    for (const std::string& line : lines)
        text += line + lineEnd;
    dir->WriteFile(path, text);
}

std::string TalkCsvLine(const std::string& speaker, const std::string& text, const std::string& portrait,
                        const std::string& side)
{
    // Quotes inside a field are not escaped.
    return "\"" + speaker + "\",\"" + text + "\",\"" + portrait + "\",\"" + side + "\"";
}

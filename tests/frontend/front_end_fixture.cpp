/*
 * Sets up front-end tests that drive the global FrontEnd scene directly. SetUp binds each input
 * action to a fixed pad button and registers the menu sounds under fixed handles. Input is
 * simulated by writing hold counts into gInputState.padHold, and played sounds are named back from
 * their handles in the kit trace. Frame runs the update and then the drawing. DrawScene, Sounds
 * and Texts read what the trace recorded, and save files are raw cells under the temporary
 * directory's SAVEDATA.
 */
#include "tests/frontend/front_end_fixture.h"

#include "services/front_end.h"
#include "services/sound_manager.h"

#include <cstring>

namespace {

// The pad button for each input action, indexed by action number. Hold looks it up again through
// GetActionButton.
constexpr int32_t kButtons[kInputActionCount] = {1, 3, 2, 0, 5, 4, 11, 7, 13};

struct SoundKey {
    const char* key;
    int32_t handle;
};
// Handles are fixed so that Sounds can map SndPlay's first argument back to a key. Any other
// handle is reported as "?".
constexpr SoundKey kMenuSounds[] = {{"SELECT", 901}, {"DECIDE", 902}, {"CANCEL", 903}, {"EXTEND", 904}};

template <class Cell>
std::string Cells(const Cell* cells, size_t count)
{
    // Copies the cells' bytes as they lie in memory, so the file takes the host's byte order.
    return std::string(reinterpret_cast<const char*>(cells), count * sizeof(Cell));
}

}  // namespace

void FrontEndTest::SetUp()
{
    KitTest::SetUp();
    ResetGameObjects();
    for (int32_t a = 0; a < kInputActionCount; ++a)
        gInputState.SetActionButton(a, kButtons[a]);
    for (const SoundKey& s : kMenuSounds)
        gSoundManager.effects.Register(s.key, s.handle);
    // Every WriteCells call writes under SAVEDATA, so the directory is made here first.
    dir->MakeDir("SAVEDATA");
}

void FrontEndTest::Frame()
{
    gFrontEnd.Update();
    gFrontEnd.Draw();
}

void FrontEndTest::Hold(InputAction action, int32_t frames)
{
    // The count stays in padHold until it is set again, so a held action stays held over any
    // number of frames.
    gInputState.padHold[gInputState.GetActionButton(static_cast<int32_t>(action))] = frames;
}

void FrontEndTest::Tap(InputAction action)
{
    Hold(action, 1);
    Frame();
    // Releasing right after the one frame means exactly one update sees the press.
    Hold(action, 0);
}

void FrontEndTest::Idle(int32_t frames)
{
    for (int32_t i = 0; i < frames; ++i)
        Frame();
}

std::vector<std::string> FrontEndTest::DrawScene()
{
    // Clearing first leaves only the drawing pass's calls in the returned log.
    KitTraceClear();
    gFrontEnd.Draw();
    return TraceLog();
}

std::vector<std::string> FrontEndTest::Sounds() const
{
    std::vector<std::string> out;
    for (const TraceRecord& r : Calls(KitOp::SndPlay)) {
        std::string name = "?";
        for (const SoundKey& s : kMenuSounds)
            if (r.IntArg(0) == s.handle)
                name = s.key;
        out.push_back(name);
    }
    return out;
}

std::vector<std::string> FrontEndTest::Texts() const
{
    std::vector<std::string> out;
    for (const TraceRecord& r : KitTrace())
        if (r.op == KitOp::FntDrawString || r.op == KitOp::FntDrawFormat)
            out.push_back(r.text);
    return out;
}

void FrontEndTest::WriteCells32(const std::string& file, std::initializer_list<int32_t> cells) const
{
    dir->WriteFile("SAVEDATA/" + file, Cells(cells.begin(), cells.size()));
}

void FrontEndTest::WriteCells32(const std::string& file, const std::vector<int32_t>& cells) const
{
    dir->WriteFile("SAVEDATA/" + file, Cells(cells.data(), cells.size()));
}

void FrontEndTest::WriteCells64(const std::string& file, std::initializer_list<int64_t> cells) const
{
    dir->WriteFile("SAVEDATA/" + file, Cells(cells.begin(), cells.size()));
}

int32_t FrontEndTest::ReadCell32(const std::string& file, int32_t cell) const
{
    const std::string bytes = dir->ReadFile("SAVEDATA/" + file);
    int32_t value = 0;
    // A file too short to hold the cell reads as 0. For example, cell 2 needs at least 12 bytes.
    if (bytes.size() >= static_cast<size_t>(4 * (cell + 1)))
        std::memcpy(&value, bytes.data() + 4 * cell, 4);
    return value;
}

/*
 * Keeps the headless backend's state: pump and present counts, a clock that SleepMs alone moves,
 * and the keys and pad that GetKeyboard and GetPadBits report. Each PumpEvents first undoes a
 * one-pump press from the pump before, then applies the script steps due, then applies any new
 * press. A press therefore covers exactly one pump, and the script's state returns after it.
 */
#include "platform/null/null_backend.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

bool NullBackend::Init(const WindowSettings&)
{
    // KIT_NULL_FRAMES wins over KIT_MAX_FRAMES. A value strtoll cannot read gives 0, which means
    // no limit.
    for (const char* var : {"KIT_NULL_FRAMES", "KIT_MAX_FRAMES"}) {
        if (const char* frames = std::getenv(var); frames && *frames) {
            frameLimit_ = std::strtoll(frames, nullptr, 10);
            break;
        }
    }
    if (const char* path = std::getenv("KIT_NULL_INPUT"); path && *path) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "KIT_NULL_INPUT: cannot read %s\n", path);
            return false;
        }
        std::stringstream text;
        text << file.rdbuf();
        std::vector<InputScriptStep> steps;
        std::string error;
        if (!ParseInputScript(text.str(), steps, error)) {
            std::fprintf(stderr, "KIT_NULL_INPUT: %s: %s\n", path, error.c_str());
            return false;
        }
        SetScript(std::move(steps));
    }
    return true;
}

void NullBackend::Shutdown()
{
    pumps_ = 0;
    presents_ = 0;
}

bool NullBackend::PumpEvents()
{
    ++pumps_;
    // Restoring first lets ApplyScript lay any newly due steps over the script's own state, not
    // over the pressed keys.
    if (pressApplied_) {
        SetInput(scriptKeys_, scriptPad_);
        pressApplied_ = false;
    }
    ApplyScript();
    if (pressPending_) {
        // Keeps what the script gave this pump, so the next pump can put it back.
        std::memcpy(scriptKeys_, keys_, sizeof keys_);
        scriptPad_ = pad_;
        SetInput(pressKeys_, pressPad_);
        pressPending_ = false;
        pressApplied_ = true;
    }
    // With a limit of 3, pumps 1 to 3 return false and the 4th returns true.
    return frameLimit_ > 0 && pumps_ > frameLimit_;
}

void NullBackend::SleepMs(int32_t ms)
{
    if (ms > 0)
        clockMs_ += ms;
}

void NullBackend::GetKeyboard(uint8_t keys[256])
{
    std::memcpy(keys, keys_, sizeof keys_);
}

uint32_t NullBackend::CreateTexture(int32_t w, int32_t h, const uint8_t*)
{
    // Ids count up from 1; 0 marks an empty size.
    return (w > 0 && h > 0) ? nextTexture_++ : 0;
}

void NullBackend::SetScript(std::vector<InputScriptStep> steps)
{
    script_ = std::move(steps);
    // The new script is read against the current pump count, so steps whose frames have passed all
    // apply on the next pump.
    scriptPos_ = 0;
    pressPending_ = false;
    pressApplied_ = false;
}

void NullBackend::PressOnNextPump(const uint8_t keys[256], uint32_t pad)
{
    std::memcpy(pressKeys_, keys, sizeof pressKeys_);
    pressPad_ = pad;
    pressPending_ = true;
}

void NullBackend::SetInput(const uint8_t keys[256], uint32_t pad)
{
    std::memcpy(keys_, keys, sizeof keys_);
    pad_ = pad;
}

// The pump numbered pumps_ - 1 reads the last script step at or before it.
void NullBackend::ApplyScript()
{
    // The first pump reads frame 0. When several steps are due at once, the last one's keys and
    // pad are kept.
    int64_t frame = pumps_ - 1;
    while (scriptPos_ < script_.size() && script_[scriptPos_].frame <= frame) {
        const InputScriptStep& step = script_[scriptPos_++];
        SetInput(step.keys.data(), step.pad);
    }
}

NullBackend& TheNullBackend()
{
    static NullBackend backend;
    return backend;
}

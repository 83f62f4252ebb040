// The front end on the headless kit, with the play engine faked: input is
// set action by action, a frame is the scene's update and drawing, and the
// sounds are told apart by the handles registered for them.
#pragma once

#include "services/input_state.h"
#include "tests/shell/fake_play.h"
#include "tests/support/kit_fixture.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class FrontEndTest : public KitTest {
protected:
    void SetUp() override;

    // One FrontEnd scene pass: the logic, then the drawing.
    static void Frame();
    // The action's hold count for the next frames (0: released).
    static void Hold(InputAction action, int32_t frames);
    // A press of one frame: the action is held for one frame, then released.
    static void Tap(InputAction action);
    // Frames with nothing held.
    static void Idle(int32_t frames);

    // The drawing pass alone, as short names (see TraceLog).
    static std::vector<std::string> DrawScene();
    // The menu sounds played since the trace was last cleared, by key.
    std::vector<std::string> Sounds() const;
    // The texts drawn since the trace was last cleared.
    std::vector<std::string> Texts() const;

    // Save files of little-endian cells under SAVEDATA.
    void WriteCells32(const std::string& file, std::initializer_list<int32_t> cells) const;
    void WriteCells32(const std::string& file, const std::vector<int32_t>& cells) const;
    void WriteCells64(const std::string& file, std::initializer_list<int64_t> cells) const;
    int32_t ReadCell32(const std::string& file, int32_t cell) const;
};

// The figures of the running play.
#pragma once

#include <cstdint>

inline constexpr int32_t kPointValueMax = 50000;
inline constexpr int32_t kConnectTimerMax = 1260;

struct GameStatus {
    int32_t frameImage = 0;       // the side panel's frame
    int32_t bombIcon = 0;
    int32_t lifeIcon = 0;
    int32_t pointIcon = 0;
    int64_t hiScore = 0;          // of the current stage and lap; 0 in spell practice
    int64_t score = 0;
    int32_t lives = 0;
    int32_t bombs = 0;
    int32_t pointValue = 0;
    int32_t graze = 0;
    int32_t playFrames = 0;       // play time of all plays (System.svd cell 1)
    uint8_t replaying = 0;        // a replay is being played back
    uint8_t bulletsToItems = 0;   // cleared bullets leave items while set
    int32_t lineImage = 0;        // the side panel's separator line
    uint8_t practice = 0;         // spell practice
    uint8_t connectActive = 0;
    int32_t connectTimer = 0;
    int64_t connectBonus = 0;
    int32_t panelFrame = 0;

    void SetScore(int64_t value) { score = value; }
    // The point value + gain, at most 50000.
    void RaisePointValue(int32_t gain);
    // The connect timer + frames, at most 1260.
    void ExtendConnectTimer(int32_t frames);

    // The connect bonus: a pot that starts at the point value, grows with
    // grazes, kills and pickups, and is paid into the score when its timer
    // runs out. StartConnect's argument is ignored.
    void StartConnect(uint8_t unused);
    // One frame of the running bonus (the play frame calls it while the
    // bonus runs and no dialogue does): pays it out when the timer runs out,
    // else hands it to a boss that is present.
    void TickConnect();
    // The pot times factor, cut back to whole points: the unsigned bonus as
    // a double, the product rounded like every product of the game, so pots
    // above 2^24 lose their low digits.
    void GrowConnectBonus(double factor);

    // The frame around the play field with the run's figures; runs effect
    // layer 4 between the frame and the figures. During a boss fight it also
    // shows the connect bonus carried into it, with sparkles (random draws).
    void DrawSidePanel();
    // The running connect bonus and its time left, over the play field.
    void DrawConnectScore();
};

extern GameStatus gGameStatus;

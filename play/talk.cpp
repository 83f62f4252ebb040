// The dialogue object's idle state.
#include "play/talk.h"

Talk gTalk;

void Talk::Reset()
{
    active = 0;
    rightSpeaking = 0;
    lineFrames = 0;
    lineIndex = 0;
    stepFrames = 0;
    leftPortrait = -1;
    rightPortrait = -1;
    portraitsVisible = 1;
    pictureMode = 0;
}

// Stand-in until the dialogue window lands.
void Talk::Draw() {}

// Stand-in until the scenes land: every scene ends at once.
void Talk::RunStageTalk() { Reset(); }

// The music after the pause: the current tune plays on from its loop
// position, the boss tune (slot 1) during a fight with its music or in spell
// practice, else the stage tune (slot 0).
#pragma once

void ResumeStageMusic();

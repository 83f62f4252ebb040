// The texts of our setting that the selection and result screens show: each
// team's pilots, the names of its eight areas and two story lines per area.
#pragma once

#include <cstdint>

// The two pilots of team 0 or 1, as the result screen labels the team.
const char* TeamPilotNames(int32_t team);
// The label of a team's total score on the result screen.
const char* TeamTotalLabel(int32_t team);
// The area's row on the area select: "Area01" .. "Area07" or "Final Area",
// then its name. Any team but 0 is team 1; the area must be 0..7.
const char* AreaRowText(int32_t team, int32_t area);
// Line 0 or 1 of the area's story.
const char* AreaStoryLine(int32_t team, int32_t area, int32_t line);

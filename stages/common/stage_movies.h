// The movies behind the stages' play fields. A stage's background opens its
// movie in the play's first pass; the start of play names it to the kit
// beforehand, which opens it on a worker thread in the meantime.
#pragma once

#include <cstdint>

inline constexpr const char* kStage01Movie = "GameData/movie/stage01.wmv";
inline constexpr const char* kStage02Movie = "GameData/movie/stage02.wmv";
inline constexpr const char* kStage03Movie = "GameData/movie/stage03.wmv";
inline constexpr const char* kStage04Movie = "GameData/movie/stage04.wmv";
inline constexpr const char* kStage06Movie = "GameData/movie/stage06.wmv";
inline constexpr const char* kStage07Movie = "GameData/movie/stage07.wmv";
inline constexpr const char* kStage12Movie = "GameData/movie/stage12.wmv";

// The movie that the background of stage s opens as its play starts (stages
// 8, 9 and 11 show those of stages 7, 4 and 6); nullptr for a stage behind a
// still picture or none.
const char* StageStartMovie(int32_t stage);

// The movie each stage's background opens as its play starts.
#include "stages/common/stage_movies.h"

#include "services/stage_number.h"

namespace {

constexpr const char* kStartMovies[kStageCount] = {
    kStage01Movie, kStage02Movie, kStage03Movie, kStage04Movie,
    nullptr,       kStage06Movie, kStage07Movie, kStage07Movie,
    kStage04Movie, nullptr,       kStage06Movie, kStage12Movie,
    nullptr,       nullptr,       nullptr,       nullptr,
};

}  // namespace

const char* StageStartMovie(int32_t stage)
{
    return ValidStage(stage) ? kStartMovies[stage - 1] : nullptr;
}

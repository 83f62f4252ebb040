// Whether the data fits what the game draws from it.
//
// Cuts: every part of an image that the game draws and every image that it
// derives lie inside their source image (the kit clips what does not,
// platform/core/cut_watch.h), but for three that the game's drawing asks
// beyond its images on purpose:
//   - stage 3's LAP 1 fan of beams cuts its laser strips 20 pixels wide from
//     the 16-pixel cells of the BLASER sheet, and so shows what the clip
//     leaves of them;
//   - the upper wings of the stage-16 boss grow by 8 pixels a frame while
//     narrower than their 262 pixels, so their last step draws 264 (the
//     left wing from 2 pixels before its image's edge);
//   - the logo screen uncovers its second logo by 4.3 rows a frame while
//     fewer than its 256 show, so its last step draws 258.
// Bullets: each bullet drawn whole covers its hit circle with its picture,
// so that what hits the player shows.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The cuts beyond their images since the kit started, but the three above,
// one line each.
std::vector<std::string> CutMisfits();

class DataFitWatch {
public:
    // After a play frame: the bullets on the field, each image with each hit
    // radius looked at once.
    void LookAtBullets();
    // What did not fit: the cut misfits and the bullets smaller than their
    // hit circle, one line each.
    std::vector<std::string> Misfits() const;

private:
    std::set<std::pair<int32_t, double>> seen_;
    std::vector<std::string> bullets_;
};

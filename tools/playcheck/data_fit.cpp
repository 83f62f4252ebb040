/*
 * Checks game data against how it is drawn. CutMisfits lists every cut the kit recorded beyond its
 * image, except the three the game asks for. DataFitWatch, fed the bullets of play frames, records
 * once per image and hit radius each non-animated bullet whose picture is smaller than its hit
 * circle.
 */
#include "tools/playcheck/data_fit.h"

#include "platform/core/cut_watch.h"
#include "play/bullet.h"

#include <string_view>

namespace {

bool FileIs(const CutBeyondImage& cut, std::string_view name)
{
    // The name is matched by its tail with the slash, so a file named XLASER02.PNG does not match.
    return cut.file.ends_with(name);
}

// A part that a growth of `step` pixels a frame takes past the image's
// width or height by its last step.
bool LastGrowthStep(const CutBeyondImage& cut, int32_t step)
{
    // A 264-wide wing on a 262-wide image overshoots by 2, under the 8-pixel step, so it passes;
    // an overshoot of 8 would not.
    return cut.op == KitOp::GfxDrawImagePart && cut.w - cut.imageWidth < step && cut.h - cut.imageHeight < step;
}

// The three cuts beyond their images that the game's drawing asks for.
bool AskedForByTheGame(const CutBeyondImage& cut)
{
    const bool laserStrip = cut.op == KitOp::GfxDeriveImage && FileIs(cut, "/LASER02.PNG") && cut.w == 20;
    const bool wings = (FileIs(cut, "/OMEGA01.PNG") || FileIs(cut, "/OMEGA02.PNG")) && LastGrowthStep(cut, 8);
    const bool secondLogo = FileIs(cut, "/CLOGOB.PNG") && LastGrowthStep(cut, 5);
    return laserStrip || wings || secondLogo;
}

}  // namespace

std::vector<std::string> CutMisfits()
{
    std::vector<std::string> lines;
    for (const CutBeyondImage& cut : KitCutsBeyondImages())
        if (!AskedForByTheGame(cut))
            lines.push_back("a cut beyond its image: " + DescribeCut(cut));
    return lines;
}

void DataFitWatch::LookAtBullets()
{
    for (const Bullet& b : gBulletManager.bullets) {
        // Animated bullets are left out, and insert's second member is false for a pair already
        // seen.
        if (b.animated != 0 || !seen_.insert({b.image, b.hitRadius}).second)
            continue;
        const KitImage* image = KitFindImage(b.image);
        // A hit radius of 6 needs 12 pixels across, so a 10x10 image is reported.
        const double across = 2 * b.hitRadius;
        if (image && (image->width < across || image->height < across))
            bullets_.push_back("a bullet smaller than its hit circle: " + KitImageFile(*image) + " (" +
                               std::to_string(image->width) + "x" + std::to_string(image->height) +
                               ") with hit radius " + std::to_string(b.hitRadius));
    }
}

std::vector<std::string> DataFitWatch::Misfits() const
{
    std::vector<std::string> lines = CutMisfits();
    lines.insert(lines.end(), bullets_.begin(), bullets_.end());
    return lines;
}

// The bullet sheets that the hit test and the drawing recognise by image.
//
// A sheet is recognised by comparing a bullet's image handle with the handle
// registered under the sheet's key. The registry does not change during play
// (after the Load scene it only gains unknown keys, with handle 0), so each
// pass looks the keys up once and compares handles per bullet.
#pragma once

#include <cstdint>

struct BulletSheets {
    int32_t kaku[4] = {};       // KAKUR, KAKUB, KAKUG, KAKUY: the large square bullets
    int32_t hitoo = 0;
    int32_t hitow = 0;
    int32_t usagi[4] = {};      // USAGIW, USAGIY, USAGIW2, USAGIY2
    int32_t gear[2] = {};       // GEARR, GEARB
    int32_t skull[3] = {};      // SKULLR, SKULLPU, SKULLDB

    // The handles registered now.
    static BulletSheets Lookup();

    // The large square bullets skip the box pre-test of the hit test.
    bool IsKaku(int32_t image) const { return Among(image, kaku); }
    bool IsHito(int32_t image) const { return image == hitoo || image == hitow; }
    bool IsUsagi(int32_t image) const { return Among(image, usagi); }
    bool IsGear(int32_t image) const { return Among(image, gear); }
    bool IsSkull(int32_t image) const { return Among(image, skull); }
    // Sheets whose animation steps every 7th tick instead of every 4th.
    bool AnimatesSlowly(int32_t image) const { return image == hitoo || IsUsagi(image); }

private:
    template <int N>
    static bool Among(int32_t image, const int32_t (&handles)[N])
    {
        for (int32_t handle : handles)
            if (image == handle)
                return true;
        return false;
    }
};

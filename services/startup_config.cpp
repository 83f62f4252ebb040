// The screen-mode question and Config.cfg.
//
// Config.cfg holds three lines; of each only the leading number counts:
// the window scale x, the window scale y, and the colour value (0 selects
// 16-bit colour, anything else 32-bit; exactly 1 also turns the ripple on).
// The file is outside input: a scale that is missing, not finite or not
// positive is taken as 1.0 (and said on stderr), a missing colour value as 0.
#include "services/startup_config.h"

#include "platform/base/fs.h"
#include "platform/kit.h"
#include "platform/winapi.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

uint8_t gRippleEnabled = 0;

namespace {

constexpr const char* kWindowTitle = "Velmoria\u3000\uFF5EHarrowmere.";

// One line as a 512-byte line read gives it: at most 511 characters, so a
// longer line goes on in the next read. Empty at the end of the file.
struct ConfigLine {
    char text[512] = {};
};

ConfigLine ReadLine(FILE* f)
{
    ConfigLine line;
    if (!std::fgets(line.text, sizeof line.text, f))
        line.text[0] = '\0';
    return line;
}

// The leading decimal number of a line, as a formatted scan reads a double.
bool ScanDouble(const ConfigLine& line, double& value)
{
    char* end = nullptr;
    value = std::strtod(line.text, &end);
    return end != line.text;
}

// The leading integer of a line ("1.9" reads 1). Values beyond the int32
// range stop at its ends.
bool ScanInt(const ConfigLine& line, int32_t& value)
{
    char* end = nullptr;
    long long v = std::strtoll(line.text, &end, 10);
    if (end == line.text)
        return false;
    value = v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
    return true;
}

double WindowScale(const ConfigLine& line, int lineNumber)
{
    double scale = 0.0;
    if (!ScanDouble(line, scale)) {
        std::fprintf(stderr, "Config.cfg: line %d holds no window scale; using 1.0\n", lineNumber);
        return 1.0;
    }
    if (!std::isfinite(scale) || !(scale > 0.0)) {
        std::fprintf(stderr, "Config.cfg: window scale %g on line %d is not usable; using 1.0\n",
                     scale, lineNumber);
        return 1.0;
    }
    return scale;
}

int32_t ColourValue(const ConfigLine& line)
{
    int32_t value = 0;
    return ScanInt(line, value) ? value : 0;
}

}  // namespace

bool ReadStartupConfig()
{
    const WinMsgBoxAnswer answer = WinMessageBox("フルスクリーンモードで起動しますか？", "スクリーン設定",
                                                 WinMbYesNoCancel, WinMbIconQuestion);
    if (answer == WinIdCancel)
        return false;
    FILE* f = FsOpen("Config.cfg", "rb");
    if (!f) {
        WinMessageBox("コンフィグファイルが存在しません", "エラー", WinMbOk, WinMbIconWarning);
        return false;
    }
    const ConfigLine lineX = ReadLine(f);
    const ConfigLine lineY = ReadLine(f);
    const ConfigLine lineColour = ReadLine(f);
    const double scaleX = WindowScale(lineX, 1);
    const double scaleY = WindowScale(lineY, 2);

    GfxSetScreenMode(KitScreenWidth, KitScreenHeight, ColourValue(lineColour) != 0 ? 32 : 16, 60);
    SysSetWindowScale(scaleX, scaleY);
    // Line 3 is scanned a second time for the ripple switch.
    gRippleEnabled = ColourValue(lineColour) == 1 ? 1 : 0;
    std::fclose(f);

    if (answer == WinIdNo)
        SysSetWindowed(1);
    SysSetWindowTitle(kWindowTitle);
    return true;
}

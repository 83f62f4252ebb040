// The game's play on the real backend, unpaced: a spell-practice card played
// from its start with the data loaded, each main-loop pass drawn and shown
// in a window, the frame pacing's sleeps skipped (a clock of their own keeps
// the pacing's arithmetic as it is). Prints the passes per second, which
// with the ripple on (the default) or off shows what a software renderer
// keeps up with.
//
//   xvfb-run -a env LIBGL_ALWAYS_SOFTWARE=1 build/bench/game_frame_bench [--data DIR] [--card K]
//       [--frames N] [--ripple 1|0]
#include "bench/bench_play.h"
#include "platform/core/backend.h"
#include "platform/kit.h"
#include "platform/sdl/sdl_backend.h"
#include "services/game.h"
#include "services/save_file.h"
#include "shell/layer_hooks.h"
#include "services/startup_config.h"
#include "tools/playcheck/play_session.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The real backend with a clock that moves only when the game sleeps.
class UnpacedBackend final : public Backend {
public:
    explicit UnpacedBackend(Backend& real) : real_(real) {}
    const char* Name() const override { return real_.Name(); }
    bool Headless() const override { return real_.Headless(); }
    bool Init(const WindowSettings& s) override { return real_.Init(s); }
    void Shutdown() override { real_.Shutdown(); }
    bool PumpEvents() override { return real_.PumpEvents(); }
    void SetRunWhileInactive(bool on) override { real_.SetRunWhileInactive(on); }
    void Present() override { real_.Present(); }
    int64_t NowMs() override { return clockMs_; }
    void SleepMs(int32_t ms) override { clockMs_ += std::max(ms, 0); }
    void GetKeyboard(uint8_t keys[256]) override { real_.GetKeyboard(keys); }
    uint32_t GetPadBits(double deadZone) override { return real_.GetPadBits(deadZone); }
    bool WantsPixels() const override { return real_.WantsPixels(); }
    uint32_t CreateTexture(int32_t w, int32_t h, const uint8_t* rgba) override { return real_.CreateTexture(w, h, rgba); }
    void UpdateTexture(uint32_t t, int32_t x, int32_t y, int32_t w, int32_t h, const uint8_t* rgba) override
    {
        real_.UpdateTexture(t, x, y, w, h, rgba);
    }
    void DeleteTexture(uint32_t t) override { real_.DeleteTexture(t); }
    uint32_t CreatePixelShader(const std::string& n, const std::string& g) override { return real_.CreatePixelShader(n, g); }
    void DeletePixelShader(uint32_t p) override { real_.DeletePixelShader(p); }
    bool Clear() override { return real_.Clear(); }
    void Draw(const DrawCall& call) override { real_.Draw(call); }
    void DrawShader(const ShaderDrawCall& call) override { real_.DrawShader(call); }
    bool ShowMessageBox(const char* text, const char* caption, int32_t buttons, int32_t icon,
                        int32_t& answer) override
    {
        return real_.ShowMessageBox(text, caption, buttons, icon, answer);
    }

private:
    Backend& real_;
    int64_t clockMs_ = 1;
};

}  // namespace

int main(int argc, char** argv)
{
    fs::path data = "build/gamedata";
    int32_t card = 148;  // stage 3's OVERDRIVE card: the busiest field
    int64_t frames = 1200;
    bool ripple = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--data") == 0)
            data = argv[i + 1];
        else if (std::strcmp(argv[i], "--card") == 0)
            card = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--frames") == 0)
            frames = std::max<int64_t>(1, std::atoll(argv[i + 1]));
        else if (std::strcmp(argv[i], "--ripple") == 0)
            ripple = std::atoi(argv[i + 1]) != 0;
    }
    // Config.cfg: scale 1 in 32-bit colour, with the ripple (colour value 1)
    // or without (2).
    const std::string config = std::string("1.0\n1.0\n") + (ripple ? "1" : "2") + "\n";
    ScratchDataDir scratch;
    if (!fs::is_directory(data) || !scratch.Enter(fs::absolute(data), "velmoria-game-frame-bench", config)) {
        std::fprintf(stderr, "game_frame_bench: no data directory at %s (build the gamedata target)\n", data.c_str());
        return 1;
    }
    // The game's start-up reads Config.cfg and sets the ripple's switch; the
    // bench starts no game, so it sets the switch as that reading would.
    gRippleEnabled = ripple ? 1 : 0;
    static UnpacedBackend backend(TheSdlBackend());
    KitSetBackend(&backend);
    SysSetWindowScale(1.0, 1.0);
    SysSetWindowed(1);
    SysSetRunWhileInactive(1);
    SysSetWindowTitle("game_frame_bench");
    SysSetLogFile(0);
    SysSetUseArchives(1);
    SysSetArchiveExtension("dat");
    int status = 1;
    InstallLayerHooks();
    if (SysInit() == 0 && GfxSetDrawScreen(KitScreenBack) == 0) {
        PlayCheckOptions options;
        options.practiceCard = card;
        options.loadResources = true;
        options.fixedSeed = true;
        options.seed = 1234;
        PlaySession session;
        std::string error;
        if (session.Start(options, error)) {
            const auto start = std::chrono::steady_clock::now();
            while (session.Frames() < frames && !BenchInterrupted() && session.Pass()) {
            }
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            std::printf("game_frame_bench: card %d, ripple %s, %lld passes, %.1f passes per second unpaced\n", card,
                        ripple ? "on" : "off", static_cast<long long>(session.Frames()),
                        session.Frames() / took.count());
            session.Finish();
            status = 0;
        } else {
            std::fprintf(stderr, "game_frame_bench: %s\n", error.c_str());
        }
    } else {
        std::fprintf(stderr, "game_frame_bench: the kit did not start\n");
    }
    SysShutdown();
    return BenchInterrupted() ? 130 : status;
}

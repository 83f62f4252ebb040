// velmoria-playcheck: plays one stage headless from its start, without the
// front end, and prints what happens. See the README's developer section.
#include "platform/base/fs.h"
#include "platform/kit.h"
#include "platform/null/null_backend.h"
#include "play/stage_hooks.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/replay_header.h"
#include "shell/layer_hooks.h"
#include "tools/harness/play_digest_log.h"
#include "tools/harness/play_state_hash.h"
#include "tools/playcheck/data_fit.h"
#include "tools/playcheck/play_events.h"
#include "tools/playcheck/play_session.h"
#include "tools/playcheck/playcheck_options.h"
#include "tools/playcheck/random_input.h"
#include "tools/playcheck/recording_keeper.h"

#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Only a regular file is read: a FIFO would be waited on for ever.
bool ReadText(const std::string& path, std::string& text)
{
    FILE* file = FsOpenAsIs(path, "rb");
    if (!file)
        return false;
    text.clear();
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, n);
    const bool read = !std::ferror(file);
    std::fclose(file);
    return read;
}

// The run's data directory: the one given, or a fresh temporary one with
// the two directories the game needs.
bool EnterDataDir(const std::string& dataDir, std::string& madeDir)
{
    std::string dir = dataDir;
    if (dir.empty()) {
        std::string pattern = (fs::temp_directory_path() / "velmoria-playcheck-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return false;
        dir = madeDir = pattern;
        fs::create_directory(fs::path(dir) / "SAVEDATA");
        fs::create_directory(fs::path(dir) / "Replay");
    }
    return chdir(dir.c_str()) == 0;
}

// The kit as the game starts it, on the headless backend.
bool StartKit()
{
    KitSetBackend(&TheNullBackend());
    SysSetLogFile(0);
    SysSetUseArchives(1);
    SysSetArchiveExtension("dat");
    return SysInit() == 0 && GfxSetDrawScreen(KitScreenBack) == 0;
}

// The digests of every pass that ran the play (play_digest_log.h), so that
// a recording and its playback, whose pauses differ, line up frame by
// frame. Each play of a run has a file of its own.
bool OpenDigests(PlayDigestLog& digests, const std::string& path, int32_t play)
{
    return digests.Open(path.empty() ? path : PlayPath(path, play));
}

// A play that a restart ends keeps its recording and digests as the next
// play begins. False once a write has failed (said where it failed).
bool Watch(PlaySession& session, const PlayCheckCommand& command, PlayEventWatcher& watcher,
           PlayDigestLog& digests, RecordingKeeper& recordings, DataFitWatch& fit)
{
    std::vector<std::string> lines;
    watcher.Look(lines);
    // A restart's StartPlay pass is always run, so that the run never ends
    // between a play whose recording the restart deleted and the next.
    while (session.Frames() < command.maxFrames || gGame.sceneState == SceneState::StartPlay) {
        const int32_t play = session.Plays();
        // A restart has closed the play's recording before the next starts.
        const int recordingError = gInputState.replayWriteError;
        const bool goesOn = session.Pass();
        if (session.Plays() != play &&
            (!recordings.Keep(play, recordingError) || !recordings.Hold(session.Plays()) ||
             !OpenDigests(digests, command.digestsPath, session.Plays())))
            return false;
        if (session.Plays() == play)
            digests.Write();
        if (digests.Failed())
            return false;
        fit.LookAtBullets();
        watcher.Look(lines);
        for (const std::string& line : lines)
            std::printf("%8" PRId64 "  %s\n", session.Frames(), line.c_str());
        lines.clear();
        if (!goesOn)
            break;
    }
    return true;
}

// Data that does not fit what the play drew from it (data_fit.h), on
// stderr; false when there was any.
bool ReportMisfits(const DataFitWatch& fit)
{
    const std::vector<std::string> misfits = fit.Misfits();
    for (const std::string& line : misfits)
        std::fprintf(stderr, "velmoria-playcheck: %s\n", line.c_str());
    return misfits.empty();
}

// The seed as the played replay's header holds it.
int32_t PlaybackSeed(const std::string& replay)
{
    FILE* file = FsOpen(replay, "rb");
    const ReplayHeader header = ReplayHeader::Read(file);
    if (file)
        std::fclose(file);
    return header.seed;
}

int Run(const PlayCheckCommand& command)
{
    PlaySession session;
    std::string error;
    if (!session.Start(command.play, error)) {
        std::fprintf(stderr, "velmoria-playcheck: %s\n", error.c_str());
        return 1;
    }
    RecordingKeeper recordings(command.recordPath);
    const bool playback = gGameStatus.replaying != 0;
    std::printf("play stage=%d lap=%d team=%d seed=%d%s\n", gStageState.stage, gStageState.lapTwo + 1,
                gPlayer.team, playback ? PlaybackSeed(command.play.playback) : session.FirstSeed(),
                playback ? " playback" : "");
    PlayDigestLog digests;
    PlayEventWatcher watcher;
    DataFitWatch fit;
    if (!recordings.Hold(1) || !OpenDigests(digests, command.digestsPath, 1) ||
        !Watch(session, command, watcher, digests, recordings, fit)) {
        session.Finish();
        return 1;
    }
    session.Finish();
    const bool digestsWritten = digests.Close();
    std::printf("end frames=%" PRId64 " clock=%d cleared=%d score=%" PRId64 " lives=%d hash=%016" PRIx64 "\n",
                session.Frames(), gStageState.stageClock, watcher.Cleared() ? 1 : 0, gGameStatus.score,
                gGameStatus.lives, PlayStateHash());
    if (!digestsWritten || !recordings.Keep(session.Plays(), gInputState.replayWriteError))
        return 1;
    return ReportMisfits(fit) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // A write past a file-size limit fails with EFBIG and is said as any
    // other, instead of the signal ending the run with nothing said.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::fputs(kPlayCheckUsage, stdout);
        return 0;
    }
    PlayCheckCommand command;
    std::string error;
    std::string pauses;
    if (!ParsePlayCheckCommand(argc, argv, command, error) ||
        (!command.inputPath.empty() && !ReadText(command.inputPath, command.play.inputScript)) ||
        (!command.pausesPath.empty() && !ReadText(command.pausesPath, pauses)) ||
        !ParsePauseAsks(pauses, command.play.pauses, error)) {
        std::fprintf(stderr, "velmoria-playcheck: %s\n%s",
                     error.empty() ? "cannot read the input or pauses file" : error.c_str(), kPlayCheckUsage);
        return 2;
    }
    if (command.randomInput) {
        RandomInput input = MakeRandomInput(command.randomSeed, command.maxFrames);
        command.play.inputScript = std::move(input.script);
        command.play.pauses = std::move(input.pauses);
        command.play.calmMenu = true;
    }
    command.play.loadResources = !command.dataDir.empty();
    InstallLayerHooks();
    std::string madeDir;
    if (!EnterDataDir(command.dataDir, madeDir) || !StartKit()) {
        std::fprintf(stderr, "velmoria-playcheck: cannot start in %s\n", command.dataDir.c_str());
        return 1;
    }
    const int status = Run(command);
    SysShutdown();
    if (!madeDir.empty()) {
        std::error_code ec;
        fs::remove_all(madeDir, ec);
    }
    return status;
}

// Music.csv: the music room's rows, kept for the tracks already heard.
//
// After a header line, a row is: the id (track + 1), the title, the source
// tune, four comment lines and the music file, all six texts in double
// quotes, then the loop position in ms; the id 9999 ends the table. A row
// that does not scan, an id outside the unlock set and rows past the 39 the
// list can hold are passed over.
#include "services/front_end.h"

#include "archive/archive_boundary.h"
#include "frontend/text_rows.h"
#include "platform/base/fs.h"
#include "services/sound_manager.h"

namespace {

constexpr const char* kMusicListFile = "GAMEDATA\\texts\\Music.csv";
constexpr int32_t kEndOfTable = 9999;
constexpr size_t kMusicRowFields = 9;
constexpr size_t kPathField = 7;
constexpr size_t kLoopField = 8;
// One place stays for the "LAST" row.
constexpr int32_t kMaxKeptRows = kMusicRoomRows - 1;

struct MusicRow {
    int32_t id = 0;
    std::string texts[kMusicTextColumns];
    std::string path;
    int32_t loopMs = 0;
};

bool ScanMusicRow(const std::vector<std::string>& fields, MusicRow& row)
{
    if (fields.size() != kMusicRowFields || !ParseRowInt(fields[0], row.id) ||
        !ParseRowInt(fields[kLoopField], row.loopMs))
        return false;
    for (int32_t c = 0; c < kMusicTextColumns; ++c)
        if (!UnquoteField(fields[1 + c], row.texts[c]))
            return false;
    return UnquoteField(fields[kPathField], row.path);
}

bool Heard(int32_t id)
{
    return id > 0 && id < kMusicUnlockBits && gSoundManager.unlockedMusic.test(id);
}

bool EndsTable(const std::vector<std::string>& fields)
{
    int32_t id = 0;
    return ParseRowInt(fields[0], id) && id == kEndOfTable;
}

}  // namespace

void FrontEnd::LoadMusicList()
{
    FILE* file = FsOpen(kMusicListFile, "r");
    if (!file)
        return;
    std::string line;
    ReadTextRow(file, line);
    int32_t kept = 0;
    while (ReadTextRow(file, line)) {
        const std::vector<std::string> fields = SplitTextRow(line);
        if (EndsTable(fields))
            break;
        MusicRow row;
        if (kept == kMaxKeptRows || !ScanMusicRow(fields, row) || !Heard(row.id))
            continue;
        for (int32_t c = 0; c < kMusicTextColumns; ++c)
            musicText[c][kept] = row.texts[c];
        // A music file named outside the data directory keeps its row,
        // which then plays as a missing file does.
        musicPath[kept] = AcceptDataName(kMusicListFile, row.path) ? row.path : std::string();
        musicLoopMs[kept] = row.loopMs;
        ++kept;
    }
    musicText[0][kept] = "LAST";
    musicLastRow = kept - 1;
    std::fclose(file);
}

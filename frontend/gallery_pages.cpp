// Gallery.csv: the pictures of each gallery entry. After a header line, a
// row is the id (entry + 1) and the picture's path in double quotes; an
// entry's pages are consecutive rows with its id. The paths come from
// outside, so only names that stay inside the data directory are loaded
// (archive_boundary.h); a row whose path is missing its quotes or leaves
// the directory is passed over.
#include "services/front_end.h"

#include "archive/archive_boundary.h"
#include "frontend/text_rows.h"
#include "platform/base/fs.h"
#include "platform/kit.h"

namespace {

constexpr const char* kGalleryListFile = "GAMEDATA\\texts\\Gallery.csv";

struct GalleryRow {
    int32_t id = 0;
    std::string path;  // "" when the path is not one to load
};

// False when the line does not scan.
bool ScanGalleryRow(const std::string& line, GalleryRow& row)
{
    const std::vector<std::string> fields = SplitTextRow(line);
    if (fields.size() != 2 || !ParseRowInt(fields[0], row.id))
        return false;
    if (!UnquoteField(fields[1], row.path) || !AcceptDataName(kGalleryListFile, row.path))
        row.path.clear();
    return true;
}

}  // namespace

void FrontEnd::LoadGalleryPages(int32_t id)
{
    FILE* file = FsOpen(kGalleryListFile, "r");
    if (!file)
        return;
    std::string line;
    ReadTextRow(file, line);
    GalleryRow row;
    bool found = false;
    while (ReadTextRow(file, line)) {
        const bool scanned = ScanGalleryRow(line, row);
        if (found && (!scanned || row.id != id))
            break;
        if (!scanned || row.id != id)
            continue;
        found = true;
        if (!row.path.empty())
            galleryPages.push_back(GfxLoadImage(row.path.c_str(), 0));
    }
    std::fclose(file);
}

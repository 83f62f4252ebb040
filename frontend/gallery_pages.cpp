// Gallery.csv: the pictures of each gallery entry. After a header line, a
// row is the id (entry + 1) and the picture's path in double quotes; an
// entry's pages are consecutive rows with its id. The paths come from
// outside, so only relative paths that stay inside the data directory are
// loaded; a row whose path is missing its quotes or leaves the directory
// is passed over.
#include "services/front_end.h"

#include "frontend/text_rows.h"
#include "platform/base/fs.h"
#include "platform/kit.h"

namespace {

constexpr const char* kGalleryListFile = "GAMEDATA\\texts\\Gallery.csv";

struct GalleryRow {
    int32_t id = 0;
    std::string path;  // "" when the path is not one to load
};

bool InsideDataDirectory(const std::string& path)
{
    const std::string normal = FsNormalizePath(path);
    if (normal.empty() || normal[0] == '/' || normal.find(':') != std::string::npos)
        return false;
    return ("/" + normal + "/").find("/../") == std::string::npos;
}

// False when the line does not scan.
bool ScanGalleryRow(const std::string& line, GalleryRow& row)
{
    const std::vector<std::string> fields = SplitTextRow(line);
    if (fields.size() != 2 || !ParseRowInt(fields[0], row.id))
        return false;
    if (!UnquoteField(fields[1], row.path) || !InsideDataDirectory(row.path))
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

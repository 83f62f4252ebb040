// Whether an archive lies inside the game's data directory (the working
// directory), decided on the file system itself: names are matched as the
// game writes them (any letter case), then every symbolic link is followed,
// and the real path must lie below the data directory's real path, compared
// exactly. A sibling directory whose name differs only in letter case, or a
// link that leads out, is outside. The one exception is the data folder at
// the top, GameData, and its packed form GameData.dat: each may be a link
// to a data build elsewhere, and what it leads to is the data.
#pragma once

#include <string>
#include <string_view>

// The real path of a directory or file (links followed), "" when it does not
// exist or cannot be read.
std::string RealPathOf(const std::string& path);

// The real path of the archive file named by archivePath when it exists,
// and both it and the directory it is named in lie inside the directory
// whose real path is realDirectory (the data directory), or below where
// the GameData in it leads when named through that; or when it is the
// GameData.<archive extension> at the top, wherever that leads. Else "".
std::string ArchiveInside(const std::string& archivePath, const std::string& realDirectory);
// The same for an archive path already resolved (FsResolveExisting), "" for
// none. When the file exists but is refused for where it lies, *leadsOut
// (when given) is set.
std::string ResolvedArchiveInside(const std::string& named, const std::string& realDirectory,
                                  bool* leadsOut = nullptr);

// Whether a name that a data file gives (a dialogue picture, a music file or
// a gallery page of the CSV texts) stays inside the data directory: it is
// relative (no leading separator, no drive colon), its ".." never climb
// above where it starts, and when it names a loose file or directory now,
// that lies inside once every link is followed (a link whose end cannot be
// read is refused too). Inside is below the data directory's real path or,
// for a name that starts with GameData (any letter case), below the real
// path of that entry: a GameData that is a link to a data build elsewhere
// is part of the data, while a link in the build that leads out of it, to a
// sibling of the build too, is not. ".." is followed as the file system
// follows it, from where a link before it leads. An empty name names no
// file and is refused. A name no loose file answers to is left to the
// routing, whose archives lie inside.
bool DataNameInside(std::string_view name);
// The same, saying on stderr which data file gave which name when it is
// refused: the caller then goes on as for a missing file.
bool AcceptDataName(const char* dataFile, std::string_view name);

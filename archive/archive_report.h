// Reports of the archive layer to the kit's error log ("the table of open
// files is full" and the like). The game switches that log off; the last
// report is kept so that tests can read it, and a sink may be installed.
#pragma once

#include <string>

void ArchiveReport(const char* text);

// The text of the last report ("" after ArchiveClearReport).
std::string ArchiveLastReport();
void ArchiveClearReport();

// Every report also goes to the sink when one is set (null: none).
void SetArchiveReportSink(void (*sink)(const char* text));

// An archive that cannot be used at all (its header or tables are bad, or
// it cannot be read) leaves the game without what it holds: one line on
// stderr names it and the reason, the first time only.
void ArchiveSayRefused(const std::string& path, const char* reason);

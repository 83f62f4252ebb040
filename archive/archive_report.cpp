/*
 * Keeps the archive layer's last report and the set of archives already refused, under one mutex.
 * Reports from several threads thus never tear the stored text, and never print the same refusal
 * twice.
 */
#include "archive/archive_report.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace {
std::mutex gReportLock;
std::string gLastReport;
void (*gReportSink)(const char*) = nullptr;
std::unordered_set<std::string> gRefusedArchives;
}  // namespace

void ArchiveReport(const char* text)
{
    std::lock_guard<std::mutex> lock(gReportLock);
    // Null text is stored as "".
    gLastReport = text ? text : "";
    if (gReportSink)
        gReportSink(gLastReport.c_str());
}

std::string ArchiveLastReport()
{
    std::lock_guard<std::mutex> lock(gReportLock);
    return gLastReport;
}

void ArchiveClearReport()
{
    std::lock_guard<std::mutex> lock(gReportLock);
    gLastReport.clear();
}

void SetArchiveReportSink(void (*sink)(const char*))
{
    std::lock_guard<std::mutex> lock(gReportLock);
    gReportSink = sink;
}

void ArchiveSayRefused(const std::string& path, const char* reason)
{
    std::lock_guard<std::mutex> lock(gReportLock);
    // insert reports false for a path already present, so each path prints once.
    if (gRefusedArchives.insert(path).second)
        std::fprintf(stderr, "Velmoria cannot use the archive %s: %s\n", path.c_str(),
                     reason ? reason : "it is damaged");
}

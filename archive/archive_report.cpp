#include "archive/archive_report.h"

#include <mutex>

namespace {
std::mutex gReportLock;
std::string gLastReport;
void (*gReportSink)(const char*) = nullptr;
}  // namespace

void ArchiveReport(const char* text)
{
    std::lock_guard<std::mutex> lock(gReportLock);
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

/*
 * Joins what the last commit and flush still could not save into one error line; both calls come
 * first because the summaries describe their outcome.
 */
#include "engine/storage/UnsavedReport.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/sdk/EventLog.h"
#include "engine/storage/PrefStore.h"

namespace engine {

bool ReportUnsaved() {
    PrefStore& prefs = World::Current().Prefs();
    prefs.Commit();
    EventLog::Flush();
    std::string report;
    for (const std::string& part : {prefs.UnsavedSummary(), EventLog::UnsavedSummary()}) {
        // Two summaries read "a; b", one alone has no separator.
        if (!part.empty()) report += (report.empty() ? "" : "; ") + part;
    }
    if (report.empty()) return true;
    LogError("this session was not fully saved: " + report);
    return false;
}

}  // namespace engine

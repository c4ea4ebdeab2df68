// The analytics definitions archive as the importer reads it: a damaged archive or table is
// a ZipException or an AnalyticsServiceException naming it, never anything else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analytics/CodeGeneration/ZipEventsImporter.h"
#include "analytics/Exceptions/AnalyticsServiceException.h"
#include "engine/Platform/ZipException.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ZipEventsImporter::Import(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.zip");
    } catch (const Engine::ZipException&) {
    } catch (const KalvoraGames::AnalyticService::AnalyticsServiceException&) {
    }
    return 0;
}

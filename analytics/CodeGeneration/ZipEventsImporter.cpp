/*
 * Unpacks the archive and hands its entries to ZipEventsContainer for parsing; a path also serves
 * as the archive's name in messages.
 */
#include "analytics/CodeGeneration/ZipEventsImporter.h"

#include "engine/Platform/ZipArchive.h"

ZipEventsContainer ZipEventsImporter::Import(const std::string& path) {
    return ZipEventsContainer(Engine::ZipArchive::ReadFile(path), path);
}

ZipEventsContainer ZipEventsImporter::Import(std::string_view bytes, const std::string& archiveName) {
    return ZipEventsContainer(Engine::ZipArchive::ReadMemory(bytes, archiveName), archiveName);
}

/*
 * Serves device facts by id from a table that maps each id to a small reading function. The
 * constructor only fills the table; GetValue runs the matching function, so most facts are read
 * afresh for each request. The operating-system family and quality names come instead from static
 * texts, which Initialize fills for all instances and ResetCache empties.
 */
#include "analytics/ParametersProviders/DeviceInfoProvider.h"

#include "analytics/Exceptions/AnalyticsServiceException.h"
#include "engine/Platform/DiskSpace.h"
#include "engine/Platform/QualitySettings.h"
#include "engine/Platform/SystemInfo.h"

namespace KalvoraGames::AnalyticService {

namespace {

// An unfilled cache gives a null value rather than an error.
ParameterValue Cached(const std::optional<std::string>& text) {
    return text ? ParameterValue(*text) : ParameterValue();
}

}  // namespace

DeviceInfoProvider::DeviceInfoProvider() {
    using Engine::SystemInfo;
    // These four readers have names because each serves two ids, such as gpu_name_at_device and
    // device_gpu, which therefore report the same fact.
    auto gpu = [] { return ParameterValue(SystemInfo::graphicsDeviceName()); };
    auto cpu = [] { return ParameterValue(SystemInfo::processorType()); };
    auto ram = [] { return ParameterValue(SystemInfo::systemMemorySize()); };
    auto gpuRam = [] { return ParameterValue(SystemInfo::graphicsMemorySize()); };
    _parameters.Add("gpu_name_at_device", gpu);
    _parameters.Add("cpu_name_at_device", cpu);
    _parameters.Add("total_ram_at_device", ram);
    _parameters.Add("total_gpu_ram_at_device", gpuRam);
    _parameters.Add("device_name", [] { return ParameterValue(SystemInfo::deviceName()); });
    _parameters.Add("device_model", [] { return ParameterValue(SystemInfo::deviceModel()); });
    // The function reads the static text when called, so a provider built before Initialize still
    // sees the name later.
    _parameters.Add("device_os_name", [] { return Cached(_deviceOsName); });
    _parameters.Add("device_os_version", [] { return ParameterValue(SystemInfo::operatingSystem()); });
    _parameters.Add("device_gpu", gpu);
    _parameters.Add("device_cpu", cpu);
    _parameters.Add("device_total_ram", ram);
    _parameters.Add("device_total_gpu_ram", gpuRam);
    _parameters.Add("device_storage_available",
                    [] { return ParameterValue(Engine::DiskSpace::AvailableSpace(true)); });
    _parameters.Add("game_quality_settings", [] { return Cached(_gameQualitySettings); });
}

std::vector<std::string> DeviceInfoProvider::ParametersId() const {
    std::vector<std::string> ids;
    for (const auto& [id, value] : _parameters) {
        ids.push_back(id);
    }
    return ids;
}

ParameterValue DeviceInfoProvider::GetValue(const std::string& key) {
    const auto* value = _parameters.Find(key);
    // Only an unknown id throws; a known id whose text is not cached yet returns null.
    if (!value) {
        throw AnalyticsServiceException(
            "Parameters provider DeviceInfoProvider, not contains value for key: " + key);
    }
    return (*value)();
}

void DeviceInfoProvider::Initialize() {
    _deviceOsName = std::string(Engine::ToString(Engine::SystemInfo::operatingSystemFamily()));
    // Taken once, so a later change of quality level shows only after another Initialize.
    _gameQualitySettings = Engine::QualitySettings::CurrentName();
}

ParametersAttribute DeviceInfoProvider::Attribute() {
    // A temporary provider is enough to list the ids, because construction reads nothing from the
    // device. The attribute thus stays in step with the table.
    return ParametersAttribute{DeviceInfoProvider().ParametersId()};
}

void DeviceInfoProvider::ResetCache() {
    _deviceOsName.reset();
    _gameQualitySettings.reset();
}

}  // namespace KalvoraGames::AnalyticService

/*
 * Checks the provider that serves facts about the device as event parameters. The fixture installs
 * made-up hardware facts and disk space, so each id has a known value, and the tests read it
 * directly or through a service that sends an event. Most values are read again on each request,
 * while the names of the system family and the quality level are there only after Initialize. The
 * last test leaves the fixture out and reads the real machine.
 */
#include "analytics/ParametersProviders/DeviceInfoProvider.h"

#include <gtest/gtest.h>

#include <limits>

#include "analytics/Core/AnalyticsService.h"
#include "analytics/Exceptions/AnalyticsServiceException.h"
#include "tests/analytics/Support/AnalyticsFixture.h"

namespace AnalyticsTesting {
namespace {

class DeviceInfoProviderTest : public AnalyticsFixture {
protected:
    // Gives each fact its own value, so an id wired to the wrong fact shows up. The free space is
    // 3 MiB in bytes, 3 shifted left by 20 bits, and is served as 3.
    DeviceInfoProviderTest() {
        facts.graphicsDeviceName = "gpu";
        facts.processorType = "cpu";
        facts.systemMemorySize = 4096;
        facts.graphicsMemorySize = 512;
        facts.deviceName = "name";
        facts.deviceModel = "model";
        facts.operatingSystem = "os 1.0";
        facts.operatingSystemFamily = Engine::OperatingSystemFamily::Windows;
        Engine::SystemInfo::SetForTesting(facts);
        Engine::DiskSpace::SetAvailableBytesForTesting(std::uint64_t{3} << 20);
    }

    Engine::DeviceFacts facts;
    DeviceInfoProvider provider;
};

TEST_F(DeviceInfoProviderTest, ServesTheFourteenIdsInOrderWithLiveValues) {
    EXPECT_EQ(provider.ParametersId(),
              (std::vector<std::string>{"gpu_name_at_device", "cpu_name_at_device", "total_ram_at_device",
                                        "total_gpu_ram_at_device", "device_name", "device_model",
                                        "device_os_name", "device_os_version", "device_gpu", "device_cpu",
                                        "device_total_ram", "device_total_gpu_ram",
                                        "device_storage_available", "game_quality_settings"}));
    EXPECT_EQ(provider.GetValue("gpu_name_at_device"), ParameterValue("gpu"));
    EXPECT_EQ(provider.GetValue("total_ram_at_device"), ParameterValue(4096));
    EXPECT_EQ(provider.GetValue("device_os_version"), ParameterValue("os 1.0"));
    EXPECT_EQ(provider.GetValue("device_storage_available"), ParameterValue(3));
    // The same provider object must report the new name without being initialised again, so it
    // can't have kept the first value.
    facts.deviceName = "renamed";
    Engine::SystemInfo::SetForTesting(facts);
    EXPECT_EQ(provider.GetValue("device_name"), ParameterValue("renamed"));
}

// Each pair is one fact under two ids. Events may use either id, so a change to one has to be made
// to the other too.
TEST_F(DeviceInfoProviderTest, AliasPairsAlwaysCarryEqualValues) {
    const std::pair<const char*, const char*> pairs[] = {{"gpu_name_at_device", "device_gpu"},
                                                         {"cpu_name_at_device", "device_cpu"},
                                                         {"total_ram_at_device", "device_total_ram"},
                                                         {"total_gpu_ram_at_device", "device_total_gpu_ram"}};
    for (const auto& [a, b] : pairs) {
        EXPECT_EQ(provider.GetValue(a), provider.GetValue(b)) << a;
    }
}

TEST_F(DeviceInfoProviderTest, OsFamilyAndQualityNamesAreNullUntilInitialized) {
    Engine::QualitySettings::SetQualityLevel(2);
    // Null here depends on the base fixture clearing the provider's process-wide cache; names left
    // by an earlier test could otherwise show through before Initialize.
    EXPECT_TRUE(provider.GetValue("device_os_name").IsNull());
    EXPECT_TRUE(provider.GetValue("game_quality_settings").IsNull());
    provider.Initialize();
    // The second call checks that initialising again leaves the names in place.
    provider.Initialize();
    EXPECT_EQ(provider.GetValue("device_os_name"), ParameterValue("Windows"));
    EXPECT_EQ(provider.GetValue("game_quality_settings"), ParameterValue("High"));
}

TEST_F(DeviceInfoProviderTest, AnUnknownIdIsRefusedNamingTheProvider) {
    // GetValue throws for an id it doesn't serve instead of returning a null value, which stands
    // for a known id with no value yet.
    EXPECT_EQ(MessageOf<AnalyticsServiceException>([&] { provider.GetValue("battery"); }),
              "Parameters provider DeviceInfoProvider, not contains value for key: battery");
}

TEST_F(DeviceInfoProviderTest, FreeStorageIsReadAtEachSendInMebibytesAndSaturates) {
    auto service = std::make_shared<AnalyticsService>(nullptr, nullptr);
    auto log = std::make_shared<std::vector<std::string>>();
    auto recorder = std::make_shared<RecordingProvider>("r", log);
    service->RegisterEventProfile(Profile("Storage", {"device_storage_available"}));
    service->RegisterParameterProvider(std::make_shared<DeviceInfoProvider>());
    service->RegisterAnalyticsProvider(recorder);
    ASSERT_TRUE(service->Initialize(nullptr).IsCompletedSuccessfully());
    service->SendEvent("Storage");
    // The largest 64-bit byte count is about 17.6 trillion MiB, far more than an int can hold, so
    // the second event carries the int maximum 2147483647 and not a wrapped or negative number.
    Engine::DiskSpace::SetAvailableBytesForTesting(std::numeric_limits<std::uint64_t>::max());
    service->SendEvent("Storage");
    ASSERT_EQ(recorder->events.size(), 2u);
    // The first event keeps 3 after the disk space changed: the value is taken at the send and
    // doesn't follow later changes.
    EXPECT_EQ(recorder->events[0]->Parameters().At("device_storage_available"), ParameterValue(3));
    EXPECT_EQ(recorder->events[1]->Parameters().At("device_storage_available"), ParameterValue(2147483647));
}

TEST(SystemInfoTest, TheMachineIsDescribedAsALinuxBoxWithASoftwareRenderer) {
    // ReadMachine asks the real system, so the checks only ask for plausible values, such as some
    // memory and names that aren't empty. Graphics memory is the exception: it must be exactly 0.
    const auto facts = Engine::SystemInfo::ReadMachine();
    EXPECT_EQ(facts.operatingSystemFamily, Engine::OperatingSystemFamily::Linux);
    EXPECT_GT(facts.systemMemorySize, 0);
    EXPECT_EQ(facts.graphicsMemorySize, 0);
    EXPECT_FALSE(facts.operatingSystem.empty());
    EXPECT_FALSE(facts.graphicsDeviceName.empty());
    EXPECT_GE(Engine::DiskSpace::AvailableSpace(true), 0);
}

}  // namespace
}  // namespace AnalyticsTesting

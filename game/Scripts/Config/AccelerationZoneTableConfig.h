#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigTableSchema.h"
#include "engine/ConfigTables/ConfigValueField.h"
#include "game/Scripts/Config/ConfigRowAccessor.h"

namespace ConfigTables {

// Tuning rows of acceleration zones; the row name is the zone tuning id.
class AccelerationZoneTableConfig final : public ConfigRowAccessor<AccelerationZoneTableConfig> {
public:
    static constexpr const char* TableName = "AccelerationZoneTableConfig";
    static constexpr Engine::ConfigId TableId =
        Engine::ConfigId{0xee669831057b5d1cULL, 0x3c9dc48872727458ULL};
    static constexpr Engine::ConfigId NameFieldId =
        Engine::ConfigId{0xac0781fb3ecda545ULL, 0x7fa9bbf9fbc8f141ULL};
    static constexpr Engine::ConfigId ZoneLerpEnterDurationFieldId =
        Engine::ConfigId{0xf7bebb507aa3b4efULL, 0x4107a9c9f3a45247ULL};
    static constexpr Engine::ConfigId ZoneLerpExitDurationFieldId =
        Engine::ConfigId{0x9095339478cfd8d8ULL, 0x0e4b2d1a7afb02ccULL};
    static constexpr Engine::ConfigId BaseSpeedFactorFieldId =
        Engine::ConfigId{0xce26f0e11392ae2dULL, 0x31e205b7aa76d822ULL};
    static constexpr Engine::ConfigId MaxSpeedFactorFieldId =
        Engine::ConfigId{0x0f5f7efa0046a6f9ULL, 0x743fd97576a66972ULL};
    static constexpr Engine::ConfigId AccelerationForceFactorFieldId =
        Engine::ConfigId{0xc3e60fd62a538515ULL, 0x17ce62eeb8f4d661ULL};
    static constexpr Engine::ConfigId DecelerationForceFactorFieldId =
        Engine::ConfigId{0xa90e9be2fbe79886ULL, 0x257e355901d1e21bULL};

    using ConfigRowAccessor::ConfigRowAccessor;

    static const Engine::ConfigValueField<float>* _ZoneLerpEnterDuration() {
        return ValueField<float, ZoneLerpEnterDurationFieldId, Engine::ConfigFieldKind::Float>();
    }
    static const Engine::ConfigValueField<float>* _ZoneLerpExitDuration() {
        return ValueField<float, ZoneLerpExitDurationFieldId, Engine::ConfigFieldKind::Float>();
    }
    static const Engine::ConfigValueField<float>* _BaseSpeedFactor() {
        return ValueField<float, BaseSpeedFactorFieldId, Engine::ConfigFieldKind::Float>();
    }
    static const Engine::ConfigValueField<float>* _MaxSpeedFactor() {
        return ValueField<float, MaxSpeedFactorFieldId, Engine::ConfigFieldKind::Float>();
    }
    static const Engine::ConfigValueField<float>* _AccelerationForceFactor() {
        return ValueField<float, AccelerationForceFactorFieldId, Engine::ConfigFieldKind::Float>();
    }
    static const Engine::ConfigValueField<float>* _DecelerationForceFactor() {
        return ValueField<float, DecelerationForceFactorFieldId, Engine::ConfigFieldKind::Float>();
    }

    // Seconds over which the zone's influence rises from 0 to 1 after entry (positive).
    float ZoneLerpEnterDuration() const { return ValueOf(_ZoneLerpEnterDuration()); }
    // Seconds over which it falls from 1 to 0 after exit (positive).
    float ZoneLerpExitDuration() const { return ValueOf(_ZoneLerpExitDuration()); }
    // Added, times the influence, to the base-speed multiplier.
    float BaseSpeedFactor() const { return ValueOf(_BaseSpeedFactor()); }
    // Added, times the influence, to the maximum-speed multiplier.
    float MaxSpeedFactor() const { return ValueOf(_MaxSpeedFactor()); }
    // Added, times the influence, to the acceleration-force multiplier.
    float AccelerationForceFactor() const { return ValueOf(_AccelerationForceFactor()); }
    // Added, times the influence, to the deceleration-force multiplier.
    float DecelerationForceFactor() const { return ValueOf(_DecelerationForceFactor()); }

    // The first row named id (ordinal comparison), or nullptr.
    static const AccelerationZoneTableConfig* GetTableConfig(std::string_view id) {
        return FindEntity([id](const AccelerationZoneTableConfig& row) { return row.name() == id; });
    }
    // The same for the zone tuning id type (any value type whose string Id, possibly
    // absent, names the row); an absent id finds nothing.
    template <class TId>
    requires requires(const TId& id) { id.Id == std::string(); }
    static const AccelerationZoneTableConfig* GetTableConfig(const TId& id) {
        return FindEntity([&id](const AccelerationZoneTableConfig& row) { return id.Id == row.name(); });
    }
    // One id per row built from its name, in table order, then TId::Invalid.
    template <class TId>
    static std::vector<TId> GetIds() {
        std::vector<TId> ids;
        ForEachEntity([&ids](const AccelerationZoneTableConfig& row) { ids.push_back(TId(row.name())); });
        ids.push_back(TId::Invalid);
        return ids;
    }

    static Engine::ConfigTableSchema Schema() {
        return SchemaOf({
            {"ZoneLerpEnterDuration", ZoneLerpEnterDurationFieldId, Engine::ConfigFieldKind::Float, {}},
            {"ZoneLerpExitDuration", ZoneLerpExitDurationFieldId, Engine::ConfigFieldKind::Float, {}},
            {"BaseSpeedFactor", BaseSpeedFactorFieldId, Engine::ConfigFieldKind::Float, {}},
            {"MaxSpeedFactor", MaxSpeedFactorFieldId, Engine::ConfigFieldKind::Float, {}},
            {"AccelerationForceFactor", AccelerationForceFactorFieldId, Engine::ConfigFieldKind::Float, {}},
            {"DecelerationForceFactor", DecelerationForceFactorFieldId, Engine::ConfigFieldKind::Float, {}},
        });
    }
};

}  // namespace ConfigTables

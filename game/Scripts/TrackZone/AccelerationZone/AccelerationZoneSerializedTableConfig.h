#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Serialization/FieldVisitor.h"
#include "game/Scripts/TrackZone/AccelerationZone/AccelerationZoneTableConfigSelector.h"

namespace KalvoraGames::Zelvane {

// One authored acceleration zone of a track layout: its progress range, the tuning row it
// names and local overrides of the row's six values. An effective value is the row's
// unless the zone overrides it or the row is missing; then it is the zone's own value.
class AccelerationZoneSerializedTableConfig {
public:
    // Column group names and widths of the authoring view.
    static constexpr const char* Left = "/Left";
    static constexpr const char* Right = "/Right";
    static constexpr float ToggleWidth = 0.2f;
    static constexpr float LabelWidth = 0.8f;

    // Progress range of the zone (x = start, y = end; normalised 0..1 along the track).
    Engine::Vector2 TrackPart;

    const ConfigTables::AccelerationZoneTableConfig* TableConfig() const {
        return _tableConfigSelector.TableConfig();
    }
    AccelerationZoneTableConfigSelector& TableConfigSelector() { return _tableConfigSelector; }
    const AccelerationZoneTableConfigSelector& TableConfigSelector() const { return _tableConfigSelector; }

    // Seconds for the influence to rise from 0 to 1.
    float ZoneLerpEnterDuration() const;
    // Seconds for the influence to fall from 1 to 0.
    float ZoneLerpExitDuration() const;
    float BaseSpeedFactor() const;
    float MaxSpeedFactor() const;
    float AccelerationForceFactor() const;
    float DecelerationForceFactor() const;

    // Authoring view: the own value's field shows when the value is overridden, the
    // row's value (not-a-number without a row) when it is not; nothing while hidden.
    bool IsShowZoneLerpEnterDuration() const { return !_isHidden && _isOverrideZoneLerpEnterDuration; }
    bool IsShowZoneLerpEnterDurationVisual() const { return !_isHidden && !_isOverrideZoneLerpEnterDuration; }
    float ZoneLerpEnterDurationVisual() const;
    bool IsShowZoneLerpExitDuration() const { return !_isHidden && _isOverrideZoneLerpExitDuration; }
    bool IsShowZoneLerpExitDurationVisual() const { return !_isHidden && !_isOverrideZoneLerpExitDuration; }
    float ZoneLerpExitDurationVisual() const;
    bool IsShowBaseSpeedFactor() const { return !_isHidden && _isOverrideBaseSpeedFactor; }
    bool IsShowBaseSpeedFactorVisual() const { return !_isHidden && !_isOverrideBaseSpeedFactor; }
    float BaseSpeedFactorVisual() const;
    bool IsShowMaxSpeedFactor() const { return !_isHidden && _isOverrideMaxSpeedFactor; }
    bool IsShowMaxSpeedFactorVisual() const { return !_isHidden && !_isOverrideMaxSpeedFactor; }
    float MaxSpeedFactorVisual() const;
    bool IsShowAccelerationForceFactor() const { return !_isHidden && _isOverrideAccelerationForceFactor; }
    bool IsShowAccelerationForceFactorVisual() const {
        return !_isHidden && !_isOverrideAccelerationForceFactor;
    }
    float AccelerationForceFactorVisual() const;
    bool IsShowDecelerationForceFactor() const { return !_isHidden && _isOverrideDecelerationForceFactor; }
    bool IsShowDecelerationForceFactorVisual() const {
        return !_isHidden && !_isOverrideDecelerationForceFactor;
    }
    float DecelerationForceFactorVisual() const;

    // Local overrides (authoring and tests).
    void OverrideZoneLerpEnterDuration(float value) {
        Override(_isOverrideZoneLerpEnterDuration, _zoneLerpEnterDuration, value);
    }
    void OverrideZoneLerpExitDuration(float value) {
        Override(_isOverrideZoneLerpExitDuration, _zoneLerpExitDuration, value);
    }
    void OverrideBaseSpeedFactor(float value) {
        Override(_isOverrideBaseSpeedFactor, _baseSpeedFactor, value);
    }
    void OverrideMaxSpeedFactor(float value) { Override(_isOverrideMaxSpeedFactor, _maxSpeedFactor, value); }
    void OverrideAccelerationForceFactor(float value) {
        Override(_isOverrideAccelerationForceFactor, _accelerationForceFactor, value);
    }
    void OverrideDecelerationForceFactor(float value) {
        Override(_isOverrideDecelerationForceFactor, _decelerationForceFactor, value);
    }

    void Visit(Engine::FieldVisitor& v);

private:
    static void Override(bool& flag, float& field, float value) {
        flag = true;
        field = value;
    }
    // The row's value when not overridden and a row exists, else the own value.
    float Effective(bool isOverride, float own,
                    float (ConfigTables::AccelerationZoneTableConfig::*rowValue)() const) const;
    float Visual(float (ConfigTables::AccelerationZoneTableConfig::*rowValue)() const) const;

    AccelerationZoneTableConfigSelector _tableConfigSelector;
    bool _isHidden = true;
    bool _isOverrideZoneLerpEnterDuration = false;
    float _zoneLerpEnterDuration = 0.0f;
    bool _isOverrideZoneLerpExitDuration = false;
    float _zoneLerpExitDuration = 0.0f;
    bool _isOverrideBaseSpeedFactor = false;
    float _baseSpeedFactor = 0.0f;
    bool _isOverrideMaxSpeedFactor = false;
    float _maxSpeedFactor = 0.0f;
    bool _isOverrideAccelerationForceFactor = false;
    float _accelerationForceFactor = 0.0f;
    bool _isOverrideDecelerationForceFactor = false;
    float _decelerationForceFactor = 0.0f;
};

}  // namespace KalvoraGames::Zelvane

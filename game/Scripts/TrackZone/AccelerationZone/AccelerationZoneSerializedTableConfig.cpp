/*
 * Resolves each tuning value of a zone from its own number or the selected table row, and hands
 * the authored fields to a visitor. The six effective getters give Effective their flag, own value
 * and a pointer to the matching row getter, while the Visual getters give Visual the row getter
 * alone. Neither helper stores its result, so a changed flag or own value counts from the next
 * call.
 */
#include "game/Scripts/TrackZone/AccelerationZone/AccelerationZoneSerializedTableConfig.h"

#include <limits>

namespace KalvoraGames::Zelvane {

using Row = ConfigTables::AccelerationZoneTableConfig;

// The pointer to a row getter lets one rule serve all six values. With a row value of 1.5 and an
// own value of 0.8, the result is 1.5 without the override and 0.8 with it. With neither override
// nor row, an own value that was never set gives 0, which AccelerationZone refuses for a duration.
float AccelerationZoneSerializedTableConfig::Effective(bool isOverride, float own,
                                                       float (Row::*rowValue)() const) const {
    // The flag is tested first, so an overridden value needs no row lookup.
    if (!isOverride) {
        if (const Row* row = TableConfig()) {
            return (row->*rowValue)();
        }
    }
    return own;
}

float AccelerationZoneSerializedTableConfig::Visual(float (Row::*rowValue)() const) const {
    const Row* row = TableConfig();
    // Not-a-number keeps a missing row distinct from a row whose value is 0. Unlike Effective,
    // this ignores the override flag and does not fall back to the own value.
    return row == nullptr ? std::numeric_limits<float>::quiet_NaN() : (row->*rowValue)();
}

float AccelerationZoneSerializedTableConfig::ZoneLerpEnterDuration() const {
    return Effective(_isOverrideZoneLerpEnterDuration, _zoneLerpEnterDuration, &Row::ZoneLerpEnterDuration);
}
float AccelerationZoneSerializedTableConfig::ZoneLerpExitDuration() const {
    return Effective(_isOverrideZoneLerpExitDuration, _zoneLerpExitDuration, &Row::ZoneLerpExitDuration);
}
float AccelerationZoneSerializedTableConfig::BaseSpeedFactor() const {
    return Effective(_isOverrideBaseSpeedFactor, _baseSpeedFactor, &Row::BaseSpeedFactor);
}
float AccelerationZoneSerializedTableConfig::MaxSpeedFactor() const {
    return Effective(_isOverrideMaxSpeedFactor, _maxSpeedFactor, &Row::MaxSpeedFactor);
}
float AccelerationZoneSerializedTableConfig::AccelerationForceFactor() const {
    return Effective(_isOverrideAccelerationForceFactor, _accelerationForceFactor,
                     &Row::AccelerationForceFactor);
}
float AccelerationZoneSerializedTableConfig::DecelerationForceFactor() const {
    return Effective(_isOverrideDecelerationForceFactor, _decelerationForceFactor,
                     &Row::DecelerationForceFactor);
}

float AccelerationZoneSerializedTableConfig::ZoneLerpEnterDurationVisual() const {
    return Visual(&Row::ZoneLerpEnterDuration);
}
float AccelerationZoneSerializedTableConfig::ZoneLerpExitDurationVisual() const {
    return Visual(&Row::ZoneLerpExitDuration);
}
float AccelerationZoneSerializedTableConfig::BaseSpeedFactorVisual() const {
    return Visual(&Row::BaseSpeedFactor);
}
float AccelerationZoneSerializedTableConfig::MaxSpeedFactorVisual() const {
    return Visual(&Row::MaxSpeedFactor);
}
float AccelerationZoneSerializedTableConfig::AccelerationForceFactorVisual() const {
    return Visual(&Row::AccelerationForceFactor);
}
float AccelerationZoneSerializedTableConfig::DecelerationForceFactorVisual() const {
    return Visual(&Row::DecelerationForceFactor);
}

// Flags and values are visited separately, so an own value is passed on even while its override is
// off. The names are plain strings: renaming a member does not change the name the visitor
// receives.
void AccelerationZoneSerializedTableConfig::Visit(Engine::FieldVisitor& v) {
    v("_tableConfigSelector", _tableConfigSelector);
    v("TrackPart", TrackPart);
    v("_isHidden", _isHidden);
    v("_isOverrideZoneLerpEnterDuration", _isOverrideZoneLerpEnterDuration);
    v("_zoneLerpEnterDuration", _zoneLerpEnterDuration);
    v("_isOverrideZoneLerpExitDuration", _isOverrideZoneLerpExitDuration);
    v("_zoneLerpExitDuration", _zoneLerpExitDuration);
    v("_isOverrideBaseSpeedFactor", _isOverrideBaseSpeedFactor);
    v("_baseSpeedFactor", _baseSpeedFactor);
    v("_isOverrideMaxSpeedFactor", _isOverrideMaxSpeedFactor);
    v("_maxSpeedFactor", _maxSpeedFactor);
    v("_isOverrideAccelerationForceFactor", _isOverrideAccelerationForceFactor);
    v("_accelerationForceFactor", _accelerationForceFactor);
    v("_isOverrideDecelerationForceFactor", _isOverrideDecelerationForceFactor);
    v("_decelerationForceFactor", _decelerationForceFactor);
}

}  // namespace KalvoraGames::Zelvane

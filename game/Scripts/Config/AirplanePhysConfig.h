/*
 * Gives typed access to a row of flight tuning: body templates, forward and sideways speeds and
 * forces, the curves that scale them, lean angles and mass. A column appears in four places: a
 * field id, a static function that passes the id, C++ type and kind to ValueField, a member that
 * hands the result to ValueOf, and an entry in Schema. The id ties them together, so adding,
 * retyping or removing a column means touching all four. The members themselves do no arithmetic
 * and check no range.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ConfigTables/ConfigId.h"
#include "engine/ConfigTables/ConfigTableSchema.h"
#include "engine/ConfigTables/ConfigValueField.h"
#include "engine/Motion/AnimationCurve.h"
#include "game/Scripts/Config/ConfigRowAccessor.h"

namespace ConfigTables {

// How a plane flies; the row name is the physics id. Speeds in track units per
// second; the normalised speed is 0 at BaseSpeed and 1 at MaxSpeed.
class AirplanePhysConfig final : public ConfigRowAccessor<AirplanePhysConfig> {
public:
    static constexpr const char* TableName = "AirplanePhysConfig";
    static constexpr Engine::ConfigId TableId =
        Engine::ConfigId{0x6c47dc0055057782ULL, 0xc3282fef64b991a3ULL};
    // Unlike the column ids below, this one has no static function here and no entry in Schema.
    static constexpr Engine::ConfigId NameFieldId =
        Engine::ConfigId{0xaf54e46bc3b8bd18ULL, 0x96877300c25c0c90ULL};
    // Must stay constexpr, because _MovementAssetKey passes it to ValueField as a template
    // argument, which has to be known at compile time. The same holds for the column ids that
    // follow.
    static constexpr Engine::ConfigId MovementAssetKeyFieldId =
        Engine::ConfigId{0x0f5fb0fc39c2b24eULL, 0x36ec092522af7d49ULL};
    static constexpr Engine::ConfigId ObstaclesAssetKeyFieldId =
        Engine::ConfigId{0x94deeaca7ea13166ULL, 0xbd0e0a266e9eddb6ULL};
    // BaseSpeed and MaxSpeed are the two ends of the normalised speed, so they need different
    // values. With 20 and 60, a plane at 20 reads the curves at 0 and a plane at 60 reads them at
    // 1. Changing either one shifts where the curves are read, even if the curves stay as they
    // are.
    static constexpr Engine::ConfigId BaseSpeedFieldId =
        Engine::ConfigId{0x17435fe8dabb210aULL, 0xb30a017bdce42d45ULL};
    static constexpr Engine::ConfigId MaxSpeedFieldId =
        Engine::ConfigId{0x36d7de82cce29d75ULL, 0x8430ba79019c3f52ULL};
    // Serves two directions: raising it also strengthens the default sideways force, not just the
    // gain in forward speed.
    static constexpr Engine::ConfigId AccelerationForceFieldId =
        Engine::ConfigId{0xc9fb75d638b80cfcULL, 0x568e5817f1c57d97ULL};
    // The curve value multiplies the force scale: a scale of 10 and a curve value of 0.5 give 5.
    static constexpr Engine::ConfigId AccelerationCurveFieldId =
        Engine::ConfigId{0xc5e30af59e0168c5ULL, 0xf98d19d953a068d8ULL};
    // Slowing down has its own scale and curve, so it can be retuned without changing how the
    // plane gains speed.
    static constexpr Engine::ConfigId DecelerationForceFieldId =
        Engine::ConfigId{0x5f63337d0154593cULL, 0xe64c3fa905aafa95ULL};
    static constexpr Engine::ConfigId DecelerationCurveFieldId =
        Engine::ConfigId{0x759fcb87890288e8ULL, 0x8ad761aebe288981ULL};
    // Roll takes the opposite sign and yaw does not: with 30 here and 10 for the yaw, full
    // sideways speed in the positive direction aims for a roll of -30 and a yaw of 10.
    static constexpr Engine::ConfigId RollAngleFieldId =
        Engine::ConfigId{0xfd23943299dcf522ULL, 0x256b983b68f876d1ULL};
    static constexpr Engine::ConfigId YawAngleFieldId =
        Engine::ConfigId{0xdc092a40a7d88428ULL, 0xd3fdc6c2eec37bc6ULL};
    // Roll and yaw have separate easing factors, so one can settle sooner than the other.
    static constexpr Engine::ConfigId LerpFactorRollAngleSpeedFieldId =
        Engine::ConfigId{0xc04bb1eabb5d21c5ULL, 0x03690afae99526ceULL};
    static constexpr Engine::ConfigId LerpFactorYawAngleSpeedFieldId =
        Engine::ConfigId{0x42fce751bedfd9f5ULL, 0xff5644cf3fa152bbULL};
    // Scaled by HorizontalSpeedCurve: a maximum of 8 with a curve value of 0.5 leaves 4 at that
    // forward speed.
    static constexpr Engine::ConfigId MaxHorizontalSpeedFieldId =
        Engine::ConfigId{0x8b63a00a10de1ca4ULL, 0x2aed11a1e44702eeULL};
    static constexpr Engine::ConfigId HorizontalAccelerationForceFieldId =
        Engine::ConfigId{0x75979d18ac0c73dbULL, 0x45735158fe23b364ULL};
    // One curve scales both sideways speed and sideways force, so an edit to it changes both at
    // once.
    static constexpr Engine::ConfigId HorizontalSpeedCurveFieldId =
        Engine::ConfigId{0x460d3d3753941d89ULL, 0x63b41135a6104efdULL};
    static constexpr Engine::ConfigId MassFieldId =
        Engine::ConfigId{0xf27b29debb4f8169ULL, 0x49e538bfdf56c55eULL};

    using ConfigRowAccessor::ConfigRowAccessor;

    // Static because it describes the column, not one row. The leading underscore keeps it apart
    // from MovementAssetKey(), since C++ does not allow a static and a non-static member function
    // with the same name and parameters.
    static const Engine::ConfigValueField<std::string>* _MovementAssetKey() {
        return ValueField<std::string, MovementAssetKeyFieldId, Engine::ConfigFieldKind::String>();
    }
    static const Engine::ConfigValueField<std::string>* _ObstaclesAssetKey() {
        return ValueField<std::string, ObstaclesAssetKeyFieldId, Engine::ConfigFieldKind::String>();
    }
    // Among the float columns only the id tells one from another: passing MaxSpeedFieldId here
    // would still compile and read the wrong column.
    static const Engine::ConfigValueField<float>* _BaseSpeed() {
        return ValueField<float, BaseSpeedFieldId, Engine::ConfigFieldKind::Float>();
    }
    static const Engine::ConfigValueField<float>* _MaxSpeed() {
        return ValueField<float, MaxSpeedFieldId, Engine::ConfigFieldKind::Float>();
    }
    static const Engine::ConfigValueField<float>* _AccelerationForce() {
        return ValueField<float, AccelerationForceFieldId, Engine::ConfigFieldKind::Float>();
    }
    // The C++ type and the kind go in pairs: AnimationCurve with Curve, float with Float,
    // std::string with String. AccelerationCurve() returns its value by const reference, so a
    // caller that writes auto instead of const auto& makes a copy.
    static const Engine::ConfigValueField<Engine::AnimationCurve>* _AccelerationCurve() {
        return ValueField<Engine::AnimationCurve, AccelerationCurveFieldId, Engine::ConfigFieldKind::Curve>();
    }
    static const Engine::ConfigValueField<float>* _DecelerationForce() {
        return ValueField<float, DecelerationForceFieldId, Engine::ConfigFieldKind::Float>();
    }
    static const Engine::ConfigValueField<Engine::AnimationCurve>* _DecelerationCurve() {
        return ValueField<Engine::AnimationCurve, DecelerationCurveFieldId, Engine::ConfigFieldKind::Curve>();
    }
    static const Engine::ConfigValueField<float>* _RollAngle() {
        return ValueField<float, RollAngleFieldId, Engine::ConfigFieldKind::Float>();
    }
    static const Engine::ConfigValueField<float>* _YawAngle() {
        return ValueField<float, YawAngleFieldId, Engine::ConfigFieldKind::Float>();
    }
    static const Engine::ConfigValueField<float>* _LerpFactorRollAngleSpeed() {
        return ValueField<float, LerpFactorRollAngleSpeedFieldId, Engine::ConfigFieldKind::Float>();
    }
    static const Engine::ConfigValueField<float>* _LerpFactorYawAngleSpeed() {
        return ValueField<float, LerpFactorYawAngleSpeedFieldId, Engine::ConfigFieldKind::Float>();
    }
    static const Engine::ConfigValueField<float>* _MaxHorizontalSpeed() {
        return ValueField<float, MaxHorizontalSpeedFieldId, Engine::ConfigFieldKind::Float>();
    }
    // Tuning this column leaves the default sideways force alone, as that comes from
    // AccelerationForce.
    static const Engine::ConfigValueField<float>* _HorizontalAccelerationForce() {
        return ValueField<float, HorizontalAccelerationForceFieldId, Engine::ConfigFieldKind::Float>();
    }
    static const Engine::ConfigValueField<Engine::AnimationCurve>* _HorizontalSpeedCurve() {
        return ValueField<Engine::AnimationCurve, HorizontalSpeedCurveFieldId,
                          Engine::ConfigFieldKind::Curve>();
    }
    static const Engine::ConfigValueField<float>* _Mass() {
        return ValueField<float, MassFieldId, Engine::ConfigFieldKind::Float>();
    }

    // Key of the pooled movement-body template.
    const std::string& MovementAssetKey() const { return ValueOf(_MovementAssetKey()); }
    // Key of the pooled obstacle-collision body template.
    const std::string& ObstaclesAssetKey() const { return ValueOf(_ObstaclesAssetKey()); }
    // Forward speed with no acceleration input.
    float BaseSpeed() const { return ValueOf(_BaseSpeed()); }
    // Forward speed at full acceleration input.
    float MaxSpeed() const { return ValueOf(_MaxSpeed()); }
    // Force scale while speeding up (also the default sideways force).
    float AccelerationForce() const { return ValueOf(_AccelerationForce()); }
    // Factor on the acceleration force over the normalised speed.
    const Engine::AnimationCurve& AccelerationCurve() const { return ValueOf(_AccelerationCurve()); }
    // Force scale while slowing down.
    float DecelerationForce() const { return ValueOf(_DecelerationForce()); }
    // Factor on the deceleration force over the normalised speed.
    const Engine::AnimationCurve& DecelerationCurve() const { return ValueOf(_DecelerationCurve()); }
    // Roll in degrees at full sideways speed (applied with opposite sign).
    float RollAngle() const { return ValueOf(_RollAngle()); }
    // Yaw in degrees at full sideways speed.
    float YawAngle() const { return ValueOf(_YawAngle()); }
    // Per-second easing factor of the roll toward its target.
    float LerpFactorRollAngleSpeed() const { return ValueOf(_LerpFactorRollAngleSpeed()); }
    // Per-second easing factor of the yaw toward its target.
    float LerpFactorYawAngleSpeed() const { return ValueOf(_LerpFactorYawAngleSpeed()); }
    // Maximum sideways speed.
    float MaxHorizontalSpeed() const { return ValueOf(_MaxHorizontalSpeed()); }
    // Sideways force (player debug modificator only).
    float HorizontalAccelerationForce() const { return ValueOf(_HorizontalAccelerationForce()); }
    // Factor on sideways speed and force over the normalised speed.
    const Engine::AnimationCurve& HorizontalSpeedCurve() const { return ValueOf(_HorizontalSpeedCurve()); }
    // Mass of the movement rigid body.
    float Mass() const { return ValueOf(_Mass()); }

    // Each column is listed once, with the same id and kind that its static function gives to
    // ValueField; keep the two in step when a column changes type. The last member of each entry
    // is left value-initialised.
    static Engine::ConfigTableSchema Schema() {
        return SchemaOf({
            {"MovementAssetKey", MovementAssetKeyFieldId, Engine::ConfigFieldKind::String, {}},
            {"ObstaclesAssetKey", ObstaclesAssetKeyFieldId, Engine::ConfigFieldKind::String, {}},
            {"BaseSpeed", BaseSpeedFieldId, Engine::ConfigFieldKind::Float, {}},
            {"MaxSpeed", MaxSpeedFieldId, Engine::ConfigFieldKind::Float, {}},
            {"AccelerationForce", AccelerationForceFieldId, Engine::ConfigFieldKind::Float, {}},
            {"AccelerationCurve", AccelerationCurveFieldId, Engine::ConfigFieldKind::Curve, {}},
            {"DecelerationForce", DecelerationForceFieldId, Engine::ConfigFieldKind::Float, {}},
            {"DecelerationCurve", DecelerationCurveFieldId, Engine::ConfigFieldKind::Curve, {}},
            {"RollAngle", RollAngleFieldId, Engine::ConfigFieldKind::Float, {}},
            {"YawAngle", YawAngleFieldId, Engine::ConfigFieldKind::Float, {}},
            {"LerpFactorRollAngleSpeed", LerpFactorRollAngleSpeedFieldId, Engine::ConfigFieldKind::Float, {}},
            {"LerpFactorYawAngleSpeed", LerpFactorYawAngleSpeedFieldId, Engine::ConfigFieldKind::Float, {}},
            {"MaxHorizontalSpeed", MaxHorizontalSpeedFieldId, Engine::ConfigFieldKind::Float, {}},
            {"HorizontalAccelerationForce",
             HorizontalAccelerationForceFieldId,
             Engine::ConfigFieldKind::Float,
             {}},
            {"HorizontalSpeedCurve", HorizontalSpeedCurveFieldId, Engine::ConfigFieldKind::Curve, {}},
            {"Mass", MassFieldId, Engine::ConfigFieldKind::Float, {}},
        });
    }
};

}  // namespace ConfigTables

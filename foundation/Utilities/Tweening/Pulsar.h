#pragma once

#include <memory>

#include "engine/Motion/Tweening/Tween.h"
#include "engine/Scene/Component.h"

namespace Utilities::Tweening {

// A scale pulse: the local scale grows to `scale` times its start and back, one cycle per
// `period` seconds, endless, in-out sine. The tween is not linked; destroying the object
// kills it.
class Pulsar final : public ::Engine::Component {
public:
    float scale = 1.5f;
    float period = 1.0f;

    const std::shared_ptr<::Engine::Tweening::Tween>& tween() const { return _tween; }

    void Visit(::Engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<::Engine::Tweening::Tween> _tween;
};

}  // namespace Utilities::Tweening

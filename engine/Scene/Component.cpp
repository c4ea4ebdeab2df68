/*
 * Turns state changes into hook calls: RefreshLifecycle works out which hooks the flags and the
 * owner's activity call for, compares that with what was already delivered, and calls just the
 * difference. SetEnabled runs it on a real change, and SceneObject runs it after attaching a
 * component.
 */
#include "engine/Scene/Component.h"

#include "engine/Core/Exception.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/SceneWorld.h"
#include "engine/Scene/Transform.h"

namespace Engine {

Component::Component() = default;
Component::~Component() = default;

void Component::ThrowNotAttached() const {
    throw InvalidOperationException("Component '" + name() + "' is not attached to a scene object");
}

bool Component::isAttached() const {
    return !_owner.expired();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    RefreshLifecycle();
}

bool Component::isActiveAndEnabled() const {
    auto owner = _owner.lock();
    return _enabled && !IsDestroyed() && owner && owner->activeInHierarchy();
}

void Component::Visit(FieldVisitor& /*visitor*/) {}

void Component::RefreshLifecycle() {
    // The locked pointer also keeps the object alive while the hooks below run.
    auto owner = _owner.lock();
    if (!owner || IsDestroyed()) {
        return;
    }
    // An object being destroyed has had its OnDisable: nothing turns back on.
    const bool live = !owner->_destroying;
    if (!_awoken && live && owner->activeInHierarchy()) {
        // Set before the call, so a refresh started inside Awake cannot run it twice.
        _awoken = true;
        SceneWorld::Guarded([&] { Awake(); });
    }
    if (IsDestroyed()) {
        return;
    }
    // Activity is read again because Awake may have changed it.
    const bool wantEnabled = _awoken && _enabled && live && owner->activeInHierarchy();
    if (wantEnabled && !_enableCalled) {
        _enableCalled = true;
        SceneWorld::Guarded([&] { OnEnable(); });
        if (!_started && !_startQueued && _registered) {
            SceneWorld::Instance().QueueStart(*this);
        }
    } else if (!wantEnabled && _enableCalled) {
        _enableCalled = false;
        SceneWorld::Guarded([&] { OnDisable(); });
    }
}

}  // namespace Engine

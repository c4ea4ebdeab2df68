/*
 * Supplies the component that lifecycle tests attach to observe the engine. Hooks append to a log
 * shared between recorders, so the order across objects can be read from one list, and optional
 * callbacks let a test act in the middle of a hook.
 */
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scene/Component.h"

namespace Testing {

using CallLog = std::vector<std::string>;

// Records each lifecycle hook as "<label>.<Hook>" into a shared log, and can run an action
// or throw inside Update.
class LifecycleRecorder : public Engine::Component {
public:
    LifecycleRecorder(std::shared_ptr<CallLog> log, std::string label, int order = 0)
        : _log(std::move(log)), _label(std::move(label)), _order(order) {}

    int ExecutionOrder() const override { return _order; }

    // The callbacks may stay empty; they are tested before each call, since calling an empty
    // std::function throws.
    std::function<void()> onUpdate;
    std::function<void()> onStart;
    std::function<void()> onDestroy;
    bool throwInUpdate = false;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override {
        Record("Start");
        if (onStart) {
            onStart();
        }
    }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override {
        // Recorded before the throw, so a failing Update still shows in the log. The throw also
        // skips onUpdate.
        Record("Update");
        if (throwInUpdate) {
            throw std::runtime_error(_label + " failed");
        }
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override {
        Record("OnDestroy");
        if (onDestroy) {
            onDestroy();
        }
    }

private:
    void Record(const char* hook) { _log->push_back(_label + "." + hook); }

    // Shared ownership keeps the log alive for as long as a recorder can still write to it.
    std::shared_ptr<CallLog> _log;
    std::string _label;
    int _order;
};

}  // namespace Testing

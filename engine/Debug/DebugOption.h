#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Engine {

// One entry of the in-game debug options panel: an editable number, a read-out, or an
// action button, shown under its category.
struct DebugOption {
    enum class Kind { Number, ReadOut, Action };

    std::string category;
    std::string name;
    Kind kind = Kind::Number;
    std::function<float()> get;
    // Numbers only.
    std::function<void(float)> set;
    // Actions only.
    std::function<void()> invoke;
    // How the panel presents the entry; empty display name means the name.
    std::string displayName;
    float increment = 1.0f;
    std::optional<float> minimum;
    std::optional<float> maximum;
    // Lower comes first within a category; ties keep registration order.
    int sortPriority = 0;

    static DebugOption Number(std::string category, std::string name, std::function<float()> get,
                              std::function<void(float)> set) {
        DebugOption option;
        option.category = std::move(category);
        option.name = std::move(name);
        option.kind = Kind::Number;
        option.get = std::move(get);
        option.set = std::move(set);
        return option;
    }
    static DebugOption ReadOut(std::string category, std::string name, std::function<float()> get) {
        DebugOption option;
        option.category = std::move(category);
        option.name = std::move(name);
        option.kind = Kind::ReadOut;
        option.get = std::move(get);
        return option;
    }
    static DebugOption Action(std::string category, std::string name, std::function<void()> invoke) {
        DebugOption option;
        option.category = std::move(category);
        option.name = std::move(name);
        option.kind = Kind::Action;
        option.invoke = std::move(invoke);
        return option;
    }
};

}  // namespace Engine

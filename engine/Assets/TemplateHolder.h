#pragma once

namespace Engine {

class Transform;

// The hidden, inactive parent of loaded prefab templates: templates under it never wake
// (no Awake, no frame hooks) and survive single-mode scene loads; Instantiate clones them
// into the scenes. It lives in the DontDestroyOnLoad scene and is made again after a
// world reset destroyed it.
class TemplateHolder {
public:
    TemplateHolder() = delete;

    static constexpr const char* kName = "[Prefab templates]";

    static Transform& Get();
};

}  // namespace Engine

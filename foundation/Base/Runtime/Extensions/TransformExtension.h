#pragma once

#include <string>
#include <string_view>

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"

namespace KalvoraGames::Base {

// Names and position edits of scene objects and their transforms.
class TransformExtension {
public:
    TransformExtension() = delete;

    // The names from the root down to the object, joined by separator ("Root/Child").
    static std::string BuildHierarchyName(const Engine::SceneObject& sceneObject,
                                          std::string_view separator = "/");
    // A slash before each name from the root down ("/Root/Child").
    static std::string FullTransformName(const Engine::Transform& transform);
    // The topmost ancestor; null when the transform has no parent.
    static Engine::Transform* GetTopParent(const Engine::Transform& transform);
    static bool HasParent(const Engine::Transform& transform) { return transform.parent() != nullptr; }

    static void SetLocalPositionX(Engine::Transform& transform, float x);
    static void SetLocalPositionY(Engine::Transform& transform, float y);
    static void SetLocalPositionZ(Engine::Transform& transform, float z);
    static void SetGlobalPositionX(Engine::Transform& transform, float x);
    static void SetGlobalPositionY(Engine::Transform& transform, float y);
    static void SetGlobalPositionZ(Engine::Transform& transform, float z);
};

}  // namespace KalvoraGames::Base

#pragma once

#include <memory>
#include <string>

#include "engine/Serialization/Json.h"

namespace Engine {

class SceneObject;
class Transform;

// Builds scene objects from the JSON scene and prefab format.
//
// An object: {"name": "Plane", "id": "plane" (unique in the file, for references),
// "layer": 6, "tag": "Player", "active": true,
// "transform": {"position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z]},
// "components": [{"type": "KalvoraGames.Zelvane.TrackLayout" (or the short name), "id": "layout",
// "enabled": true, "fields": {...}}], "children": [objects...]}. Every member is optional.
// A scene file is {"objects": [objects...]}; a prefab file is one object.
//
// Building runs in two passes: every object and component is created first, then the
// fields are read, so a reference may name an object that comes later in the file.
// Awake and OnEnable run only after the fields are in place: the scene loader holds a
// scene's objects inactive while building, and a prefab is built inactive.
// Bad input throws SerializationException naming the file, the JSON path and the problem
// (a syntax error, a value of the wrong shape, an unknown component type, a dangling
// reference, a duplicate id); a half-built prefab is destroyed first.
class SceneFile {
public:
    SceneFile() = delete;

    // The parsed file. Throws SerializationException for a missing file or bad syntax.
    static Json Read(const std::string& path);

    // Builds the objects of a scene document as root objects of the scene being built (or
    // the active scene). `file` names the document in messages.
    static void BuildScene(const Json& document, const std::string& file);
    static void LoadScene(const std::string& path);

    // Builds a prefab document as a child of `parent`, or as a root object of the active
    // scene. The root's authored active flag is applied last, so its Awake calls see every field.
    static std::shared_ptr<SceneObject> BuildPrefab(const Json& document, const std::string& file,
                                                    Transform* parent = nullptr);
    static std::shared_ptr<SceneObject> LoadPrefab(const std::string& path, Transform* parent = nullptr);
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <vector>

#include "app/ScreenReader.h"

namespace App {

// The active objects of the loaded scenes (ScreenReader::ActiveObjects), kept from look to
// look while the scenes' trees stay as they were (Engine::SceneWorld::hierarchyStamp), with
// what the looks ask of them: the first holder of a component type and the objects of a
// layer. Most looks come between two changes of the trees, and a walk of every active
// object cost more than the rest of a look.
class ShownObjects {
public:
    // Walks the scenes again when their trees changed since the last walk.
    void Refresh();

    const ScreenReader::Objects& objects() const noexcept { return _objects; }

    // ScreenReader::FindShown over the objects: the first component of the type, when it is
    // active and enabled (read now); else null.
    template <class T>
    T* FindShown() {
        T* first = static_cast<T*>(FirstHolder(&kTypeKey<T>, [](const Engine::SceneObject& object) -> void* {
            return object.GetComponent<T>();
        }));
        return first != nullptr && first->isActiveAndEnabled() ? first : nullptr;
    }

    // The objects on the layer, in the order of objects() (valid until another layer is asked).
    const ScreenReader::Objects& OnLayer(int layer);

private:
    template <class T>
    static constexpr char kTypeKey = 0;
    using Probe = void* (*)(const Engine::SceneObject&);
    // The first object's answer to `probe` that is not null (null: none), found once per walk.
    void* FirstHolder(const void* key, Probe probe);

    struct Holder {
        const void* key;
        void* found;
    };
    struct Layer {
        int layer;
        ScreenReader::Objects objects;
    };
    std::uint64_t _stamp = 0;
    ScreenReader::Objects _objects;
    std::vector<Holder> _holders;
    std::vector<Layer> _layers;
};

}  // namespace App

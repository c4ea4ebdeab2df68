/*
 * Keeps one list of active objects and the answers drawn from it. Refresh rebuilds them when the
 * world's hierarchy stamp has moved; the lookups never walk the scenes, so it has to run first at
 * each look.
 */
#include "app/ShownObjects.h"

#include <algorithm>

#include "engine/Scene/SceneWorld.h"

namespace App {
namespace {

void CollectLayer(const ScreenReader::Objects& objects, int layer, ScreenReader::Objects& out) {
    out.clear();
    std::copy_if(objects.begin(), objects.end(), std::back_inserter(out),
                 [&](const Engine::SceneObject* object) { return object->layer() == layer; });
}

}  // namespace

void ShownObjects::Refresh() {
    const std::uint64_t stamp = Engine::SceneWorld::Instance().hierarchyStamp();
    if (stamp == _stamp) {
        return;
    }
    ScreenReader::ActiveObjects(_objects);
    // Kept components may be gone after a change, so they are dropped, while the layers already
    // asked for are filled again.
    _holders.clear();
    for (Layer& kept : _layers) {
        CollectLayer(_objects, kept.layer, kept.objects);
    }
    // Read after the walk: nothing the walk does moves it.
    _stamp = stamp;
}

void* ShownObjects::FirstHolder(const void* key, Probe probe) {
    for (const Holder& holder : _holders) {
        if (holder.key == key) {
            return holder.found;
        }
    }
    void* found = nullptr;
    for (const Engine::SceneObject* object : _objects) {
        if ((found = probe(*object)) != nullptr) {
            break;
        }
    }
    // A null answer is kept too, so a type nobody holds is searched for once per walk.
    _holders.push_back(Holder{key, found});
    return found;
}

const ScreenReader::Objects& ShownObjects::OnLayer(int layer) {
    for (const Layer& kept : _layers) {
        if (kept.layer == layer) {
            return kept.objects;
        }
    }
    Layer& added = _layers.emplace_back(Layer{layer, {}});
    CollectLayer(_objects, layer, added.objects);
    return added.objects;
}

}  // namespace App

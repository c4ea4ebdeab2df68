#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Engine {

class Mesh;

// GPU copies of meshes (positions and normals interleaved, 32-bit indices), uploaded on
// first use and again when the mesh's version changes. Copies of meshes that no one holds
// any more are dropped by Sweep().
class MeshCache {
public:
    struct Entry {
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        int indexCount = 0;
        std::uint64_t version = 0;
        std::weak_ptr<const Mesh> mesh;
    };

    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The current copy of the mesh (null for a mesh without triangles).
    const Entry* Get(const std::shared_ptr<const Mesh>& mesh);
    void Sweep();

private:
    static void Upload(const Mesh& mesh, Entry& entry);
    static void Free(Entry& entry);

    std::unordered_map<const Mesh*, Entry> _entries;
};

}  // namespace Engine

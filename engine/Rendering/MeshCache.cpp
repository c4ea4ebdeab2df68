/*
 * Keeps GL copies of meshes, keyed by mesh address. Get finds or creates the entry and has Upload
 * fill it when it is new or stale, while Sweep and the destructor give the GL objects back through
 * Free. Uploading and freeing call GL directly, so the context that owns the objects must be
 * current, at destruction too.
 */
#include "engine/Rendering/MeshCache.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/Rendering/Mesh.h"

namespace Engine {

MeshCache::~MeshCache() {
    for (auto& [mesh, entry] : _entries) {
        Free(entry);
    }
}

const MeshCache::Entry* MeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || mesh->triangleCount() == 0) {
        return nullptr;
    }
    // A first lookup creates an entry with zero handles, which the test below takes as a reason to
    // upload.
    Entry& entry = _entries[mesh.get()];
    // A freed mesh's address may come back for a new one: the weak handle tells them apart.
    if (entry.vertexArray == 0 || entry.version != mesh->version() || entry.mesh.lock() != mesh) {
        entry.mesh = mesh;
        Upload(*mesh, entry);
    }
    // Rehashing does not move map elements, so this pointer holds until Sweep erases the entry or
    // the cache dies.
    return &entry;
}

void MeshCache::Sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Upload(const Mesh& mesh, Entry& entry) {
    std::shared_ptr<Mesh> withNormals;
    const Mesh* source = &mesh;
    // Missing normals are computed on a copy, so the caller's mesh and its version stay as they
    // are.
    if (mesh.normals().size() != mesh.vertices().size()) {
        withNormals = mesh.Copy();
        withNormals->RecalculateNormals();
        source = withNormals.get();
    }
    std::vector<float> vertices;
    vertices.reserve(source->vertices().size() * 6);
    for (std::size_t i = 0; i < source->vertices().size(); ++i) {
        const Vector3& p = source->vertices()[i];
        const Vector3& n = source->normals()[i];
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    if (entry.vertexArray == 0) {
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
    }
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    // The vertex array remembers this binding, so it is made before the array is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(int)),
                 mesh.triangles().data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    entry.indexCount = static_cast<int>(mesh.triangles().size());
    // Taken from the caller's mesh, since that is the version Get compares.
    entry.version = mesh.version();
}

void MeshCache::Free(Entry& entry) {
    glDeleteVertexArrays(1, &entry.vertexArray);
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteBuffers(1, &entry.indexBuffer);
    entry = Entry{};
}

}  // namespace Engine

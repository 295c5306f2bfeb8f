// GlesMeshCache: interleaving a mesh's attributes (absent ones take neutral values) and uploading.
#include "engine/render/gles/GlesMeshCache.h"

#include <vector>

namespace engine {

namespace {
// Weaves a mesh's separate attribute arrays into one vertex buffer, adds an index buffer and keeps
// both per mesh address. Prepare uploads when the entry is new or its version differs, and stamps
// it with the frame; Sweep frees entries whose stamp is too old. A mesh whose buffers should
// outlive a spell of not being drawn must still go through Prepare. The GL context must be
// current, in the destructor too.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;  // zero when the mesh has none: the shader then leaves it unshaded
    Vec2 uv;
    Color color;
};

// The result may refer to the caller's temporary, so it must be copied within the same expression,
// as Upload does.
template <class T>
const T& Or(const std::vector<T>& values, std::size_t i, const T& fallback) {
    return i < values.size() ? values[i] : fallback;
}

// Records into the vertex array and from the GL_ARRAY_BUFFER bound at the call, so both must be
// bound first.
void Attribute(GLuint location, GLint components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offset));
}
}  // namespace

GlesMeshCache::~GlesMeshCache() {
    for (auto& [mesh, gpu] : meshes) Release(gpu);
}

const GlesMeshCache::GpuMesh& GlesMeshCache::Prepare(const Mesh& mesh, std::int64_t frame) {
    auto [it, added] = meshes.try_emplace(&mesh);
    GpuMesh& gpu = it->second;
    // `added` covers a mesh whose version equals the 0 a new entry starts with.
    if (added || gpu.version != mesh.Version()) Upload(gpu, mesh);
    gpu.lastUsed = frame;
    return gpu;
}

void GlesMeshCache::Upload(GpuMesh& gpu, const Mesh& mesh) {
    // The names are made once; a later upload replaces the storage behind them.
    if (!gpu.vertexArray) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertices);
        glGenBuffers(1, &gpu.indices);
    }
    std::vector<MeshVertex> vertices(mesh.VertexCount());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {mesh.Positions()[i], Or(mesh.Normals(), i, Vec3(0.0f)), Or(mesh.Uvs(), i, Vec2(0.0f)),
                       Or(mesh.Colors(), i, Color::White())};
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    Attribute(kPosition, 3, offsetof(MeshVertex, position));
    Attribute(kNormal, 3, offsetof(MeshVertex, normal));
    Attribute(kUv, 2, offsetof(MeshVertex, uv));
    Attribute(kColor, 4, offsetof(MeshVertex, color));
    // Unbound so that a later index buffer binding does not end up in this mesh's vertex array.
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.Indices().size());
    gpu.version = mesh.Version();
}

void GlesMeshCache::Release(const GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertices);
    glDeleteBuffers(1, &gpu.indices);
}

void GlesMeshCache::Sweep(std::int64_t frame) {
    std::erase_if(meshes, [&](const auto& entry) {
        // A mesh last used in frame 10 survives the sweep of frame 130 and goes in that of 131.
        if (frame - entry.second.lastUsed <= kIdleFrames) return false;
        Release(entry.second);
        return true;
    });
}

}  // namespace engine

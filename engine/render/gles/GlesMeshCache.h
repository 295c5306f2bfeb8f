// GlesMeshCache: the GPU copy of each mesh drawn, uploaded again whenever Mesh::Version() moves
// on, and freed once the mesh has not been drawn for a while (meshes die without telling anyone).
#pragma once

#include <cstdint>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "engine/render/Mesh.h"

namespace engine {

class GlesMeshCache {
public:
    static constexpr std::int64_t kIdleFrames = 120;

    // Vertex attribute locations the mesh shader declares.
    static constexpr GLuint kPosition = 0;
    static constexpr GLuint kNormal = 1;
    static constexpr GLuint kUv = 2;
    static constexpr GLuint kColor = 3;

    struct GpuMesh {
        GLuint vertexArray = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
        std::uint64_t version = 0;
        std::int64_t lastUsed = 0;
    };

    GlesMeshCache() = default;
    ~GlesMeshCache();
    GlesMeshCache(const GlesMeshCache&) = delete;
    GlesMeshCache& operator=(const GlesMeshCache&) = delete;

    // The mesh's buffers, bound to a vertex array, up to date with its current version.
    const GpuMesh& Prepare(const Mesh& mesh, std::int64_t frame);
    // Frees the buffers of meshes not drawn in the last kIdleFrames frames.
    void Sweep(std::int64_t frame);

private:
    static void Upload(GpuMesh& gpu, const Mesh& mesh);
    static void Release(const GpuMesh& gpu);

    // Keyed by address: versions are unique across meshes, so a new mesh at a freed address still
    // reads as changed.
    std::unordered_map<const Mesh*, GpuMesh> meshes;
};

}  // namespace engine

// Mesh: attribute setters, bounds and the consistency check renderers rely on.
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
// One sequence for every mesh, so a mesh made where another was freed never repeats its version.
std::uint64_t NextVersion() {
    // Atomic, so that edits to different meshes on different threads still draw different numbers.
    // The first number given out is 1, which leaves 0 to meshes no setter has touched.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}
}  // namespace

void Mesh::SetPositions(std::vector<Vec3> values) {
    positions = std::move(values);
    RecalculateBounds();
    version = NextVersion();
}

void Mesh::SetNormals(std::vector<Vec3> values) {
    normals = std::move(values);
    version = NextVersion();
}

void Mesh::SetUvs(std::vector<Vec2> values) {
    uvs = std::move(values);
    version = NextVersion();
}

void Mesh::SetColors(std::vector<Color> values) {
    colors = std::move(values);
    version = NextVersion();
}

void Mesh::SetIndices(std::vector<std::uint32_t> values) {
    indices = std::move(values);
    version = NextVersion();
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        // Clears the bounds of the earlier positions, which would otherwise outlive them.
        bounds = {};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box of a mesh that
    // lies away from it.
    Vec3 min = positions.front();
    Vec3 max = positions.front();
    for (const Vec3& p : positions) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bounds = Bounds::FromMinMax(min, max);
}

bool Mesh::IsValid() const {
    // checkedVersion starts at the largest value, so even an untouched mesh at version 0 is
    // checked on its first call. Setters may leave the arrays out of step with each other in
    // between, as nothing is judged until a caller asks.
    if (checkedVersion != version) {
        valid = CheckValid();
        checkedVersion = version;
    }
    return valid;
}

bool Mesh::CheckValid() const {
    const std::size_t count = positions.size();
    const auto fits = [count](std::size_t size) { return size == 0 || size == count; };
    if (!fits(normals.size()) || !fits(uvs.size()) || !fits(colors.size())) return false;
    if (indices.size() % 3 != 0) return false;
    // With no positions any index fails, while a mesh with neither positions nor indices passes.
    return std::all_of(indices.begin(), indices.end(), [count](std::uint32_t i) { return i < count; });
}

}  // namespace engine

#include "platform/render/gpu/gpu_mesh.h"

#include <GLES3/gl3.h>

#include "platform/core/run_state.h"
#include "platform/geometry/mesh.h"

namespace dentwell {
namespace {

/// OpenGL takes an offset into a buffer in the guise of a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

SurfaceVertex SurfaceVertex::Of(const Mesh& mesh, std::size_t index) {
    return {mesh.positions[index], index < mesh.normals.size() ? mesh.normals[index] : kUp,
            index < mesh.uvs.size() ? mesh.uvs[index] : Vec2(),
            Pixel::From(index < mesh.colors.size() ? mesh.colors[index] : kWhite)};
}

void GpuMesh::Upload(const Mesh& mesh) {
    std::vector<SurfaceVertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = SurfaceVertex::Of(mesh, i);
    std::vector<std::uint32_t> indices;
    slots.clear();
    for (const std::vector<std::uint32_t>& slot : mesh.slots) {
        slots.push_back({static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(slot.size())});
        indices.insert(indices.end(), slot.begin(), slot.end());
    }
    Upload(vertices, indices);
}

void GpuMesh::Upload(std::span<const SurfaceVertex> vertices, std::span<const std::uint32_t> indices) {
    if (!layout) {
        layout = GlObject(GlObject::Kind::VertexArray);
        vertexBuffer = GlObject(GlObject::Kind::Buffer);
        indexBuffer = GlObject(GlObject::Kind::Buffer);
    }
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STATIC_DRAW);
    // Most meshes, merged ones too, have fewer corners than 16 bits can number: half the memory for their indices.
    indexBytes = vertices.size() <= kShortIndexLimit ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    if (indexBytes == sizeof(std::uint16_t)) {
        const std::vector<std::uint16_t> shortIndices(indices.begin(), indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shortIndices.size() * indexBytes),
                     shortIndices.data(), GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                     GL_STATIC_DRAW);
    }
    SetVertexAttribute(0, 3, sizeof(SurfaceVertex), offsetof(SurfaceVertex, position));
    SetVertexAttribute(1, 2, sizeof(SurfaceVertex), offsetof(SurfaceVertex, uv));
    SetVertexAttribute(2, 0, sizeof(SurfaceVertex), offsetof(SurfaceVertex, color));
    SetVertexAttribute(3, 3, sizeof(SurfaceVertex), offsetof(SurfaceVertex, normal));
}

void GpuMesh::Draw(IndexRange range) const {
    glBindVertexArray(layout);
    DrawTriangles(range, indexBytes);
}

void DrawTriangles(IndexRange range, std::size_t indexBytes) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count),
                   indexBytes == sizeof(std::uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   BufferOffset(range.first * indexBytes));
    auto& statistics = RunState<PictureCounts>().statistics;
    statistics.triangles += static_cast<int>(range.count / 3);
    ++statistics.drawCalls;
}

void CoverTarget() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void SetVertexAttribute(unsigned location, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats > 0 ? floats : 4, floats > 0 ? GL_FLOAT : GL_UNSIGNED_BYTE, floats == 0,
                          static_cast<GLsizei>(stride), BufferOffset(offset));
}

}  // namespace dentwell

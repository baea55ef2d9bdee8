/*
 * Turns meshes into vertex and index buffers and draws them. A still mesh goes through `Pack`,
 * which makes no OpenGL call and drops or shrinks what it can, and then through `Upload`, which
 * sends the result and describes its layout to the vertex array. `Refill` instead writes whole
 * vertices into buffers that it keeps. Both ways record the index size and the shared values that
 * `Bind` and the draw calls read later, so a mesh has to be filled before it is drawn.
 */
#include "platform/render/gpu/gpu_mesh.h"

#include <GLES3/gl3.h>

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/core/run_state.h"
#include "platform/geometry/mesh.h"
#include "platform/render/draw_list.h"

namespace dentwell {
namespace {

/// OpenGL takes an offset into a buffer in the guise of a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// The value that every vertex has, if they all have the same.
template <class Value>
std::optional<Value> Shared(std::span<const SurfaceVertex> vertices, Value SurfaceVertex::*member) {
    // No vertices at all count as sharing a default value, so an empty mesh stores neither uvs nor
    // colours.
    if (vertices.empty()) return Value{};
    const Value first = vertices.front().*member;
    for (const SurfaceVertex& vertex : vertices) {
        if (!(vertex.*member == first)) return std::nullopt;
    }
    return first;
}

/// A unit normal in 16 bits an axis, with a fourth for the alignment.
using ShortNormal = std::array<std::int16_t, 4>;

/// To the nearest step, halves to the even one.
ShortNormal Shortened(Vec3 normal) {
    constexpr float kOne = 32767;
    ShortNormal shortened{};
#ifdef __SSE2__
    // All three at once: a call to round each would cost more than the rest of a vertex.
    const __m128 clamped =
        _mm_min_ps(_mm_max_ps(_mm_setr_ps(normal.x, normal.y, normal.z, 0), _mm_set1_ps(-1)), _mm_set1_ps(1));
    // With 32767 as one, 0.5 comes to 16383.5 and rounds to the even 16384. The clamp before keeps
    // a normal slightly longer than one within the range.
    const __m128i steps = _mm_cvtps_epi32(_mm_mul_ps(clamped, _mm_set1_ps(kOne)));
    // Packing narrows the four steps to 16 bits, twice over; only the low 8 bytes are stored,
    // which are x, y, z and 0.
    _mm_storel_epi64(
        reinterpret_cast<__m128i*>(shortened.data()),  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
        _mm_packs_epi32(steps, steps));
#else
    for (int axis = 0; axis < 3; ++axis) {
        shortened[axis] = static_cast<std::int16_t>(std::nearbyint(Clamp(normal[axis], -1, 1) * kOne));
    }
#endif
    return shortened;
}

// Returns the place just after what it wrote, so that calls chain into a vertex without gaps.
// `memcpy` asks nothing of the alignment of `to`.
template <class Value>
std::byte* Put(std::byte* to, const Value& value) {
    std::memcpy(to, &value, sizeof(Value));
    return to + sizeof(Value);
}

// The library's vectors declare their own copying, so they go a number at a time.
template <glm::length_t kSize, class Number, glm::qualifier kKind>
std::byte* Put(std::byte* to, const glm::vec<kSize, Number, kKind>& value) {
    for (glm::length_t axis = 0; axis < kSize; ++axis) to = Put(to, value[axis]);
    return to;
}

/// Writes each vertex with only the members it keeps over the vertices themselves: a packed one never outgrows its
/// place.
template <bool kShortNormal, bool kUv, bool kColor>
void PackAll(std::span<SurfaceVertex> vertices) {
    // Writing starts level with reading and moves on by no more than a whole vertex each turn, so
    // it never reaches one still unread. With short normals alone kept beside the position, the
    // second vertex is written at byte 20 and read from byte 36.
    auto* to = reinterpret_cast<std::byte*>(vertices.data());  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    // A copy: the packed vertex is written over the place that this one is read from.
    for (const SurfaceVertex vertex : vertices) {  // NOLINT(performance-for-range-copy)
        to = Put(to, vertex.position);
        if constexpr (kShortNormal) {
            to = Put(to, Shortened(vertex.normal));
        } else {
            to = Put(to, vertex.normal);
        }
        if constexpr (kUv) to = Put(to, vertex.uv);
        if constexpr (kColor) to = Put(to, vertex.color);
    }
}

/// By short normals, uvs and colours kept, as bits 4, 2 and 1.
constexpr std::array kPackers{
    &PackAll<false, false, false>, &PackAll<false, false, true>, &PackAll<false, true, false>,
    &PackAll<false, true, true>,   &PackAll<true, false, false>, &PackAll<true, false, true>,
    &PackAll<true, true, false>,   &PackAll<true, true, true>,
};

}  // namespace

// Each list is checked against its own length, so one shorter than the positions still serves the
// corners it reaches. `index` itself must lie within the positions.
SurfaceVertex SurfaceVertex::Of(const Mesh& mesh, std::size_t index) {
    return {mesh.positions[index], index < mesh.normals.size() ? mesh.normals[index] : kUp,
            index < mesh.uvs.size() ? mesh.uvs[index] : Vec2(),
            Pixel::From(index < mesh.colors.size() ? mesh.colors[index] : kWhite)};
}

// Lays the slots' indices end to end in one buffer: slots of 6 and 9 indices become the ranges {0,
// 6} and {6, 9}. Only this overload renews `slots`; the others leave them as they were.
void GpuMesh::Upload(const Mesh& mesh) {
    std::vector<SurfaceVertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = SurfaceVertex::Of(mesh, i);
    std::vector<std::uint32_t> indices;
    slots.clear();
    for (const std::vector<std::uint32_t>& slot : mesh.slots) {
        slots.push_back({static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(slot.size())});
        indices.insert(indices.end(), slot.begin(), slot.end());
    }
    Upload(std::move(vertices), indices);
}

GpuMesh::Packed GpuMesh::Pack(std::vector<SurfaceVertex> vertices, std::span<const std::uint32_t> indices,
                              Normals normals) {
    Packed packed;
    packed.sharedUv = Shared(std::span<const SurfaceVertex>(vertices), &SurfaceVertex::uv);
    packed.sharedColor = Shared(std::span<const SurfaceVertex>(vertices), &SurfaceVertex::color);
    packed.shortNormals = normals == Normals::Short;
    // A whole vertex takes 12 + 12 + 8 + 4 = 36 bytes; with short normals and a shared colour it
    // is 12 + 8 + 8 = 28.
    packed.vertexBytes = sizeof(Vec3) + (packed.shortNormals ? sizeof(ShortNormal) : sizeof(Vec3)) +
                         (packed.sharedUv ? 0 : sizeof(Vec2)) + (packed.sharedColor ? 0 : sizeof(Pixel));
    if (packed.vertexBytes < sizeof(SurfaceVertex)) {
        // The sum must follow the order of `kPackers`: short normals with uvs kept and the colour
        // shared give 4 + 2 + 0 = 6, `PackAll<true, true, false>`. A vertex that keeps everything
        // whole already lies as it is sent.
        kPackers[(packed.shortNormals ? 4 : 0) + (packed.sharedUv ? 0 : 2) + (packed.sharedColor ? 0 : 1)](vertices);
    }
    // Most meshes, merged ones too, have fewer corners than 16 bits can number: half the memory for their indices.
    if (vertices.size() <= kShortIndexLimit) {
        // At the limit of 65536 corners the highest index is 65535, which 16 bits just hold, so
        // nothing is lost in narrowing.
        packed.shortIndices.assign(indices.begin(), indices.end());
    } else {
        packed.indices.assign(indices.begin(), indices.end());
    }
    // The vector keeps its length after packing: its size still counts the corners, while only the
    // first size * `vertexBytes` bytes are to be sent.
    packed.vertices = std::move(vertices);
    return packed;
}

void GpuMesh::Upload(std::vector<SurfaceVertex> vertices, std::span<const std::uint32_t> indices, Normals normals) {
    Upload(Pack(std::move(vertices), indices, normals));
}

void GpuMesh::Upload(const Packed& packed) {
    BindBuffers();
    sharedUv = packed.sharedUv;
    sharedColor = packed.sharedColor;
    vertexBytes = packed.vertexBytes;
    // No room tells a later `Refill` that it must allocate the buffers and describe the layout
    // again, since this upload replaces both.
    vertexRoom = indexRoom = 0;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.vertices.size() * vertexBytes), packed.vertices.data(),
                 GL_STATIC_DRAW);
    // The same test as in `Pack`, so it picks the index list that was filled there.
    const bool shortIndices = packed.vertices.size() <= kShortIndexLimit;
    indexBytes = shortIndices ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    if (shortIndices) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.shortIndices.size() * indexBytes),
                     packed.shortIndices.data(), GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.indices.size() * indexBytes),
                     packed.indices.data(), GL_STATIC_DRAW);
    }
    // The members must be described in the order in which `PackAll` wrote them: position, normal,
    // uv, colour. One that is not stored takes no offset, and with its array switched off the
    // shader reads the constant that `Bind` sets.
    std::size_t offset = 0;
    const auto attribute = [&](unsigned location, int floats, std::size_t size, bool stored) {
        if (!stored) return glDisableVertexAttribArray(location);
        SetVertexAttribute(location, floats, vertexBytes, offset);
        offset += size;
    };
    attribute(0, 3, sizeof(Vec3), true);
    if (packed.shortNormals) {
        glEnableVertexAttribArray(3);
        // Three of the four shorts are read, normalised so that 32767 arrives as 1; the offset
        // still steps over all 8 bytes.
        glVertexAttribPointer(3, 3, GL_SHORT, GL_TRUE, static_cast<GLsizei>(vertexBytes), BufferOffset(offset));
        offset += sizeof(ShortNormal);
    } else {
        attribute(3, 3, sizeof(Vec3), true);
    }
    attribute(1, 2, sizeof(Vec2), !sharedUv);
    attribute(2, 0, sizeof(Pixel), !sharedColor);
}

void GpuMesh::Refill(std::span<const SurfaceVertex> vertices, std::span<const std::uint32_t> indices) {
    // True for the first fill and for one after an `Upload`. A fill without vertices leaves the
    // room at zero, so the next counts as fresh again.
    const bool fresh = vertexRoom == 0;
    BindBuffers();
    // Room for half as much again, so that a picture a little fuller than the last takes no new buffer.
    const auto fill = [](GLenum target, std::size_t& room, const void* data, std::size_t bytes) {
        if (bytes > room) {
            // A fill of 1000 bytes makes room for 1500, so a next one of 1400 is written into the
            // same storage.
            room = bytes + bytes / 2;
            glBufferData(target, static_cast<GLsizeiptr>(room), nullptr, GL_DYNAMIC_DRAW);
        }
        if (bytes > 0) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    };
    fill(GL_ARRAY_BUFFER, vertexRoom, vertices.data(), vertices.size_bytes());
    fill(GL_ELEMENT_ARRAY_BUFFER, indexRoom, indices.data(), indices.size_bytes());
    indexBytes = sizeof(std::uint32_t);
    // The layout outlives a buffer that grows, because `glBufferData` gives new storage to the
    // same name, and the vertex array refers to the name.
    if (!fresh) return;
    sharedUv.reset();
    sharedColor.reset();
    vertexBytes = sizeof(SurfaceVertex);
    SetVertexAttribute(0, 3, vertexBytes, offsetof(SurfaceVertex, position));
    SetVertexAttribute(3, 3, vertexBytes, offsetof(SurfaceVertex, normal));
    SetVertexAttribute(1, 2, vertexBytes, offsetof(SurfaceVertex, uv));
    SetVertexAttribute(2, 0, vertexBytes, offsetof(SurfaceVertex, color));
}

void GpuMesh::Draw(IndexRange range) const {
    Bind();
    DrawTriangles(range, indexBytes);
}

void GpuMesh::DrawUncounted(IndexRange range) const {
    Bind();
    SendTriangles(range, indexBytes);
}

void GpuMesh::BindBuffers() {
    if (!layout) {
        layout = GlObject(GlObject::Kind::VertexArray);
        vertexBuffer = GlObject(GlObject::Kind::Buffer);
        indexBuffer = GlObject(GlObject::Kind::Buffer);
    }
    // The vertex array must be bound first: it records the index buffer's binding, which would
    // otherwise go to whichever array was bound before. That record is why `Bind` needs to bind
    // only the array.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
}

void GpuMesh::Bind() const {
    glBindVertexArray(layout);
    // A value kept once belongs to no vertex array, so it is set again for each draw.
    if (sharedUv) glVertexAttrib2f(1, sharedUv->x, sharedUv->y);
    if (sharedColor) {
        const Color color = sharedColor->ToColor();
        glVertexAttrib4f(2, color.r, color.g, color.b, color.a);
    }
}

// `range.first` counts indices while OpenGL wants bytes: first index 300 at 2 bytes each starts at
// byte 600. Any size other than 2 is drawn as 32-bit indices.
void SendTriangles(IndexRange range, std::size_t indexBytes) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count),
                   indexBytes == sizeof(std::uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   BufferOffset(range.first * indexBytes));
}

void DrawTriangles(IndexRange range, std::size_t indexBytes) {
    SendTriangles(range, indexBytes);
    auto& statistics = RunState<PictureCounts>().statistics;
    statistics.triangles += static_cast<int>(range.count / 3);
    ++statistics.drawCalls;
}

// Array 0 is OpenGL's default one, so the strip does not depend on the mesh that was bound last.
void CoverTarget() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// With `floats` 0 it describes four unsigned bytes, normalised so that 255 reads as 1. The layout
// goes into the bound vertex array and refers to the buffer bound to `GL_ARRAY_BUFFER` at the
// call, so both must be bound before.
void SetVertexAttribute(unsigned location, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats > 0 ? floats : 4, floats > 0 ? GL_FLOAT : GL_UNSIGNED_BYTE, floats == 0,
                          static_cast<GLsizei>(stride), BufferOffset(offset));
}

// Location 3 carries the single float `edge` here, where a `GpuMesh` has its normal.
void DescribeDrawVertices() {
    SetVertexAttribute(0, 3, sizeof(DrawVertex), offsetof(DrawVertex, position));
    SetVertexAttribute(1, 2, sizeof(DrawVertex), offsetof(DrawVertex, uv));
    SetVertexAttribute(2, 0, sizeof(DrawVertex), offsetof(DrawVertex, color));
    SetVertexAttribute(3, 1, sizeof(DrawVertex), offsetof(DrawVertex, edge));
}

}  // namespace dentwell

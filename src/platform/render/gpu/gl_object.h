/*
 * Gives an OpenGL name a single owner that can be moved but not copied, that passes as the plain
 * number in OpenGL calls, and that tests as false while empty.
 */
#pragma once

#include <utility>

namespace dentwell {

/// Owns one OpenGL name. A default one is empty.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    GlObject() = default;
    explicit GlObject(Kind objectKind);
    GlObject(GlObject&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
    // Swaps, so the name held before passes to `other` and is deleted when that is destroyed: for
    // a temporary, at the end of the assigning statement.
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(kind, other.kind);
        std::swap(name, other.name);
        return *this;
    }
    ~GlObject();

    operator unsigned() const { return name; }

private:
    Kind kind = Kind::Buffer;
    unsigned name = 0;
};

}  // namespace dentwell

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/node.h"
#include "platform/core/ref.h"

namespace dentwell {

class Fields;

/// Base of authored data that lives outside any scene: materials, meshes, sounds, settings, catalogues.
/// A type that content may name is announced with `Registered<T>`. A type that is also read from files other than
/// YAML has a `static std::shared_ptr<T> LoadFile(std::string_view path)`, which is tried first and may give null.
class Resource {
public:
    Resource() = default;
    Resource(const Resource&) = default;
    Resource& operator=(const Resource&) = default;
    virtual ~Resource() = default;

    virtual void Describe(Fields&) {}
    /// The fields have been read: derive what follows from them, or throw if they make no sense.
    virtual void OnLoaded() {}

    /// The last piece of its path; empty when it was written in place or made by code.
    const std::string& Name() const { return resourceName; }
    void SetName(std::string name) { resourceName = std::move(name); }

private:
    std::string resourceName;
};

/// A shared, owning handle to a resource. Using an empty one throws. A change is seen by everybody who loaded the same
/// path or wrote the same definition in place, so take a `Copy` to change it for one user.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    template <class U>
    Asset(std::shared_ptr<U> shared) : resource(std::move(shared)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Asset(const Asset<U>& other) : resource(other.Shared()) {}

    explicit operator bool() const { return resource != nullptr; }
    T* Get() const { return resource.get(); }
    T* operator->() const {
        if (!resource) [[unlikely]]
            detail::ThrowEmpty(typeid(Asset));
        return resource.get();
    }
    T& operator*() const { return *operator->(); }
    const std::shared_ptr<T>& Shared() const { return resource; }
    bool operator==(const Asset&) const = default;

    /// A new `T` with the same values.
    Asset Copy() const { return std::make_shared<T>(**this); }
    template <class U>
    Asset<U> As() const {
        return std::dynamic_pointer_cast<U>(resource);
    }

private:
    std::shared_ptr<T> resource;
};

template <class T, class... Args>
Asset<T> MakeAsset(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

namespace detail {

/// What the loader must know of the type that a field or a caller asks for.
struct ResourceKind {
    const std::type_info* type;
    bool (*accepts)(const Resource&);
    std::shared_ptr<Resource> (*create)();                    // null for an abstract type
    std::shared_ptr<Resource> (*loadFile)(std::string_view);  // may be null
};

template <class T>
ResourceKind KindOf() {
    ResourceKind kind{&typeid(T), [](const Resource& r) { return dynamic_cast<const T*>(&r) != nullptr; }, {}, {}};
    if constexpr (std::is_default_constructible_v<T>) {
        kind.create = []() -> std::shared_ptr<Resource> { return std::make_shared<T>(); };
    }
    if constexpr (requires { T::LoadFile(""); }) {
        kind.loadFile = [](std::string_view path) -> std::shared_ptr<Resource> { return T::LoadFile(path); };
    }
    return kind;
}

std::shared_ptr<Resource> LoadResource(std::string_view path, const ResourceKind& kind);
std::shared_ptr<Resource> ReadResource(const Node& node, const ResourceKind& kind);
std::vector<std::string> ResourcePathsIn(std::string_view folder);
std::size_t UnloadUnusedFiles(std::string_view folder);

}  // namespace detail

/// Paths start at content/ and have no ".yaml". What has been loaded by path stays for the run, but for `UnloadUnused`.
namespace Resources {

/// Lets go of what was read from other files than YAML, such as pictures and sounds, where nothing uses it any more;
/// it is read again when next asked for. What YAML made stays, since the game may have changed it, but for what was
/// written out in place and has died, which is forgotten. Gives how many files.
inline std::size_t UnloadUnused() { return detail::UnloadUnusedFiles({}); }
/// The same for the files in that folder and below it alone, such as the pictures of something that has closed.
inline std::size_t UnloadUnused(std::string_view folder) { return detail::UnloadUnusedFiles(folder); }

/// Empty when there is nothing of that type at the path; throws when the file is faulty.
template <class T>
Asset<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(detail::LoadResource(path, detail::KindOf<T>()));
}

/// Everything of that type in a folder and below it, or in a library file, in order of path.
template <class T>
std::vector<Asset<T>> LoadAll(std::string_view folder) {
    std::vector<Asset<T>> all;
    for (const std::string& path : detail::ResourcePathsIn(folder)) {
        if (Asset<T> asset = Load<T>(path)) all.push_back(std::move(asset));
    }
    return all;
}

}  // namespace Resources
}  // namespace dentwell

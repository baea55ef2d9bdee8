#pragma once

#include <set>
#include <unordered_map>
#include <vector>

#include "platform/core/node.h"
#include "platform/scene/scene_manager.h"

namespace dentwell {

/// Builds sleeping object trees, which `World::Release` then wakes. When a build throws it leaves nothing behind.
/// All objects and components are made before any field is read, so that references may point anywhere.
class ObjectLoader {
public:
    static void BuildScene(const Node& document, Scene& scene);
    static GameObject& BuildObject(const Node& definition, Scene& scene, Transform* parent);
    static GameObject& BuildCopy(const GameObject& original, Transform* parent);

private:
    /// One file's say on a component. Later ones override earlier ones.
    struct Layer {
        Node fields;
        const GameObject* templateRoot;
    };

    struct Unread {
        Ref<Component> component;
        std::vector<Layer> layers;
    };

    void Build(std::span<const Node> definitions, Scene& scene, Transform* parent, bool isTemplate);
    void Apply(GameObject& object, const Node& definition, const GameObject* templateRoot);
    void ApplyTemplate(GameObject& object, const Node& path, const Node& parameters);
    bool ApplyProperty(GameObject& object, std::string_view key, const Node& value);
    void ApplyComponents(GameObject& object, std::string_view type, const Node& value, const GameObject* templateRoot);
    static void LeaveOut(GameObject& object, const Node& name);
    void InheritLayers(GameObject& object) const;
    void ReadFields(const Unread& entry) const;

    std::vector<Transform*> roots;
    const Scene* running = nullptr;
    std::vector<Unread> unread;
    std::unordered_map<const Component*, std::size_t> unreadIndices;
    std::set<const GameObject*> withOwnLayer;
    int templateDepth = 0;
};

}  // namespace dentwell

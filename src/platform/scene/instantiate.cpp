/*
 * Makes objects from templates and copies of existing ones. Both ways first build the whole tree
 * asleep and then pass it through Wake, which places it and lets the world release it.
 */
#include "platform/scene/instantiate.h"

#include "platform/content/content_files.h"
#include "platform/content/object_loader.h"
#include "platform/core/error.h"
#include "platform/scene/world.h"

namespace dentwell {
namespace {

Ref<GameObject> Wake(GameObject& root, const std::optional<Pose>& pose) {
    // Taken before the release, because a waking component may destroy the object; the caller then
    // gets an empty reference.
    const Ref<GameObject> made = root;
    // The pose is set while the tree sleeps, so that Awake and OnEnable already see the final
    // place.
    if (pose) root.transform().SetWorldPose(*pose);
    World::Get().Release(std::array{&root.transform()});
    return made;
}

GameObject& Build(const Template& source, Ref<Transform> parent) {
    if (!source) throw Error("instantiated an empty template");
    return ObjectLoader::BuildObject(source.Definition(), *World::Get().activeScene, parent.Get());
}

}  // namespace

Template Template::Load(std::string_view path) {
    // A missing document gives an empty template and no error; the throw comes when it is
    // instantiated.
    return Content::Document(path) ? Template(Node::Map({{"template", path}})) : Template();
}

Template Template::With(const Node& parameters) const {
    Node merged = definition["with"];
    for (const auto& [name, value] : parameters.Entries()) merged = merged.With(name, value);
    return Template(definition.With("with", merged));
}

Ref<GameObject> Instantiate(const Template& source, Ref<Transform> parent) {
    return Wake(Build(source, parent), std::nullopt);
}

Ref<GameObject> Instantiate(const Template& source, const Pose& pose, Ref<Transform> parent) {
    return Wake(Build(source, parent), pose);
}

Ref<GameObject> detail::Clone(const GameObject& original, const std::optional<Pose>& pose, Ref<Transform> parent) {
    return Wake(ObjectLoader::BuildCopy(original, parent.Get()), pose);
}

Ref<Component> detail::CloneFor(const Component& original, const std::optional<Pose>& pose, Ref<Transform> parent) {
    const auto siblings = original.GetComponents<Component>();
    // The copy's components are matched by position. The transform is number 0 in this list, so
    // the first added component is number 1.
    const auto index = std::find(siblings.begin(), siblings.end(), &original) - siblings.begin();
    GameObject& copy = ObjectLoader::BuildCopy(original.gameObject(), parent.Get());
    // Looked up before waking, since an Awake that adds or destroys components could shift the
    // positions.
    const Ref<Component> counterpart = copy.GetComponents<Component>().at(index);
    Wake(copy, pose);
    return counterpart;
}

}  // namespace dentwell

/*
 * Turns authored node trees into sleeping objects with components, and copies trees that already
 * exist. A build runs in phases: Apply walks the definitions, makes the objects and components and
 * queues each component's field maps in `unread`; then layers are passed down, the queued fields
 * are read and OnLoaded is called. A template is applied to the same object before the definition
 * that uses it, so the user's words land on top. A loader serves a single build, because its
 * roots, queue and template depth are not reset. BuildCopy needs no loader and maps old identities
 * to new ones instead.
 */
#include "platform/content/object_loader.h"

#include "platform/content/content_files.h"
#include "platform/content/content_use.h"
#include "platform/content/fields.h"
#include "platform/content/parameters.h"
#include "platform/content/registry.h"
#include "platform/core/error.h"
#include "platform/core/run_state.h"
#include "platform/core/text.h"
#include "platform/scene/world.h"

namespace dentwell {
namespace {

// Limits how deep templates nest, not how many are used, because ApplyTemplate counts back down
// after each one. The 41st level fails.
constexpr int kDeepestTemplate = 40;

template <class T>
T ValueOf(const Node& node) {
    T value{};
    ReadField(node, value);
    return value;
}

/// By its exact path, or else as the only object of that name anywhere below.
GameObject& Descendant(GameObject& object, std::string_view path, const Node& where) {
    // A direct match wins even if the same path also matches deeper down. Only a path that fails
    // here has to be unique in the whole tree.
    if (const Ref<Transform> exact = object.transform().Find(path)) return exact->gameObject();
    std::vector<Ref<Transform>> found;
    VisitTree(object.transform(), [&](GameObject& below) {
        if (const Ref<Transform> match = below.transform().Find(path)) found.push_back(match);
    });
    if (found.size() != 1) where.Fail(fmt::format("{} has {} objects '{}'", object.Name(), found.size(), path));
    return found.front()->gameObject();
}

// Apply handles these keys in steps of their own. Without this test they would be looked up as
// component types and fail as unknown.
bool IsStructureKey(std::string_view key) {
    return key == "template" || key == "with" || key == "without" || key == "children" || key == "overrides";
}

}  // namespace

void ObjectLoader::BuildScene(const Node& document, Scene& scene) {
    const Node expanded = Parameters::Expand(document);
    // Tested after Expand has removed `params`, so that a scene with parameters still has just the
    // one entry.
    if (!expanded.Has("objects") || expanded.Entries().size() != 1) document.Fail("a scene is a list of 'objects'");
    ObjectLoader().Build(Parameters::Unroll(expanded["objects"]), scene, nullptr, false);
}

GameObject& ObjectLoader::BuildObject(const Node& definition, Scene& scene, Transform* parent) {
    ObjectLoader loader;
    // Lets references reach the roots of the scene as well, after those of this build. BuildScene
    // leaves it null.
    loader.running = &scene;
    loader.Build(std::array{Parameters::Expand(definition)}, scene, parent, true);
    return loader.roots.front()->gameObject();
}

void ObjectLoader::Build(std::span<const Node> definitions, Scene& scene, Transform* parent, bool isTemplate) {
    try {
        for (const Node& definition : definitions) {
            GameObject& root = World::Get().NewAsleep({}, scene, parent);
            // Listed before Apply runs, so that the handler below also destroys a root whose
            // definition fails halfway.
            roots.push_back(&root.transform());
            Apply(root, definition, isTemplate ? &root : nullptr);
        }
        for (Transform* root : roots) InheritLayers(root->gameObject());
        // LeaveOut may have destroyed components that were already queued. Erasing shifts the
        // entries and makes `unreadIndices` stale, so this has to wait for the last Apply.
        std::erase_if(unread, [](const Unread& entry) { return !entry.component; });
        for (const Unread& entry : unread) ReadFields(entry);
        // A separate pass, so that OnLoaded finds the fields of all components read. The reference
        // is tested again in case an earlier OnLoaded destroyed the component.
        for (const Unread& entry : unread) {
            try {
                if (entry.component) entry.component->OnLoaded();
            } catch (const FatalError&) {
                throw;
            } catch (const std::exception& error) {
                // Blames the definition applied last. `layers` is never empty here, since
                // ApplyComponents adds a layer right after it queues a component.
                entry.layers.back().fields.Fail(error.what());
            }
        }
    } catch (...) {
        for (Transform* root : roots) World::Get().DestroyNow(*root);
        throw;
    }
}

// The order of the steps decides what wins. `without` comes before the entries, so a definition
// can drop the template's component and add a fresh one of the same type. `overrides` come last,
// so their paths find the children added here as well as the template's. `templateRoot` is the
// object that '^' paths in this definition start from, and is null for the objects of a scene.
void ObjectLoader::Apply(GameObject& object, const Node& definition, const GameObject* templateRoot) {
    if (definition["template"]) {
        ApplyTemplate(object, definition["template"], definition["with"]);
    } else if (definition["with"]) {
        definition["with"].Fail("'with' needs a 'template'");
    }
    for (const Node& name : definition["without"].Items()) LeaveOut(object, name);
    for (const auto& [key, value] : definition.Entries()) {
        if (IsStructureKey(key) || ApplyProperty(object, key, value)) continue;
        ApplyComponents(object, key, value, templateRoot);
    }
    for (const Node& child : Parameters::Unroll(definition["children"])) {
        Apply(World::Get().NewChild({}, object.transform()), child, templateRoot);
    }
    for (const auto& [path, changes] : definition["overrides"].Entries()) {
        Apply(Descendant(object, path, changes), changes, templateRoot);
    }
}

void ObjectLoader::ApplyTemplate(GameObject& object, const Node& path, const Node& parameters) {
    const auto name = ValueOf<std::string>(path);
    const Node document = Content::Document(name);
    if (!document) path.Fail(fmt::format("there is no template '{}'", name));
    // A throw skips the decrement below, and the handler relies on that: with the depth still at
    // 41, the enclosing levels pass the error on as it is instead of adding 40 places to it.
    if (++templateDepth > kDeepestTemplate) path.Fail("the template contains itself");
    if (ContentUse& use = RunState<ContentUse>(); use.noting) use.documents.insert(name);
    try {
        // What the document says takes this object as its template root, while the changes its
        // user makes keep the root of the user.
        Apply(object, Parameters::Expand(document, parameters), &object);
    } catch (const ContentError& error) {
        const Node::Place user = path.Where();
        if (!user.file || templateDepth > kDeepestTemplate) throw;
        throw ContentError("{}; used at {}:{}", error.what(), *user.file, user.line);
    }
    --templateDepth;
    // Only a fallback: a name from the document or from a template inside it is already set, and
    // one from the using definition is applied later. 'props/Door' gives 'Door'; without a slash,
    // npos + 1 wraps to 0 and the whole name is taken.
    if (object.name.empty()) object.name = name.substr(name.rfind('/') + 1);
}

// A known key returns true even when its value is null. The property then keeps what it had, and
// the key is not mistaken for a component type.
bool ObjectLoader::ApplyProperty(GameObject& object, std::string_view key, const Node& value) {
    if (key == "name") {
        if (value) object.name = ValueOf<std::string>(value);
    } else if (key == "position") {
        if (value) object.place.SetLocalPosition(ValueOf<Vec3>(value));
    } else if (key == "rotation") {
        if (value) object.place.SetLocalRotation(ValueOf<Quat>(value));
    } else if (key == "scale") {
        if (value) object.place.SetLocalScale(ValueOf<Vec3>(value));
    } else if (key == "active") {
        if (value) object.activeSelf = value.AsBool();
    } else if (key == "tag") {
        if (value) object.tag = ValueOf<std::string>(value);
    } else if (key == "layer") {
        if (value) object.layer = ValueOf<LayerIndex>(value);
        if (value) withOwnLayer.insert(&object);
    } else {
        return false;
    }
    return true;
}

// The n-th of a list overrides the object's n-th component of that very type, or adds one.
void ObjectLoader::ApplyComponents(GameObject& object, std::string_view type, const Node& value,
                                   const GameObject* templateRoot) {
    const detail::ComponentFactory factory = detail::ComponentNamed(type);
    if (!factory) value.Fail(fmt::format("unknown component '{}'", type));
    std::size_t next = 0;
    // A key without a value stands for a component with no fields given. It becomes an empty map
    // here, because Unroll drops nulls and the component would not be added.
    for (const Node& fields :
         Parameters::Unroll(value.IsList() ? value : Node::List({value ? value : Node::Map().At(value.Where())}))) {
        const auto& present = object.components;
        // Dead components may still be listed after LeaveOut and must not take a layer. With one
        // live component of the type and two maps, the first map goes to that component and the
        // second attaches another.
        while (next < present.size() && (present[next]->createAlike != factory || !present[next]->Life().IsAlive()))
            ++next;
        if (next == present.size()) {
            Component& added = object.Attach(factory);
            unreadIndices[&added] = unread.size();
            unread.push_back({added, {}});
        }
        // `present` refers to the object's own list, so it includes a component attached just
        // above. The lookup needs every component found here to have been queued by this loader.
        unread[unreadIndices.at(present[next++].get())].layers.push_back({fields, templateRoot});
    }
}

// A component type goes before an object of the same name, and all components of that type are
// destroyed. If there are none, the name is taken as a path below the object.
void ObjectLoader::LeaveOut(GameObject& object, const Node& name) {
    const detail::ComponentFactory factory = detail::ComponentNamed(name.AsString());
    bool wasComponent = false;
    for (const auto& component : object.components) {
        if (component->createAlike != factory) continue;
        World::Get().DestroyNow(*component);
        wasComponent = true;
    }
    if (!wasComponent) World::Get().DestroyNow(Descendant(object, name.AsString(), name));
}

// A child with a layer of its own keeps it and passes it on: under a root on layer 3, a child set
// to 5 gives its own children 5. Running after all definitions lets an overridden layer reach the
// children too.
void ObjectLoader::InheritLayers(GameObject& object) const {
    for (Transform* child : object.place.children) {
        if (!withOwnLayer.contains(&child->gameObject())) child->gameObject().layer = object.layer;
        InheritLayers(child->gameObject());
    }
}

void ObjectLoader::ReadFields(const Unread& entry) const {
    Component& component = *entry.component;
    Fields fields = Fields::Of(component);
    fields.Optional("enabled", component.enabled);
    try {
        // Layers are read in the order they were applied. Required fields are checked only after
        // the last one, so a template may leave a field for its user to fill.
        for (const Layer& layer : entry.layers)
            fields.Read(layer.fields, {.object = &component.gameObject(),
                                       .templateRoot = layer.templateRoot,
                                       .roots = roots,
                                       .running = running});
        fields.CheckRequired(entry.layers.back().fields);
    } catch (const ContentError& error) {
        throw ContentError("{}; in {} of {}", error.what(), TypeName(typeid(component)), component.Path());
    }
}

GameObject& ObjectLoader::BuildCopy(const GameObject& original, Transform* parent) {
    World& world = World::Get();
    std::vector<const GameObject*> originals;  // listed first: the copy may be made inside the original
    VisitTree(original.transform(), [&](GameObject& object) { originals.push_back(&object); });

    // Finds the copy of an object, transform or component by the identity of its original.
    std::unordered_map<std::uint64_t, Tracked*> copies;
    std::vector<std::pair<const Component*, Component*>> components;
    // Parents have to come before their children, because `copies.at` throws when the parent's
    // transform has no copy yet.
    for (const GameObject* from : originals) {
        GameObject& to =
            from == &original
                ? world.NewAsleep(from->name, *world.activeScene, parent)
                : world.NewChild(from->name, static_cast<Transform&>(*copies.at(from->place.parent->Life().Id())));
        to.tag = from->tag;
        to.layer = from->layer;
        to.activeSelf = from->activeSelf;
        to.place.SetLocalPose(from->place.LocalPose());
        to.place.SetLocalScale(from->place.localScale);
        copies[from->Life().Id()] = &to;
        copies[from->place.Life().Id()] = &to.place;
        for (const auto& component : from->components) {
            if (!component->Life().IsAlive()) continue;
            Component& copy = to.Attach(component->createAlike);
            copy.enabled = component->enabled;
            copies[component->Life().Id()] = &copy;
            components.emplace_back(component.get(), &copy);
        }
    }

    // Null means that the target lies outside the copied tree.
    const CloneMap copyOf = [&](Lifetime life) {
        const auto found = copies.find(life.Id());
        return found == copies.end() ? nullptr : found->second;
    };
    // Waits until all components exist, since a field may refer to one that the loop above made
    // later.
    for (const auto& [from, to] : components) Fields::Of(*from).CopyTo(Fields::Of(*to), copyOf);
    return static_cast<GameObject&>(*copyOf(original.Life()));
}

}  // namespace dentwell

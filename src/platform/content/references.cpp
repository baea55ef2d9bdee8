// References and event bindings: the paths of docs/content.md.
#include <fmt/core.h>

#include "platform/content/fields.h"
#include "platform/content/registry.h"
#include "platform/core/text.h"
#include "platform/scene/scene_manager.h"

namespace dentwell::detail {
namespace {

// Keeps references to the node and the context, so it must not outlive them; TargetOf uses it only
// as a temporary.
class PathResolver {
public:
    PathResolver(const Node& node, const Reading& context) : where(node), reading(context) {}

    Transform& Resolve(std::string_view path) const {
        if (!reading.object) where.Fail("only objects can refer to objects");
        Transform* found = Find(path);
        if (!found) where.Fail(fmt::format("there is no object '{}'", path));
        return *found;
    }

private:
    Transform* Find(std::string_view path) const {
        // The first character picks the start: '/' the roots, '^' the template root, '.' or an
        // empty path the object itself. Other paths are searched for outward from the object.
        if (path.starts_with('/')) return AmongRoots(path.substr(1));
        if (path.starts_with('^'))
            return Walk(reading.templateRoot ? &reading.templateRoot->transform() : nullptr, path);
        if (path.empty() || path.starts_with('.')) return Walk(&reading.object->transform(), path);

        const Transform* searched = nullptr;
        // The nearest scope wins, and in each scope a direct path goes before a deeper match.
        // `searched` is the branch the loop came from, which had no match and need not be walked
        // again. Two deeper matches in one scope are an error, even if a scope further out has a
        // single one.
        for (Transform* scope = &reading.object->transform(); scope; scope = ParentOf(*scope)) {
            if (Transform* child = scope->Find(path).Get()) return child;
            if (Transform* deeper = OnlyBelow(scope->Children(), searched, path)) return deeper;
            searched = scope;
        }
        Transform* root = AmongRoots(path);
        // The deep search covers the roots of this build only, not those of the running scene.
        return root ? root : OnlyBelow(reading.roots, searched, path);
    }

    // A root of the build counts as having no parent, even when it hangs below an existing object.
    // Neither '..' nor the outward search can therefore leave the tree being built.
    Transform* ParentOf(const Transform& object) const {
        return std::ranges::find(reading.roots, &object) != reading.roots.end() ? nullptr : object.Parent().Get();
    }

    Transform* Walk(Transform* from, std::string_view path) const {
        for (const std::string_view step : Split(path, '/')) {
            // Skipping empty steps lets an empty path return its start, and lets AmongRoots pass
            // on a rest with a leading slash. After a failed step the result stays null.
            if (!from || step.empty() || step == "." || step == "^") continue;
            from = step == ".." ? ParentOf(*from) : from->Find(step).Get();
        }
        return from;
    }

    Transform* AmongRoots(std::string_view path) const {
        // The build's own roots hide roots of the same name in the running scene.
        if (Transform* found = AmongRoots(reading.roots, path)) return found;
        return reading.running ? AmongRoots(reading.running->Roots(), path) : nullptr;
    }

    Transform* AmongRoots(std::span<Transform* const> roots, std::string_view path) const {
        const std::string_view name = path.substr(0, path.find('/'));
        // Several roots may share a name, so the search goes on when the rest of the path fails
        // below one. 'House/Door' is split into the name 'House' and the rest '/Door'.
        for (Transform* root : roots) {
            if (root->Name() != name) continue;
            if (Transform* found = Walk(root, path.substr(name.size()))) return found;
        }
        return nullptr;
    }

    /// The one match anywhere below the branches, the one already searched apart.
    Transform* OnlyBelow(std::span<Transform* const> branches, const Transform* searched, std::string_view path) const {
        Transform* only = nullptr;
        for (Transform* branch : branches) {
            if (branch == searched) continue;
            // The branches themselves are not compared, because the callers have tried them
            // already. The inner call gets no `searched`, as that can only be one of the outermost
            // branches.
            for (Transform* found : {branch->Find(path).Get(), OnlyBelow(branch->Children(), nullptr, path)}) {
                if (found && only) where.Fail(fmt::format("'{}' is both {} and {}", path, only->Path(), found->Path()));
                if (found) only = found;
            }
        }
        return only;
    }

    const Node& where;
    const Reading& reading;
};

/// The object of "Path" or "Path:Type", and those of its components that the path may mean.
struct Target {
    GameObject& object;
    std::vector<Ref<Component>> components;
};

Target TargetOf(std::string_view path, const Node& where, const Reading& reading) {
    const std::size_t colon = path.find(':');
    GameObject& object = PathResolver(where, reading).Resolve(path.substr(0, colon)).gameObject();
    auto components = object.GetComponents<Component>();
    if (colon != path.npos) {
        const std::string_view type = path.substr(colon + 1);
        const ComponentFactory factory = ComponentNamed(type);
        // The factory is the only link from the name to a type, so a sample is made for its
        // typeid. The match is exact and leaves out derived types. An unknown type removes all
        // candidates, and the caller then reports that nothing fits.
        const std::unique_ptr<Component> sample = factory ? factory() : nullptr;
        std::erase_if(components, [&](const Ref<Component>& candidate) {
            const Component& component = *candidate;
            const Component* wanted = sample.get();
            return !wanted || typeid(component) != typeid(*wanted);
        });
    }
    return {object, components};
}

// A call whose target is gone does nothing. The operation is not tested for null because ReadCall
// accepts only a component that has it.
void Perform(const AuthoredCall& call) {
    if (const auto component = call.target.As<Component>()) {
        (*Fields::Of(*component).FindOperation(call.operation))(call.argument);
    }
}

AuthoredCall ReadCall(const Node& node, const Reading& reading) {
    if (node.IsMap() && !node.Without("call").Without("value").Entries().empty()) node.Fail("expected call and value");
    const std::string_view text = (node.IsMap() ? node["call"] : node).AsString();
    // The last dot divides the text, since paths may contain dots: '../Door.Open' is the path
    // '../Door' and the operation 'Open'. '.Open' has an empty path and so means the object
    // itself.
    const std::size_t dot = text.rfind('.');
    if (dot == text.npos) node.Fail(fmt::format("expected Path.Operation, found '{}'", text));
    const std::string operation(text.substr(dot + 1));
    const Target target = TargetOf(text.substr(0, dot), node, reading);
    // The first component with the operation is taken; 'Path:Type.Operation' narrows the choice.
    for (const Ref<Component>& component : target.components) {
        if (Fields::Of(*component).FindOperation(operation)) return {component, operation, node["value"], &Perform};
    }
    node.Fail(fmt::format("{} has no operation '{}'", target.object.Path(), operation));
}

}  // namespace

Found ReadReference(const Node& node, Cast cast, const std::type_info& wanted, const Reading& reading) {
    if (node.IsNull() || node.AsString() == "none") return {};
    const Target target = TargetOf(node.AsString(), node, reading);
    // Objects are not among the components and need their own case.
    if (wanted == typeid(GameObject)) return {&target.object, target.object.Life()};
    for (const Ref<Component>& component : target.components) {
        // The cast decides whether a component fits, and the lifetime is returned along with the
        // raw pointer.
        if (void* pointer = cast(*component)) return {pointer, component.Life()};
    }
    node.Fail(fmt::format("{} has no {}", target.object.Path(), TypeName(wanted)));
}

void ReadAuthoredCalls(const Node& node, AuthoredCalls& calls, const Reading& reading) {
    // Clearing first makes a later layer replace the calls of an earlier one instead of adding to
    // them.
    calls.authored.clear();
    if (node.IsString() && node.AsString() == "none") return;
    for (const Node& call : node.IsList() ? node.Items() : std::span(&node, 1)) {
        if (call) calls.authored.push_back(ReadCall(call, reading));
    }
}

void CopyAuthoredCalls(const AuthoredCalls& from, AuthoredCalls& to, const CloneMap& clones) {
    to.authored = from.authored;
    for (AuthoredCall& call : to.authored) {
        // Calls to something inside the copied tree move to its copy, and calls to anything
        // outside keep their target.
        if (Tracked* clone = clones(call.target.Life())) call.target = clone;
    }
}

}  // namespace dentwell::detail

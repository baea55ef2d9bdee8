/*
 * Keeps the list of menu extensions and calls them. An attribute enters the list when constructed
 * and leaves it when destroyed. FindExtensions picks one kind in menu order, and the Attach
 * overload that fits the arguments then calls the function. All overloads go through TryCall,
 * which checks the function's form and turns a failure into a logged false.
 */
#include "framework/hidden_menu/hidden_menu_extension.h"

#include <algorithm>

#include "framework/log/zelq_debug.h"
#include "platform/core/enum_names.h"

namespace dentwell::Zelq {
namespace {

/// Filled as the program starts, so it belongs to no run.
std::vector<const HiddenMenuExtensionAttribute*>& Declared() {
    // Made on first use, so that attributes in other source files can register whatever order
    // those files are initialised in.
    static std::vector<const HiddenMenuExtensionAttribute*> declared;
    return declared;
}

}  // namespace

HiddenMenuExtensionAttribute::HiddenMenuExtensionAttribute(HiddenMenuExtension kind, std::string_view target,
                                                           Method function, int order)
    : type(kind), name(target), priority(order), method(function) {
    Declared().push_back(this);
}

// The list is completed inside the first attribute's constructor, so it outlives the static
// attributes and still exists here.
HiddenMenuExtensionAttribute::~HiddenMenuExtensionAttribute() { std::erase(Declared(), this); }

std::vector<const HiddenMenuExtensionAttribute*> HiddenMenuExtensionAttribute::FindExtensions(
    HiddenMenuExtension kind) {
    // A copy, so that filtering and sorting leave the shared list as it was.
    auto found = Declared();
    std::erase_if(found, [kind](const auto* extension) { return extension->type != kind; });
    // Equals go by name, so that the menu does not depend on the order of linking.
    std::ranges::sort(found, [](const auto* a, const auto* b) {
        // For example, B with 0, A with 0 and C with 100 come out as C, A, B.
        return a->priority != b->priority ? a->priority > b->priority : a->name < b->name;
    });
    return found;
}

template <class Function, class Call>
bool HiddenMenuExtensionAttribute::TryCall(Call call) const {
    return TryLogged(fmt::format("Hidden menu attach {} extension failed. Target: {}", EnumName(type), name), [&] {
        // Thrown inside the guarded call, so that a mismatch is logged with the kind and name, as
        // an error from the function would be.
        if (!std::holds_alternative<Function*>(method)) throw Error("its parameters do not fit its kind");
        call(std::get<Function*>(method));
    });
}

bool HiddenMenuExtensionAttribute::Attach(std::string& text) const {
    return TryCall<void(std::string&)>([&](auto function) { function(text); });
}

bool HiddenMenuExtensionAttribute::Attach(RectTransform& container) const {
    return TryCall<void(RectTransform&)>([&](auto function) { function(container); });
}

bool HiddenMenuExtensionAttribute::Attach(RectTransform& content, float& y) const {
    // The assignment happens only after the function returns, so a block that throws leaves `y`
    // unchanged and the next one starts at the same height.
    return TryCall<float(RectTransform&, float)>([&](auto function) { y = function(content, y); });
}

bool HiddenMenuExtensionAttribute::Attach() const {
    return TryCall<void()>([](auto function) { function(); });
}

}  // namespace dentwell::Zelq

#include "platform/prelude.h"
#include "platform/ui/focus.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

/// The control that the keys' focus stands on, by object name, and whether it shows.
Node ReadFocus() {
    const Ref<Selectable> control = Focus::Current();
    return Node::Map({{"name", control ? control->gameObject().Name() : std::string()}, {"shown", Focus::IsShown()}});
}

const Printable kFocus{"focus", &ReadFocus};

}  // namespace
}  // namespace dentwell::playtest

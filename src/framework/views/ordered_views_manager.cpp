#include "framework/views/ordered_views_manager.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "framework/ads/ads_interop.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/core/text.h"

namespace dentwell::Zelq::OrderedViewsManager {
namespace {

struct ViewNode {
    Ref<IOrderedView> view;
    int order = 0;
    bool visible = false;  // as the view was last told
};

struct Stack {
    std::vector<ViewNode> nodes;  // from the top down; of equal orders, the newest first
    bool global_visible = !AdsInterop::isFullscreenAdVisible();

    Stack() {
        AdsInterop::OnFullscreenAdVisibilityChanged().Add([](bool adVisible) { SetVisibility(!adVisible); });
    }
};

std::vector<ViewNode>& Nodes() { return RunState<Stack>().nodes; }

bool IsLost(const ViewNode& node) {
    if (node.view) return false;
    Log::Warning(
        "Ordered Views: The view with order {} was removed from memory before `this.RemoveView()` was called.\n"
        "Please check if you forgot to call `this.RemoveView()` in the view's life cycle.",
        node.order);
    return true;
}

void Unlink(Ref<IOrderedView> view) {
    std::erase_if(Nodes(), [view](const ViewNode& node) { return IsLost(node) || node.view == view; });
}

/// A view that throws leaves the stack.
void Tell(Ref<IOrderedView> view, bool visible) {
    if (!TryLogged("Ordered View", [&] { view->OnVisibilityChanged(visible); })) Unlink(view);
}

/// The highest view that is not as it should be, or null.
ViewNode* NextToTell() {
    std::erase_if(Nodes(), &IsLost);
    for (ViewNode& node : Nodes()) {
        const bool shown = RunState<Stack>().global_visible && node.order == Nodes().front().order;
        if (node.visible != shown) return &node;
    }
    return nullptr;
}

}  // namespace

// A view may add and remove views when it is told, so the walk starts over after each. Nobody is told twice, since
// only changes are told.
void Refresh() {
    while (ViewNode* node = NextToTell()) {
        node->visible = !node->visible;
        Tell(node->view, node->visible);
    }
}

void AddView(Ref<IOrderedView> view, int order) {
    if (!view) return Log::Error("Ordered Views: You trying add is NULL");
    std::vector<ViewNode>& nodes = Nodes();
    std::erase_if(nodes, &IsLost);
    if (const auto present = std::ranges::find(nodes, view, &ViewNode::view); present != nodes.end()) {
        if (present->order == (order == kOnTop ? nodes.front().order : order)) return Refresh();
        nodes.erase(present);
    }

    if (order == kOnTop) order = GetNextOrder();
    const auto below = std::ranges::find_if(nodes, [order](const ViewNode& node) { return node.order <= order; });
    const bool covered = below != nodes.begin();
    nodes.insert(below, {view, order});
    if (covered) {
        const IOrderedView& top = *nodes.front().view;
        Log::Info(
            "Ordered Views: You added new View with low order and call hide.\nYour order: {} < top order: {} of {}",
            order, nodes.front().order, TypeName(typeid(top)));
    }
    // A newcomer is taken to be on the screen already, so it must hear when it is not to be.
    if (covered || !RunState<Stack>().global_visible) Tell(view, false);
    Refresh();
}

void RemoveView(Ref<IOrderedView> view) {
    if (!view) return Log::Error("Ordered Views: You trying remove is NULL view");
    Unlink(view);
    Refresh();
}

void SetVisibility(bool visible) {
    RunState<Stack>().global_visible = visible;
    Refresh();
}

int GetNextOrder() {
    if (Nodes().empty()) return 1;
    return std::min(Nodes().front().order, std::numeric_limits<int>::max() - 1) + 1;
}

bool IsVisibilityAny() { return RunState<Stack>().global_visible && !Nodes().empty(); }

}  // namespace dentwell::Zelq::OrderedViewsManager

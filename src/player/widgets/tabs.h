/*
 * Declares tabs that report their own taps and a group that decides which one is open. Tabs know
 * nothing of the group; it subscribes to them while enabled and calls SelectTab and ResetTab on
 * them.
 */
#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace dentwell {

class Image;

enum class LevelType { None = 0, Skill = 1, Location = 2 };

class TabButton : public Component, public IPointerClickHandler {
public:
    // Carries the tab itself, so one handler can tell which was tapped.
    Event<TabButton&> OnClick;

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEventData&) override { OnClick.Raise(*this); }
    LevelType LevelsType() const { return levelsType; }
    void SelectTab(Color color) { Show(color, true); }
    void ResetTab() { Show(defaultColor, false); }

private:
    void Awake() override;
    void Show(Color color, bool withContent);

    Ref<Image> tabImage;
    Ref<GameObject> tabContent;
    LevelType levelsType = LevelType::None;
    Color defaultColor;
};

/// Keeps exactly one of its tabs open, beginning with the first.
class TabGroup : public Component {
public:
    // Raised for the first tab too, so a listener has to subscribe before Start to hear it.
    Event<LevelType> OnTabChange;

    void Describe(Fields& fields) override;
    void OnTabSelected(TabButton& tab);

private:
    void OnEnable() override;
    void Start() override { OnTabSelected(*tabButtons.at(0)); }
    void OnDisable() override;

    Color selectedColor;
    std::vector<Ref<TabButton>> tabButtons;
    // Empty until Start opens the first tab.
    Ref<TabButton> selectedTab;
};

}  // namespace dentwell

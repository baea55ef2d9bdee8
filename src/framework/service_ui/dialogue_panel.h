#pragma once

#include "framework/views/ordered_views_manager.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell::Zelq {

class PointerClickHandler;

/// A panel of a scene that grows in over a blocker, and shrinks away when that is clicked. It starts hidden.
class DialoguePanel : public Component, public IOrderedView {
public:
    void Describe(Fields& fields) override;
    void OnVisibilityChanged(bool visible) override;

    bool isVisible() const { return pannelVisible; }
    virtual void ShowPannel(bool show, bool use_tween);
    void TogglePannel() { ShowPannel(!pannelVisible, true); }
    void OpenSettingsPannel() { TogglePannel(); }
    void ActivateView();
    void DeactivateView();

    Event<bool> OnVisibleChanged;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnBlockerClick();
    virtual void TweenAnimation(bool show, Action complete);
    virtual void NoTweenAction(bool show);
    virtual void ActivatePanelObjects(bool on);

private:
    void CreateLink();
    void DestroyLink();
    void HearBlockerClick();

    Ref<Transform> pannel;
    Ref<GameObject> blocker;
    float anim_duration = 0.2f;            // real seconds
    bool contains_external_links = false;  // makes it an ordered view
    bool disable_on_overlap_view = true;   // being covered closes it for good
    int order_of_view = OrderedViewsManager::kOnTop;

    Ref<PointerClickHandler> blocker_handler;
    RoutineHandle showRoutine;
    float timeAllowBlocker = 0;
    bool pannelVisible = false;
};

class SettingsPanel : public DialoguePanel {
public:
    Event<bool>& OnSettingsShown() { return OnVisibleChanged; }
};

}  // namespace dentwell::Zelq

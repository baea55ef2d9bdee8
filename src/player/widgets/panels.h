#pragma once

#include "framework/views/ordered_views_manager.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer_events.h"

// Panels that slide or grow into view. One counts as shown from the start of its animation, and calls back at the end.
namespace dentwell {

class Button;
class Canvas;
class CanvasGroup;
class RectTransform;

/// The backdrop behind a pop-up.
class FadeClickHandler : public Component, public IPointerClickHandler {
public:
    /// Only while it is interactable, which at first it is not.
    Event<> OnClick;

    void SetInteractable(bool value) { interactable = value; }
    void OnPointerClick(const PointerEventData&) override {
        if (interactable) OnClick.Raise();
    }

private:
    bool interactable = false;
};

enum class PanelAppearingType { Move = 0, Scale = 1 };

class PopUpPanel : public Component {
public:
    Event<> OnPanelClosed;

    void Describe(Fields& fields) override;

    /// Both call back at once when there is nothing to do.
    void Show(const Action& onComplete = {});
    void Hide(const Action& onComplete = {});
    void Close() { Hide(); }
    bool IsShown() const { return isShown; }
    PanelAppearingType AppearingType() const { return appearingType; }
    bool ChangeCanvasSortOrderOnShow() const { return changeCanvasSortOrderOnShow; }

private:
    void Awake() override { Prepare(); }
    void OnEnable() override;
    void OnDisable() override;
    void Prepare();
    void Open() { Show(); }
    void AllowClosing(bool allow);
    void SetSortOrder(int order);
    Tween Animate(Ease ease);

    Ref<RectTransform> panelRect;
    Ref<GameObject> parent;  // switched on and off
    Ref<Button> closeButton;
    Ref<FadeClickHandler> fadeClickHandler;
    bool closeOnFadeClick = false;
    Ease showEase = Ease::OutBack;
    Ease hideEase = Ease::InBack;
    float showDuration = 1;  // seconds, both ways
    PanelAppearingType appearingType = PanelAppearingType::Move;
    Vec2 showPosition;
    Vec2 hidePosition;
    Vec3 showScale{1};
    bool changeCanvasSortOrderOnShow = false;
    Ref<Canvas> panelCanvas;
    int onShowCanvasSortOrder = 0;

    Tween animation;
    int originalCanvasSortOrder = 0;
    bool prepared = false;
    bool isShown = false;
};

/// Scales its own object. Showing a shown one, or hiding a hidden one, calls nothing.
class ScaledPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const Action& onComplete = {});
    void Hide(const Action& onComplete = {});
    void Close() { Hide(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Open() { Show(); }

    Ref<Button> closeButton;
    Ref<FadeClickHandler> fadeClickHandler;
    float scaleDuration = 0.8f;  // seconds
    Ease showEase = Ease::OutBack;
    Ease hideEase = Ease::InBack;
    Tween animation;
    bool isShown = false;
};

/// Slides its own rectangle. Both calls call back at once when there is nothing to do.
class MovePanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const Action& onComplete = {}) { Move(true, onComplete); }
    void Hide(const Action& onComplete = {}) { Move(false, onComplete); }

private:
    void Awake() override;
    void Move(bool show, const Action& onComplete);

    Vec2 showPosition;
    Vec2 hidePosition;
    Ease showEase = Ease::OutBack;
    Ease hideEase = Ease::InBack;
    float moveDuration = 1;  // seconds
    Tween animation;
    bool isShown = false;
};

/// Shown and hidden at once, by its canvas group. It begins hidden.
class SimplePanel : public Component, public Zelq::IOrderedView {
public:
    void Describe(Fields& fields) override;
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    /// Being covered by another view does not hide it.
    void OnVisibilityChanged(bool) override {}

private:
    void Awake() override { Hide(); }
    void SetShown(bool shown);

    Ref<CanvasGroup> canvasGroup;
};

}  // namespace dentwell

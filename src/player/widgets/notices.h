#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace dentwell {

class Image;
class Text;

/// Base of the notices whose label grows and rises from this component's place.
class FloatingText : public Component {
public:
    void Describe(Fields& fields) override;
    /// A notice that is still showing starts over with the new text.
    void ShowText(std::string message);

protected:
    Ref<Text> label;
    float showDuration = 1.5f;  // seconds

private:
    void Awake() override { ResetText(); }
    void ResetText();
    /// Adds the fade to a sequence that holds the rise.
    virtual void AddFade(Tween sequence) = 0;

    float moveDistance = 10;  // in the units of the label's parent, so the same at every screen size
    Tween animation;
};

/// Fades as it rises.
class PopUpText : public FloatingText {
public:
    void Describe(Fields& fields) override;

private:
    void AddFade(Tween sequence) override;
};

/// Stays a while, then fades by half and goes.
class PopUpRichText : public FloatingText {
public:
    void Describe(Fields& fields) override;

private:
    void AddFade(Tween sequence) override;
};

class ScreenFade : public Component {
public:
    void Describe(Fields& fields) override;
    /// Each way takes half its duration.
    void FadeInOut(float inDuration, float outDuration, const Action& onFadeIn = {}, const Action& onFadeOut = {});

private:
    Ref<Image> fadeImage;
    Tween animation;
};

}  // namespace dentwell

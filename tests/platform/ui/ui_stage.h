#pragma once

#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "support/ui_driver.h"

namespace dentwell {

/// Notes what reaches its object, as "down up click ".
class PointerLog : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(const PointerEventData&) override { heard += "down "; }
    void OnPointerUp(const PointerEventData&) override { heard += "up "; }
    void OnPointerClick(const PointerEventData&) override { heard += "click "; }
    std::string Take() { return std::exchange(heard, {}); }

private:
    std::string heard;
};

/// A screen of 1280 x 720, on which a canvas unit is a pixel.
class UiStage : public testing::Test {
protected:
    static constexpr Vec2 kMiddle{640, 360};

    /// A canvas with these children, written as a YAML list.
    void Show(std::string_view children) {
        TestEngine::Spawn(fmt::format("name: Screen\nCanvas: {{}}\nchildren: {}", children));
        engine.Frames();
    }

    template <class T>
    static T& The(std::string_view name) {
        return *TestEngine::Find<T>(name);
    }
    static GameObject& Object(std::string_view name) { return *FindObject(name, Inactive::Include); }
    static PointerLog& Listen(std::string_view name) { return *Object(name).AddComponent<PointerLog>(); }
    static Vec2 MiddleOf(std::string_view name) { return The<RectTransform>(name).ScreenRect().Center(); }

    /// Left, bottom, width and height, in whole pixels.
    using Box = std::array<int, 4>;
    static Box BoxOf(std::string_view name) {
        const Rect rect = The<RectTransform>(name).ScreenRect();
        return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.size.x), RoundToInt(rect.size.y)};
    }

    TestEngine engine;
};

}  // namespace dentwell

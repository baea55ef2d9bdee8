#include "platform/device/application.h"
#include "platform/prelude.h"
#include "platform/render/camera.h"

namespace dentwell::Zelq {
namespace {

/// Corrects an orthographic camera's size once, on a screen of another shape than the one it was set up for.
class SmartAspectRatio : public Component {
public:
    struct Aspect {
        float x = 16;
        float y = 9;
        int type = 0;  // 0 keeps the height that is shown, 2 the width, and 1 goes half way

        void Describe(Fields& fields) {
            fields.Required("x", x);
            fields.Required("y", y);
            fields.Required("type", type);
        }
    };

    void Describe(Fields& fields) override {
        fields.Optional("defaultAspectX", defaultAspectX);
        fields.Optional("defaultAspectY", defaultAspectY);
        fields.Optional("aspects", aspects);
    }

private:
    void Awake() override {
        const Vec2 screen = Screen::Size();
        const bool landscape = screen.y < screen.x;
        const float designed = landscape ? defaultAspectX / defaultAspectY : defaultAspectY / defaultAspectX;
        const float ratio = landscape ? screen.x / screen.y : screen.y / screen.x;
        if (Approximately(ratio, designed)) return;
        if (const Ref<Camera> camera = GetComponent<Camera>()) {
            camera->orthographicSize = SizeForAspect(*camera, designed, TypeFor(ratio));
        } else {
            Log::Warning("{}: there is no camera to correct", Path());
        }
        Destroy(this);
    }

    /// That of the first row which is no wider than the screen, compared in hundredths.
    int TypeFor(float ratio) const {
        for (const Aspect& row : aspects) {
            if (FloorToInt(100 * row.x / row.y) <= RoundToInt(100 * ratio)) return row.type;
        }
        return 0;
    }

    static float SizeForAspect(const Camera& camera, float designed, int type) {
        return camera.orthographicSize * designed / Lerp(designed, camera.Aspect(), static_cast<float>(type) / 2);
    }

    float defaultAspectX = 16;
    float defaultAspectY = 9;
    std::vector<Aspect> aspects{{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};
};

const Registered<SmartAspectRatio> kTypes;

}  // namespace
}  // namespace dentwell::Zelq

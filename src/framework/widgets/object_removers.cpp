#include "framework/scenes/scene_loader_base.h"
#include "platform/prelude.h"

namespace dentwell::Zelq {
namespace {

/// Destroys its object some time after an event has called `OnStart`.
class DestroyWithDelay : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("seconds", seconds);
        fields.Operation("OnStart", this, &DestroyWithDelay::OnStart);
    }

private:
    void OnStart() { Destroy(gameObject(), seconds); }

    float seconds = 3;
};

/// Marks a retired template, so that a scene which still uses it is noticed.
class ObsoletedTemplateComponent : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("comment", comment); }

private:
    void Start() override {
        Log::Error("Game object {} on scene {} are obsoleted: {}", Name(), SceneLoaderBase::GetCurrentSceneName(),
                   comment);
        gameObject().SetActive(false);
    }

    std::string comment;
};

const Registered<DestroyWithDelay, ObsoletedTemplateComponent> kTypes;

}  // namespace
}  // namespace dentwell::Zelq

#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/text.h"
#include "save/save_manager.h"

// Kept for older scenes, which bind them; no code calls them.
namespace dentwell {

namespace {

/// Pays for a video straight into the save, past the money display.
class MoneyAdd : public Component {
public:
    void Describe(Fields& fields) override { fields.Operation("VideoAdMoney", this, &MoneyAdd::VideoAdMoney); }

private:
    static constexpr int kVideoReward = 5000;

    void VideoAdMoney(const std::string& placement) {
        if (placement != "coin") return;
        SaveManager::instance()->money += kVideoReward;
        SaveManager::instance()->Save();
    }
};

/// Shows the money on its own object's label.
class MoneyCounter : public Component {
    void Awake() override { label = GetComponent<Text>(); }
    void FixedUpdate() override { label->SetText(fmt::format("{} promo", SaveManager::instance()->money)); }

    Ref<Text> label;
};

/// Only holds its reference.
class MeshSize : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("meshFilter", meshFilter); }

private:
    Ref<MeshRenderer> meshFilter;
};

const Registered<MoneyAdd, MoneyCounter, MeshSize> kTypes;

}  // namespace
}  // namespace dentwell

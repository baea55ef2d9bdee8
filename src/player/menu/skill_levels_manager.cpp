/*
 * Shows how far a mode's list of levels has come towards its reward car, as a label and as a cover
 * over the car's picture that shrinks by one level's share at a time. The overrides are the entry
 * points for the `LevelList` base: one sets label and cover at once, one animates the gain of a
 * level, and one reacts to a completed list. Modes for which `IsRewardAvailable` is true have no
 * cover, and skip both the animation and the automatic panel.
 */
#include <algorithm>

#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/layout/canvas_constructor.h"
#include "platform/prelude.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/menu/level_list.h"
#include "player/progression/fill_image_visual_effect.h"
#include "player/progression/reward_panels.h"

namespace dentwell {
namespace {

constexpr float kSparkleSeconds = 0.5f;  // after the cover has stopped

/// A list of levels that also shows the way to its mode's reward car.
class SkillLevelsManager : public LevelList {
public:
    SkillLevelsManager() : LevelList(SkillLevelType::None) {}

    void Describe(Fields& fields) override {
        LevelList::Describe(fields);
        fields.Required("levelType", levelType);
        fields.Required("rewardProgressText", rewardProgressText);
        fields.Required("carBlockImage", carBlockImage);
        fields.Required("fillImageEffect", fillImageEffect);
        fields.Required("carRewardPanel", carRewardPanel);
    }

    static void AddGUILineToHiddenMenu(RectTransform& parent) {
        using Zelq::CanvasConstructor;
        // The switch starts from the current flag and writes back through the same reference.
        CanvasConstructor::AddToggle(CanvasConstructor::AddHorizontal(parent), "Unlock Skill Test Levels",
                                     unlockLevelsForTest(),
                                     [](CanvasConstructor::ChangeToggle&, bool on) { unlockLevelsForTest() = on; });
    }

    void UdpateRewardProgress(int completedLevels) {
        completedLevels = std::max(completedLevels, 0);
        ShowCount(completedLevels);
        // The fill is the share still to do: 3 of 12 levels give 1 - 0.25 = 0.75. The cast keeps
        // the division from dropping the fraction.
        carBlockImage->SetFillAmount(IsRewardAvailable() ? 0 : 1 - static_cast<float>(completedLevels) / LevelCount());
    }

    void ShowCarRewardPanel() { carRewardPanel->Show(levelType); }

private:
    bool IsRewardAvailable() const {
        using enum SkillLevelType;
        return levelType == SkillTest || levelType == WipeOut || levelType == DeadEndRun;
    }

    void ShowCount(int completed) { rewardProgressText->SetText(fmt::format("{} / {}", completed, LevelCount())); }

    void ShowRewardProgress(int completedLevels) override { UdpateRewardProgress(completedLevels); }

    // The label changes after the cover has finished, so the new count appears as the result of
    // the animation.
    Routine AnimateRewardProgress(int completedLevels) override {
        if (!IsRewardAvailable()) co_await UncoverOneLevel();
        ShowCount(completedLevels);
    }

    void AllLevelsCompleted() override {
        if (!IsRewardAvailable()) ShowCarRewardPanel();
    }

    Routine UncoverOneLevel() {
        // The steps together take away one level's share, 1 / LevelCount(). With 10 levels, a time
        // of 1 and a step of 0.1, each step removes 0.01, and ten of them 0.1.
        const float delta = progressAnimationStep / (LevelCount() * progressAnimationTime);
        fillImageEffect->Move(carBlockImage->FillAmount());
        for (float time = progressAnimationTime; time > 0; time -= progressAnimationStep) {
            carBlockImage->SetFillAmount(carBlockImage->FillAmount() - delta);
            fillImageEffect->Move(carBlockImage->FillAmount());
            co_await Seconds(progressAnimationStep);
        }
        co_await Seconds(kSparkleSeconds);
        fillImageEffect->Stop();
    }

    Ref<Text> rewardProgressText;
    Ref<Image> carBlockImage;
    Ref<FillImageVisualEffect> fillImageEffect;
    Ref<CarRewardPanel> carRewardPanel;
};

const Registered<SkillLevelsManager> kTypes;
const Zelq::HiddenMenuExtensionAttribute kUnlockSwitch{Zelq::HiddenMenuExtension::GUILine,
                                                       "SkillLevelsManager.AddGUILineToHiddenMenu",
                                                       &SkillLevelsManager::AddGUILineToHiddenMenu};

}  // namespace
}  // namespace dentwell

/*
 * Presents the outcome of a timed run in two blocks, a numbered list of times and a reward with
 * its bonus and total. The list has a fixed set of text rows that is rewritten as a whole each
 * time. The reward block changes its total only through SetTotal, so the number shown and the
 * number that TotalReward returns stay equal. Hiding a block also clears the list or drops the
 * bonus.
 */
#include "modes/race/skill_test/result_blocks.h"

#include "platform/core/text.h"
#include "platform/prelude.h"
#include "platform/ui/text.h"
#include "player/widgets/panels.h"

namespace dentwell {

const Registered<LevelRecordsPanel, SkillLevelRewardPanel> kTypes;

void LevelRecordsPanel::Describe(Fields& fields) {
    fields.Required("movePanel", movePanel);
    fields.Required("newRecordText", newRecordText);
    fields.Required("recordTexts", recordTexts);
}

void LevelRecordsPanel::FillRecordsTexts(std::span<const float> times) {
    // The rows set the count, not the times: with five rows and two times, rows 3 to 5 read --:--
    // and a sixth time would be left out.
    for (std::size_t row = 0; row < recordTexts.size(); ++row) {
        const std::string time = row < times.size() ? MinutesAndSeconds(times[row], true) : "--:--";
        recordTexts[row]->SetText(fmt::format("{}. {}", row + 1, time));
    }
}

void LevelRecordsPanel::UpdateRecordsText(std::span<const float> times, int insertIndex, const Action& onComplete) {
    constexpr float kGrowSeconds = 1;
    FillRecordsTexts(times);
    if (insertIndex < 0 || insertIndex >= std::ssize(recordTexts)) return onComplete();
    Log::Info("Insert Index: {} Record Texts Count: {}", insertIndex, recordTexts.size());
    Vec3 place = newRecordText->Position();
    // Only the height comes from the row, so the marker keeps its own column and depth.
    place.y = recordTexts[insertIndex]->transform().Position().y;
    newRecordText->SetPosition(place);
    TweenScale(*newRecordText, 1, kGrowSeconds).SetEase(Ease::OutBack).OnComplete(onComplete);
}

void LevelRecordsPanel::Show() { movePanel->Show(); }

void LevelRecordsPanel::Hide() {
    FillRecordsTexts({});
    movePanel->Hide();
}

void SkillLevelRewardPanel::Describe(Fields& fields) {
    fields.Required("movePanel", movePanel);
    fields.Required("LevelRewardText", levelRewardText);
    fields.Required("newRecordRewardText", newRecordRewardText);
    fields.Required("TotalRewardText", totalRewardText);
    fields.Optional("amount", amount);
    fields.Optional("additionalAmount", additionalAmount);
}

void SkillLevelRewardPanel::Awake() {
    levelRewardText->SetText(fmt::format("+{}", amount));
    DropBonus();
}

void SkillLevelRewardPanel::ShowAdditionalReward() {
    newRecordRewardText->SetText(fmt::format("+{}", additionalAmount));
    // With the default amounts this lifts the total from 50 to 100; DropBonus sets it back to 50
    // instead of subtracting.
    SetTotal(totalReward + additionalAmount);
}

void SkillLevelRewardPanel::Show() { movePanel->Show(); }

void SkillLevelRewardPanel::Hide() {
    DropBonus();
    movePanel->Hide();
}

void SkillLevelRewardPanel::DropBonus() {
    newRecordRewardText->SetText("-");
    SetTotal(amount);
}

void SkillLevelRewardPanel::SetTotal(int total) {
    totalReward = total;
    totalRewardText->SetText(std::to_string(total));
}

}  // namespace dentwell

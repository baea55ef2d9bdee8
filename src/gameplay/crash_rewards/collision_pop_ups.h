#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/core/object_pool.h"
#include "platform/scene/instantiate.h"
#include "platform/tween/tween.h"

namespace dentwell {

class CarCollisionHandler;
class RectTransform;
class Text;

/// One step of the table of hits.
struct PopUpSettings {
    std::string message;
    float relativeVelocityThreshold = 0;  // m/s, from which this row applies
    Color textColor{0, 0, 0, 0};          // the word's; a clear one keeps the template's
    int rewardAmount = 0;

    void Describe(Fields& fields);
};

/// The rows by rising threshold. A table must have one at least.
struct CollisionPopUpConfig : Resource {
    std::vector<PopUpSettings> popUpSettings;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
};

/// A word that grows onto the screen and goes back to its pool a moment later.
class PopUpMessage : public Component {
public:
    Event<PopUpMessage&> OnShowCompete;

    void Describe(Fields& fields) override;
    void ShowMessage(const std::string& message, Vec2 anchoredPosition);
    void HideMessage();
    void SetTextColor(Color color);

private:
    Routine ShowRoutine();

    Ref<Text> messageText;
    float appearingDuration = 0.25f;  // seconds
    float showDuration = 0.5f;        // seconds of game time
    Tween scaleAnimation;
    RoutineHandle showRoutine;
    std::optional<Color> templateColor;
};

/// Flashes the row of the table that an enemy hit reaches, at one of a few places on the screen.
class CollisionPopUpsManager : public Component {
public:
    static constexpr std::size_t kPoolCapacity = 5;
    static constexpr std::size_t kPoolMaxKept = 20;

    /// With the row shown.
    Event<const PopUpSettings&> OnCollisionProcessed;

    void Describe(Fields& fields) override;
    void ShowEnemyCollisionPopUp(float relativeVelocity);
    /// The last row whose threshold the speed reaches, walking in order; the first when none does.
    const PopUpSettings& GetConfig(float relativeVelocity) const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Ref<PopUpMessage> CreatePopUp();
    void ReturnToPool(PopUpMessage& popUp);

    Template popUpMessagePrefab;
    Ref<CarCollisionHandler> carCollisionHandler;
    Ref<RectTransform> popUpContainer;
    Asset<CollisionPopUpConfig> popUpsConfig;
    std::vector<Ref<RectTransform>> popUpShowPositions;
    ObjectPool<Ref<PopUpMessage>> pool;
};

}  // namespace dentwell

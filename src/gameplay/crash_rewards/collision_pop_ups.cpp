/*
 * Shows a short word for each enemy hit and reports which table row it earned. The manager takes a
 * pop-up from its pool, picks the row by speed and a place at random, and raises
 * OnCollisionProcessed once the word is up. The pop-up times itself and raises OnShowCompete,
 * which sends it back to the pool.
 */
#include "gameplay/crash_rewards/collision_pop_ups.h"

#include "framework/utils/utils.h"
#include "gameplay/crash_rewards/car_collision_handler.h"
#include "platform/prelude.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace dentwell {
namespace {

const Registered<CollisionPopUpConfig> kConfig;
const Registered<PopUpMessage> kMessage;
const Registered<CollisionPopUpsManager> kManager;

}  // namespace

void PopUpSettings::Describe(Fields& fields) {
    fields.Required("message", message);
    fields.Required("relativeVelocityThreshold", relativeVelocityThreshold);
    fields.Optional("textColor", textColor);
    fields.Required("rewardAmount", rewardAmount);
}

void CollisionPopUpConfig::Describe(Fields& fields) { fields.Required("popUpSettings", popUpSettings); }

void CollisionPopUpConfig::OnLoaded() {
    // GetConfig starts from the first row without checking, so an empty table is refused at
    // loading.
    if (popUpSettings.empty()) throw Error("A table of hits needs one row at least");
}

void PopUpMessage::Describe(Fields& fields) {
    fields.Required("messageText", messageText);
    fields.Optional("appearingDuration", appearingDuration);
    fields.Optional("showDuration", showDuration);
}

void PopUpMessage::ShowMessage(const std::string& message, Vec2 anchoredPosition) {
    RectTransform::Of(*messageText).SetAnchoredPosition(anchoredPosition);
    messageText->SetText(message);
    // A pop-up taken again from the pool is already at full size, so only its first showing grows.
    scaleAnimation.Kill();
    scaleAnimation = TweenScale(messageText->transform(), 1, appearingDuration).SetEase(Ease::OutBack);
    // A leftover timer would end the new showing early and return the pop-up too soon.
    showRoutine.Stop();
    showRoutine = StartRoutine(ShowRoutine());
}

// Scale zero hides the word without switching the object off, and the next ShowMessage grows it
// from there.
void PopUpMessage::HideMessage() { messageText->transform().SetLocalScale(Vec3(0)); }

void PopUpMessage::SetTextColor(Color color) {
    // The template's colour must be saved before the first change. A reused pop-up that was red
    // for one row can then get its own colour back when the next row's colour is clear.
    if (!templateColor) templateColor = messageText->GetColor();
    messageText->SetColor(color.a > 0 ? color : *templateColor);
}

Routine PopUpMessage::ShowRoutine() {
    // The time runs from the start of the growth: with the defaults, the word grows for 0.25 of
    // its 0.5 seconds.
    co_await Seconds(showDuration);
    OnShowCompete.Raise(*this);
}

void CollisionPopUpsManager::Describe(Fields& fields) {
    fields.Required("popUpMessagePrefab", popUpMessagePrefab);
    fields.Required("carCollisionHandler", carCollisionHandler);
    fields.Required("popUpContainer", popUpContainer);
    fields.Required("popUpsConfig", popUpsConfig);
    fields.Required("popUpShowPositions", popUpShowPositions);
}

void CollisionPopUpsManager::Awake() {
    // Taking switches a pop-up on before ShowMessage starts its routine, which an inactive object
    // could not run.
    pool = ObjectPool<Ref<PopUpMessage>>({
        .create = [this] { return CreatePopUp(); },
        .onTake = [](Ref<PopUpMessage>& popUp) { popUp->gameObject().SetActive(true); },
        .onReturn = [](Ref<PopUpMessage>& popUp) { popUp->gameObject().SetActive(false); },
        .onDestroy =
            [this](Ref<PopUpMessage>& popUp) {
                popUp->OnShowCompete.Remove(this, &CollisionPopUpsManager::ReturnToPool);
                Destroy(popUp->gameObject());
            },
        .startCapacity = kPoolCapacity,
        .maxKept = kPoolMaxKept,
    });
}

void CollisionPopUpsManager::OnEnable() {
    carCollisionHandler->OnCollisionWithEnemy.Add(this, &CollisionPopUpsManager::ShowEnemyCollisionPopUp);
}

void CollisionPopUpsManager::OnDisable() {
    if (carCollisionHandler) {
        carCollisionHandler->OnCollisionWithEnemy.Remove(this, &CollisionPopUpsManager::ShowEnemyCollisionPopUp);
    }
}

Ref<PopUpMessage> CollisionPopUpsManager::CreatePopUp() {
    const Ref<GameObject> object = Instantiate(popUpMessagePrefab, popUpContainer->transform());
    // A new pop-up waits switched off, like a returned one, until the pool hands it out.
    object->SetActive(false);
    const auto popUp = object->GetComponent<PopUpMessage>();
    if (!popUp) throw Error("The pop-up template has no PopUpMessage");
    // Subscribed once for the pop-up's whole life, not at each showing, so one finished showing
    // makes one return. The pool's destroy step undoes it.
    popUp->OnShowCompete.Add(this, &CollisionPopUpsManager::ReturnToPool);
    return popUp;
}

void CollisionPopUpsManager::ReturnToPool(PopUpMessage& popUp) { pool.Return(&popUp); }

const PopUpSettings& CollisionPopUpsManager::GetConfig(float relativeVelocity) const {
    const std::vector<PopUpSettings>& rows = popUpsConfig->popUpSettings;
    const PopUpSettings* chosen = &rows.front();
    for (const PopUpSettings& row : rows) {
        // Stopping at the first threshold above the speed relies on rising order. With thresholds
        // 10, 15 and 25, a speed of 18 passes 10 and 15, stops at 25 and gives the row for 15.
        if (row.relativeVelocityThreshold > relativeVelocity) break;
        chosen = &row;
    }
    return *chosen;
}

void CollisionPopUpsManager::ShowEnemyCollisionPopUp(float relativeVelocity) {
    const Ref<PopUpMessage> popUp = pool.Take();
    const PopUpSettings& row = GetConfig(relativeVelocity);
    const Ref<RectTransform> place = Zelq::Utils::GetRandomElement(popUpShowPositions);
    popUp->SetTextColor(row.textColor);
    popUp->ShowMessage(row.message, place->AnchoredPosition());
    // Comes last, so listeners hear of the hit with its word already showing. The row belongs to
    // the table and is passed by reference.
    OnCollisionProcessed.Raise(row);
}

}  // namespace dentwell

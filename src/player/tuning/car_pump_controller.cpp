/*
 * Sells tuning steps for the current car and shows them on two sets of bars. A click on a buy
 * button either takes the money and raises OnBought, or offers the price in return for a video.
 * The controller answers OnBought by advancing the car's record, saving it and redrawing buttons
 * and bars. The store of records decides whether the feature exists at all: without it the
 * controller switches its object off in Start. A record is looked up again for each event and not
 * kept, because a reset rebuilds the list it lives in.
 */
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "player/garage/car_button.h"
#include "player/garage/car_selection.h"
#include "player/hud/money_display.h"
#include "player/tuning/car_pump_data_saver.h"
#include "player/tuning/car_stat_view.h"
#include "player/widgets/click_listener.h"
#include "player/widgets/panels.h"
#include "player/widgets/yes_no_panel.h"
#include "save/save_manager.h"
#include "services/ads/ads_manager.h"

namespace dentwell {
namespace {

/// Sells one step of a stat. To a player who is short of money it offers the price for a video.
class CarPumpButton : public ClickListener {
public:
    /// The step has been paid for.
    Event<CarPumpType> OnBought;

    void Describe(Fields& fields) override {
        ClickListener::Describe(fields);
        fields.Required("carPumpType", carPumpType);
        fields.Required("priceText", priceText);
        fields.Optional("price", price);
    }

    // Has to run before the first click, since both outcomes of OnClick use what is handed over
    // here.
    void Init(Ref<MoneyDisplay> money, Ref<YesNoPanel> question) {
        moneyDisplay = money;
        yesNoPanel = question;
        priceText->SetText(fmt::format("{} $", price));
    }

    /// It sells nothing without a record, or past the last step.
    void OfferFor(const CarPumpSettings* car) {
        // A null car fails the first test, so CanPump is not called on it.
        GetComponent<Button>()->SetInteractable(car && car->CanPump(carPumpType));
    }

private:
    void OnClick() override {
        // Having exactly the price is enough: with a price of 100, 100 buys the step and 99 leads
        // to the video.
        if (SaveManager::instance()->money < price) return OfferVideo();
        moneyDisplay->DecreaseMoney(price);
        // The button never touches the record itself. The step is added by whoever listens, after
        // the money has gone.
        OnBought.Raise(carPumpType);
    }

    // One panel serves all the buttons, so the earlier asker may be another button. Clearing the
    // whole event, and not just this button's entry, keeps one yes from starting several videos.
    void OfferVideo() {
        // A question that was dismissed by its backdrop has left its asker listening.
        yesNoPanel->OnYesButtonClick.Clear();
        yesNoPanel->OnYesButtonClick.Add(this, &CarPumpButton::ShowVideo);
        yesNoPanel->Show(false);
    }

    void ShowVideo() {
        // The reward is the price in money, not the step, so the player still has to click again
        // to buy. With 40 in hand and a price of 100 the video brings 140, and the purchase then
        // leaves 40.
        AdsManager::ShowRewardedAd({this, [this] { moneyDisplay->AddMoney(price); }});
    }

    CarPumpType carPumpType = CarPumpType::None;
    Ref<Text> priceText;
    int price = 100;
    Ref<MoneyDisplay> moneyDisplay;
    Ref<YesNoPanel> yesNoPanel;
};

/// The sliding workshop, and both sets of bars: its own and those beside the car.
class CarPumpPanel : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("pumpPanel", pumpPanel);
        fields.Required("openButton", openButton);
        fields.Required("closeButton", closeButton);
        fields.Required("fadeClickHandler", fadeClickHandler);
        fields.Required("statsInPanel", statsInPanel);
        fields.Required("statsInPreview", statsInPreview);
    }

    std::array<Ref<CarPumpDisplay>, 2> Displays() const { return {statsInPanel, statsInPreview}; }

private:
    void Awake() override {
        openButton->onClick.Add(this, &CarPumpPanel::Open);
        closeButton->onClick.Add(this, &CarPumpPanel::Close);
        fadeClickHandler->OnClick.Add(this, &CarPumpPanel::Close);
    }

    void Open() {
        fadeClickHandler->gameObject().SetActive(true);
        // The fade is shown at once but takes clicks only from the callback on.
        pumpPanel->Show({this, [this] { fadeClickHandler->SetInteractable(true); }});
    }

    void Close() {
        // Turned off here so that the next Open starts with a fade that does not yet react.
        fadeClickHandler->SetInteractable(false);
        fadeClickHandler->gameObject().SetActive(false);
        pumpPanel->Hide();
    }

    Ref<MovePanel> pumpPanel;
    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<FadeClickHandler> fadeClickHandler;
    Ref<CarPumpDisplay> statsInPanel;
    Ref<CarPumpDisplay> statsInPreview;
};

/// Tunes the garage's selected car. While tuning is switched off it hides its object.
class CarPumpController : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("pumpButtons", pumpButtons);
        fields.Required("carSelection", carSelection);
        fields.Required("yesNoPanel", yesNoPanel);
        fields.Required("moneyDisplay", moneyDisplay);
        fields.Required("pumpPanel", pumpPanel);
        fields.Required("resetPumpButton", resetPumpButton);
    }

private:
    void Start() override {
        if (!CarPumpDataSaver::Instance()) return gameObject().SetActive(false);
        // The buttons get their money display and question panel only when there is a store.
        for (const Ref<CarPumpButton>& button : pumpButtons) button->Init(moneyDisplay, yesNoPanel);
    }

    void OnEnable() override {
        // These subscriptions are paired with the removals in OnDisable. Without that pairing,
        // switching the object off and on would register Pump twice, and one payment would add two
        // steps.
        carSelection->OnCarSelected.Add(this, &CarPumpController::ShowCurrentCar);
        resetPumpButton->onClick.Add(this, &CarPumpController::Reset);
        for (const Ref<CarPumpButton>& button : pumpButtons) button->OnBought.Add(this, &CarPumpController::Pump);
        // Catches up with a car that was selected while this object was disabled.
        ShowCurrentCar();
    }

    void OnDisable() override {
        // The other objects may already be gone when this one is disabled, hence the test of each
        // reference.
        if (carSelection) carSelection->OnCarSelected.RemoveAll(this);
        if (resetPumpButton) resetPumpButton->onClick.RemoveAll(this);
        for (const Ref<CarPumpButton>& button : pumpButtons) {
            if (button) button->OnBought.RemoveAll(this);
        }
    }

    // Null without a store, and also for a current car that the store has no record of. The
    // pointer leads into the store's own list, so changes made through it are what Save writes.
    static CarPumpSettings* CurrentCar() {
        CarPumpDataSaver* store = CarPumpDataSaver::Instance();
        return store ? store->GetSettings(SaveManager::instance()->uniqIDCurrentCar) : nullptr;
    }

    void ShowCurrentCar() {
        const CarPumpSettings* car = CurrentCar();
        // Comes before the null test so that a car without a record still turns the buttons off.
        // The bars then keep what they last showed.
        for (const Ref<CarPumpButton>& button : pumpButtons) button->OfferFor(car);
        if (!car) return;
        for (const auto& display : pumpPanel->Displays()) display->Show(*car, CarPumpDataSaver::Instance()->Top());
    }

    void Pump(CarPumpType type) {
        CarPumpSettings* car = CurrentCar();
        if (!car) return;
        car->Pump(type);
        // Can be dereferenced untested: a car was found, so the store exists.
        const CarPumpDataSaver& store = *CarPumpDataSaver::Instance();
        store.Save();
        // The purchase may have been the last step of its stat, after which that button must stop
        // selling.
        for (const Ref<CarPumpButton>& button : pumpButtons) button->OfferFor(car);
        // Unlike Show, this redraws only the bars of the bought stat, and lets them grow.
        for (const auto& display : pumpPanel->Displays()) display->Pump(type, *car, store.Top());
    }

    void Reset() {
        CarPumpDataSaver::Instance()->TestResetCarSettings();
        // Must follow the reset, which replaces the records, so that the car is looked up in the
        // new list.
        ShowCurrentCar();
    }

    std::vector<Ref<CarPumpButton>> pumpButtons;
    Ref<CarSelection> carSelection;
    Ref<YesNoPanel> yesNoPanel;
    Ref<MoneyDisplay> moneyDisplay;
    Ref<CarPumpPanel> pumpPanel;
    Ref<Button> resetPumpButton;
};

const Registered<CarPumpButton, CarPumpPanel, CarPumpController> kTypes;

}  // namespace
}  // namespace dentwell

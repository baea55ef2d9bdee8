// A player who does anything at all, in an order that only the seed decides.
#include "framework/utils/weighted_random.h"
#include "gameplay/level/demonstration_route.h"
#include "health_watch.h"
#include "platform/device/application.h"
#include "platform/input/input_feed.h"
#include "platform/outside/covering_view.h"
#include "platform/outside/local_ads.h"
#include "platform/prelude.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_probe.h"
#include "player.h"
#include "vehicle/rig/game_controller.h"

namespace dentwell::playtest {
namespace {

constexpr int kAimAttempts = 12;
// Weights of controls, where one that has been tapped once has 1.
constexpr float kCuriosity = 3;
// This weight never wears off: 2 lies below an untried control's 3, but above the 0.5 of one
// tapped four times.
constexpr float kUrgeToPlay = 2;
constexpr int kTapsToTire = 100;
// An entry listed twice is twice as likely: here `Throttle` comes up half of the time.
constexpr std::array kSteering{"SteerLeft", "SteerRight", "Throttle", "Throttle"};
constexpr std::array kPedals{"Throttle", "Boost", "Boost", "HandBrake", "Brake", "PitchForward", "PitchBack"};
constexpr std::array<glm::ivec2, 6> kScreens{
    {{1280, 720}, {1920, 1080}, {2560, 1080}, {1024, 768}, {640, 360}, {720, 1280}}};
constexpr std::array kTexts{"0", "-1", "99999999999999999999", "1e9", "nan", "{0} %s <b>", "Жук"};

// Plays by choosing weighted acts at random until its time is up. Its clock is its own count of
// frames, so an act must pass time through `Frame` or `Run`, or add its frames afterwards as
// `FollowRoute` does.
class Monkey {
public:
    // The frame count makes a second monkey in the same run differ from the first, while the same
    // seed at the same frame starts the same sequence.
    explicit Monkey(Player& game) : player(game), random(Engine::Options().seed + Time::FrameCount()) {}

    // Time is checked only between acts, so the last act may run past `seconds`.
    Node Play(float seconds) {
        while (Seconds() < seconds) Act();
        std::vector<Node> visited(scenes.begin(), scenes.end());
        return Node::Map(
            {{"scenes", Node::List(std::move(visited))}, {"controls", taps.size()}, {"ads", ads}, {"quits", quits}});
    }

private:
    // Weights count relative to their column's sum. `TapControl` has 60 of 90 in menus, two
    // thirds, but 14 of 78 in levels, under a fifth.
    struct Habit {
        void (Monkey::*act)();
        float weightInMenus;
        float weightInLevels;
    };

    void Act() {
        static constexpr Habit kHabits[] = {
            {&Monkey::TapControl, 60, 14}, {&Monkey::TapAnywhere, 6, 4}, {&Monkey::Swipe, 6, 3},
            {&Monkey::PressAnyKey, 5, 14}, {&Monkey::PressEscape, 3, 5}, {&Monkey::Drive, 0, 20},
            {&Monkey::Type, 1, 0},         {&Monkey::Minimise, 2, 3},    {&Monkey::Resize, 2, 2},
            {&Monkey::ChangeAdLuck, 2, 2}, {&Monkey::Idle, 3, 3},        {&Monkey::FollowRoute, 0, 8}};
        const bool covered = static_cast<bool>(FindObjectOfType<CoveringView>());
        // Only the first act that finds the cover goes to `MeetAd`. While the cover stays, later
        // acts choose by the menu weights, and its going resets the flag for the next one.
        if (covered && !std::exchange(wasCovered, true)) return MeetAd();
        wasCovered = covered;
        // A paused level has a time scale of 0 and so counts as a menu, which keeps the driving
        // habits for when the game moves.
        const bool inLevel = !covered && Time::Scale() > 0 && FindObjectOfType<Vorn::GameController>();
        const auto weight = [&](const Habit& habit) { return inLevel ? habit.weightInLevels : habit.weightInMenus; };
        (this->*Pick<Habit>(kHabits, weight).act)();
        // Half of the acts follow at once, to fall into the middle of an animation or a transition.
        Run(random.Chance(0.5f) ? 0 : random.Range(0.1f, 0.8f));
    }

    /// Prefers the controls that it has tapped least, which takes it into every corner.
    void TapControl() {
        std::vector<UiProbe::Entry> controls = UiProbe::Visible();
        std::erase_if(controls, [](const UiProbe::Entry& entry) { return !entry.tappable; });
        if (controls.empty()) return Run(0.2f);
        const auto novelty = [&](const UiProbe::Entry& entry) {
            if (entry.object->Name() == "Play") return kUrgeToPlay;
            // `find` adds no entry, so controls that were merely seen do not swell the number of
            // controls in the report.
            const auto tapped = taps.find(entry.object->Path());
            return tapped == taps.end() ? kCuriosity : 1 / std::sqrt(static_cast<float>(tapped->second));
        };
        const UiProbe::Entry& control = Pick<UiProbe::Entry>(controls, novelty);
        Vec2 point = PointIn(control.rect);
        // Something else may cover part of the control, so it aims again until a press would reach
        // it. After twelve failed checks it taps the last point anyway.
        for (int i = 0; i < kAimAttempts && EventSystem::PressTarget(EventSystem::Raycast(point)) != control.object;
             ++i)
            point = PointIn(control.rect);
        // Noted before the tap, because the tap runs frames: the control may be gone afterwards,
        // and a quit during them must be charged to this path.
        lastTapped = control.object->Path();
        ++taps[lastTapped];
        Say("taps {}", lastTapped);
        for (int times = random.Chance(0.15f) ? 2 : 1; times > 0; --times) UiProbe::TapAt(point, frame);
    }

    void TapAnywhere() {
        const Vec2 point = PointOnScreen();
        Say("taps at {:.0f} {:.0f}", point.x, point.y);
        UiProbe::TapAt(point, frame);
    }

    void Swipe() {
        const Vec2 from = PointOnScreen(), to = PointOnScreen();
        Say("swipes from {:.0f} {:.0f}", from.x, from.y);
        if (random.Chance(0.3f)) InputFeed::Wheel(random.InsideUnitCircle() * 5.0f);
        UiProbe::Drag(from, to, random.Range(0.05f, 0.6f), frame);
    }

    void Press(KeyCode key) {
        Say("presses {}", EnumName(key));
        InputFeed::Key(key, true);
        // The key is held for a while, and the frame after the release lets the game see it go up
        // before the next act.
        Run(random.Range(0.02f, 0.2f));
        InputFeed::Key(key, false);
        Frame();
    }

    // The upper end of a whole-number range is excluded, as the indexing in `Any` relies on, and
    // starting at 1 leaves out the key code 0.
    void PressAnyKey() { Press(static_cast<KeyCode>(random.Range(1, kKeyCount))); }
    void PressEscape() { Press(KeyCode::Escape); }

    /// The keys stay down through whatever it does next.
    void Drive() {
        InputFeed::ReleaseAll();
        const std::array held{"Throttle", Any(kSteering), Any(kPedals)};
        Say("holds {}, {} and {}", held[0], held[1], held[2]);
        for (const char* button : held) InputFeed::Button(button, true);
        Run(random.Range(0.3f, 1.5f));
        // Letting go of both sides covers whichever was picked. The throttle and the pedal stay
        // down until a later `ReleaseAll`.
        for (const char* button : {"SteerLeft", "SteerRight"}) InputFeed::Button(button, false);
        Run(random.Range(0.5f, 3.0f));
    }

    /// Chance alone would never take it to a finish, and to the screens behind one.
    void FollowRoute() {
        if (!FindObjectOfType<DemonstrationRoute>()) return;
        Say("follows the route");
        InputFeed::ReleaseAll();
        // The `drive` step runs the player's frames without going through `Frame`, so they are
        // added from the game's clock below. Without that, `Seconds` would lag and the play would
        // last longer than asked.
        const auto before = Time::FrameCount();
        // Failing to follow the route is an ordinary outcome here, and must not end the whole
        // play.
        try {
            Perform(player, Arguments(fmt::format("drive {}", random.Range(5, 90))));
        } catch (const Error& lost) {
            Say("gives up: {}", lost.what());
        }
        InputFeed::ReleaseAll();
        frames += static_cast<int>(Time::FrameCount() - before);
    }

    void Type() {
        const char* text = Any(kTexts);
        Say("types {}", text);
        InputFeed::Type(text);
        Press(KeyCode::Return);
    }

    void Minimise() {
        Say("minimises the window");
        // Focus goes before the pause and returns after it. The stay may be 0 seconds, in which
        // case no frame runs in between.
        InputFeed::ReleaseAll();
        Application::SetFocused(false);
        Application::SetPaused(true);
        Run(random.Range(0.0f, 2.0f));
        Application::SetPaused(false);
        Application::SetFocused(true);
    }

    /// Passes through any size at all, as a window that is dragged does.
    void Resize() {
        // The passing size has sides of 1 to 399 and lasts 0.1 s; the final one comes from the
        // list and stays.
        const glm::ivec2 passing(random.Range(1, 400), random.Range(1, 400)), size = Any(kScreens);
        Say("resizes to {}x{} and {}x{}", passing.x, passing.y, size.x, size.y);
        Screen::SetSize(passing);
        Run(0.1f);
        Screen::SetSize(size);
    }

    void ChangeAdLuck() {
        // A reference, so the luck holds for later ads until it is changed again. Ads work in
        // about 64% of draws (0.85 times 0.75).
        LocalAdSettings& service = LocalAds();
        service.fill = random.Chance(0.85f);
        service.failToShow = random.Chance(0.25f);
        Say("finds ads {}", !service.fill ? "out of stock" : service.failToShow ? "broken" : "working");
    }

    /// Otherwise the taps that follow close it early.
    void MeetAd() {
        ++ads;
        // Returning at once leaves the cover up, and the next act then picks a habit. The other
        // half waits one second longer than a rewarded ad lasts.
        if (random.Chance(0.5f)) return;
        Say("watches the ad");
        Run(LocalAds().rewardedSeconds + 1);
    }

    void Idle() { Run(random.Range(1.0f, 4.0f)); }

    void Frame() {
        // Checked before each frame, so a game that has quit is restarted instead of run on. The
        // control tapped last is made dull: from one tap to 101, its weight falls from 1 to about
        // 0.1.
        if (Application::IsQuitting()) {
            ++quits;
            taps[lastTapped] += kTapsToTire;  // long runs find more than many short ones
            player.Restart();
        }
        player.Frame();
        ++frames;
        health.Frame();
        const std::string& scene = SceneManager::ActiveScene().Name();
        if (SceneManager::CanLoad(scene)) scenes.insert(scene);
    }

    void Run(float seconds) {
        // The end is fixed at the start. 0 seconds runs no frame, and any time above 0 runs at
        // least one.
        for (const float end = Seconds() + seconds; Seconds() < end;) Frame();
    }

    float Seconds() const { return static_cast<float>(frames) * Player::kFrame; }
    Vec2 PointIn(const Rect& rect) { return rect.min + rect.size * Vec2{random.Value(), random.Value()}; }
    Vec2 PointOnScreen() { return PointIn({{}, Screen::Size()}); }

    template <class T, std::size_t N>
    T Any(const std::array<T, N>& items) {
        return items[random.Range(0, static_cast<int>(N))];
    }

    // The result refers into `items`, so the caller's container must outlive it. Weights need not
    // add up to 1, since the lookups are calculated from the whole list.
    template <class T>
    const T& Pick(std::span<const T> items, const auto& weight) {
        using namespace Zelq::WeightedRandom;
        std::vector<float> weights;
        for (const T& item : items) weights.push_back(weight(item));
        return items[BinarySearch(random.Value(), CalcLookups(weights))];
    }

    /// The log then shows what led up to a fault.
    template <class... Args>
    void Say(fmt::format_string<Args...> format, Args&&... args) const {
        Log::Info("The monkey, at {:.1f} s in {}, {}", Seconds(), SceneManager::ActiveScene().Name(),
                  fmt::format(format, std::forward<Args>(args)...));
    }

    Player& player;
    RandomStream random;
    HealthWatch health;
    // Handed to the probe so that frames during taps and drags are counted and watched too. It
    // holds `this`, so the monkey must stay where it was built.
    const UiProbe::RunFrame frame = [this] { Frame(); };
    int frames = 0;
    bool wasCovered = false;
    std::string lastTapped;

    std::set<std::string> scenes;
    std::map<std::string, int> taps;  // by the control's path
    int ads = 0;
    int quits = 0;
};

// Keeps the report after the step has ended, for `print` to read.
struct LastMonkey {
    Node report;
};

Node LetLoose(Player& player, const Arguments& words) {
    // The report is stored only once the play has finished, so a play that throws leaves the
    // previous one in place.
    const Node report = Monkey(player).Play(words.Number(0));
    return RunState<LastMonkey>().report = report;
}

const Step kMonkey{"monkey", &LetLoose};
const Printable kReport{"monkey", [] { return RunState<LastMonkey>().report; }};

}  // namespace
}  // namespace dentwell::playtest

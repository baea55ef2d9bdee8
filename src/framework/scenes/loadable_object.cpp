/*
 * Runs a loadable's single load and decides which transition has to wait for it. LoadAsync starts
 * Load as a coroutine, and waiting for the next transition puts the object in the loadables list.
 * Waiting for particular scenes goes through the offers list instead, from which TryShow queues
 * the object when a matching transition comes. loadPrepared is set when Load begins to run and
 * done when it ends, so a later GetEnumerator waits for that load and does not begin another.
 */
#include "framework/scenes/loadable_object.h"

#include "framework/events/coroutine_handler.h"
#include "framework/scenes/loader_state.h"
#include "platform/core/clock.h"
#include "platform/core/maths.h"
#include "platform/core/text.h"

namespace dentwell::Zelq {

using namespace SceneLoaderBase;

namespace {

bool Concerns(const SceneNames& scenes, const std::string& scene) { return scenes.empty() || scenes.contains(scene); }

/// The host and port of an address with that scheme; empty for any other.
std::string_view AuthorityOf(std::string_view address, std::string_view scheme) {
    if (!EqualsIgnoringCase(address.substr(0, scheme.size()), scheme)) return {};
    address.remove_prefix(scheme.size());
    return address.substr(0, address.find_first_of("/?#"));
}

bool IsThisMachine(std::string_view authority) {
    const std::size_t colon = authority.find(':');
    // What follows the colon must parse as a number. Otherwise an authority with user information
    // before an @, which leads to another host, would pass on the part before its colon.
    const bool plainPort = colon == std::string_view::npos || ParseInt(authority.substr(colon + 1));
    return plainPort && authority.substr(0, colon) == "127.0.0.1";
}

}  // namespace

bool LoadableObject::RefusesWhenDone(std::string_view operation) const {
    if (done) Complain("LoadableObject already loaded, but you try call {}().", operation);
    return done;
}

LoadableObject& LoadableObject::LoadAsync() {
    if (!done && !loadPrepared) CoroutineHandler::Start(Load(shared_from_this()));
    return *this;
}

LoadableObject& LoadableObject::LoadForNextScene() {
    if (!RefusesWhenDone("LoadForNextScene")) AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
    if (RefusesWhenDone("LoadOnZeroScene")) return *this;
    if (GetCurrentSceneName() != zero_scene) LoadAsync();
    AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneNames scenes) {
    if (done) return *this;
    if (IsLoadingLevel() && Concerns(scenes, GetTargetSceneName())) {
        AddLoadable(shared_from_this());
        // A value from an earlier call means that the object may still be listed as an offer. The
        // new scenes are stored only after this test, which needs the old state.
        if (dependent_scenes) RemoveOffer(this);
    } else {
        AddOffer(shared_from_this());
    }
    dependent_scenes = std::move(scenes);
    return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
    if (done) return *this;
    const auto self = shared_from_this();  // the two lists may be its last owners
    dependent_scenes.reset();
    RemoveOffer(this);
    RemoveLoadable(*this);
    return *this;
}

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
    // Reloading the same scene does not queue the object. The reply is Skipped even when it was
    // queued, so the transition keeps its target and the offers of lower priority are still asked.
    if (current_scene != target_scene && Concerns(ScenesList(), target_scene)) AddLoadable(shared_from_this());
    return OfferReply::Skipped;
}

Routine LoadableObject::GetEnumerator() { return loadPrepared ? WaitUntilDone() : Load(shared_from_this()); }

// The owning pointer is taken by value and so lives in the coroutine's frame, which keeps the
// object alive across suspensions even after both lists have dropped it.
Routine LoadableObject::Load(std::shared_ptr<LoadableObject> self) {
    // However the loading ends, nobody may be left waiting for it.
    struct Finish {
        LoadableObject& object;
        ~Finish() { object.done = true; }
    } const finish{*self};

    self->loadPrepared = true;
    try {
        co_await self->GetInstruction();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& e) {
        ZelqDebugExtensions::Exception(ZelqDebug::SceneLoader, "Loadable", e);
    }
}

Routine LoadableObject::WaitUntilDone() const {
    while (!done) co_await NextFrame();
}

bool LoadableObject::IsValidURL() const {
    const auto isIllegal = [](unsigned char c) {
        // The unsigned parameter matters where char is signed: bytes of non-ASCII text would turn
        // negative there and be refused as control characters.
        return c <= ' ' || std::string_view("\"<>\\^`{|}").find(c) != std::string_view::npos;
    };
    if (std::ranges::any_of(id, isIllegal)) return false;
    return !AuthorityOf(id, "https://").empty() || IsThisMachine(AuthorityOf(id, "http://"));
}

std::string LoadableObject::GetProgressBytesString() const {
    if (content_length == 0) return {};
    return BytesToString(std::llround(progress() * static_cast<double>(content_length)), content_length);
}

std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
    constexpr std::int64_t kStep = 1024;
    constexpr std::string_view kUnits[] = {"b", "Kb", "Mb", "Gb"};
    std::size_t power = 0;
    std::int64_t unit = 1;
    // The total picks the unit for both numbers: 768 of 1536 gives a unit of 1024 and "0.75/1.5
    // Kb". The units end at Gb, so larger totals just grow in number.
    for (; total / unit >= kStep && power + 1 < std::size(kUnits); ++power) unit *= kStep;
    const auto inUnits = [unit](std::int64_t bytes) { return std::nearbyint(100.0 * bytes / unit) / 100; };
    return fmt::format("{}/{} {}", inUnits(current), inUnits(total), kUnits[power]);
}

float LoadableObject::LoadableEnumerator::progress() const {
    constexpr float kSweepsPerSecond = 0.3f;
    return Repeat(Time::Now() * kSweepsPerSecond, 1);
}

}  // namespace dentwell::Zelq

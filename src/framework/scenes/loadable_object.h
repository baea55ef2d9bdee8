#pragma once

#include <cstdint>
#include <optional>

#include "framework/scenes/loadable.h"
#include "framework/scenes/scene_offer.h"

namespace dentwell::Zelq {

/// A loadable that can start at once, wait for the next transition, or wait for one into particular scenes.
/// Make it with `std::make_shared`.
class LoadableObject : public ILoadable, public ISceneOffer, public std::enable_shared_from_this<LoadableObject> {
public:
    class LoadableEnumerator;

    explicit LoadableObject(std::string name) : id(std::move(name)) {}

    LoadableObject& LoadAsync();
    LoadableObject& LoadForNextScene();
    LoadableObject& Preload() { return LoadForNextScene(); }
    LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
    /// In the boot scene it waits for the first transition; anywhere else it starts now, and the next one waits for it.
    LoadableObject& LoadOnZeroScene();
    /// No scenes at all stands for any.
    LoadableObject& SetNecessaryFor(SceneNames scenes);
    LoadableObject& ClearNecessaryAll();

    /// Whether the identifier is an HTTPS address. Plain HTTP is good enough only within this machine.
    bool IsValidURL() const;
    static std::string BytesToString(std::int64_t current, std::int64_t total);

    const std::string& identifier() const override { return id; }
    bool isDone() const override { return done; }
    std::string GetProgressBytesString() const override;
    Routine GetEnumerator() override;
    void Dispose() override { done = true; }

    bool IsEmpty() override { return false; }
    bool IsValid() override { return !done && dependent_scenes; }
    int priority() const override { return kOfferPriority; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    SceneNames ScenesList() const override { return dependent_scenes.value_or(SceneNames()); }
    std::string OfferScene() const override { return {}; }
    bool type() const override { return false; }

protected:
    /// The loading itself. It runs once.
    virtual Routine GetInstruction() = 0;

    std::int64_t content_length = 0;  // bytes

private:
    static constexpr int kOfferPriority = 40;

    static Routine Load(std::shared_ptr<LoadableObject> self);
    Routine WaitUntilDone() const;
    bool RefusesWhenDone(std::string_view operation) const;

    std::string id;
    bool done = false;
    bool loadPrepared = false;
    std::optional<SceneNames> dependent_scenes;
};

/// Any routine as a loadable.
class LoadableObject::LoadableEnumerator : public LoadableObject {
public:
    LoadableEnumerator(Routine routine, std::string name)
        : LoadableObject(std::move(name)), instruction(std::move(routine)) {}

    /// A sweep, since a routine cannot tell.
    float progress() const override;

private:
    Routine GetInstruction() override { return std::move(instruction); }

    Routine instruction;
};

}  // namespace dentwell::Zelq

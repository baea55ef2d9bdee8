#pragma once

#include <optional>
#include <string>

#include "platform/core/event.h"
#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {

class Camera;

struct InGameAdImpression {
    std::string placementId;
    std::string currency;
    double netRevenue = 0;
};

/// The service that puts ads on surfaces in the scenery.
class InGameAdService {
public:
    static InGameAdService& Get();
    virtual ~InGameAdService() = default;

    virtual void SetUserConsent(bool consent) = 0;
    virtual void Initialize() = 0;
    virtual void Terminate() = 0;
    virtual bool IsRunning() const = 0;

    /// Placements are seen through it; without one, through the main camera.
    Ref<Camera> camera;
    Event<const InGameAdImpression&> OnImpression;
};

/// A surface in its object's xy plane, read looking along +z, that holds an ad while the service runs.
class InGameAdPlacement final : public Component {
public:
    void Describe(Fields& fields) override;

    bool clickInteraction = true;

private:
    void Update() override;
    void Fill(bool filled);
    void CountImpression(const Camera& camera);
    bool IsInView(const Camera& camera) const;
    bool IsHit(const Ray& ray) const;

    std::string placementId;
    Vec2 size{8, 4};         // metres
    Ref<GameObject> vacant;  // what shows while there is no ad
    Ref<GameObject> poster;
    float secondsInView = 0;
    bool counted = false;
};

}  // namespace dentwell

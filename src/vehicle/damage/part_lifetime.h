#pragma once

#include "platform/scene/game_object.h"

namespace dentwell {

/// Switches a piece of debris off once it is old and the renderer beside this component has left the view.
class PartLifetime : public Component {
public:
    void Describe(Fields& fields) override;
    /// The whole piece.
    void SetRoot(Ref<GameObject> piece) { root = piece; }

    void OnBecameVisible() override { isInvisible = false; }
    void OnBecameInvisible() override { isInvisible = true; }

private:
    void Awake() override;
    void Update() override;

    Ref<GameObject> root;
    float lifetime = 15;  // seconds
    float timer = 0;
    bool isInvisible = false;
};

}  // namespace dentwell

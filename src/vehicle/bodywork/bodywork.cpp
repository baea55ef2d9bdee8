// The components through which a car's template takes its meshes and places from a `CarShape`.
#include "platform/physics/collider.h"
#include "platform/prelude.h"
#include "platform/render/mesh_renderer.h"
#include "vehicle/bodywork/car_shape.h"
#include "vehicle/damage/detachable_object.h"

namespace dentwell {
namespace {

/// On the car, above all its pieces.
class Bodywork : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("shape", shape);
        fields.Optional("farDistance", farDistance);
    }

    static Bodywork& Above(const Component& part) { return *part.GetComponentInParent<Bodywork>(); }

    /// A piece that has come off leaves the far version too, and one put back returns to it.
    void SetGone(BodyPiece piece, bool gone) {
        const std::uint32_t bit = 1u << static_cast<unsigned>(piece);
        missing = gone ? missing | bit : missing & ~bit;
        if (body) body->farMesh = shape->FarVersion(missing);
    }

    Asset<CarShape> shape;
    float farDistance = 45;  // metres from which one coarse mesh stands for all the pieces
    Ref<MeshRenderer> body;

private:
    std::uint32_t missing = 0;
};

/// Gives the renderer and the box collider beside it their piece. The object stays off on a body without that piece.
class BodyPanel : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("piece", piece); }

private:
    void OnLoaded() override {
        constexpr float kThinnestBox = 0.08f, kBoxShare = 0.85f;
        Bodywork& bodywork = Bodywork::Above(*this);
        const Asset<Mesh> mesh = bodywork.shape->Piece(piece);
        if (!mesh) return gameObject().SetActive(false);

        const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
        renderer->SetMesh(mesh);
        // Every piece changes with the body, as the far version holds them all: measured apart, a door could go
        // while the body beside it is still near.
        renderer->detailBounds = bodywork.shape->FarVersion()->LocalBounds();
        if (piece == BodyPiece::Body) {
            renderer->farMesh = bodywork.shape->FarVersion();
            renderer->farDistance = bodywork.farDistance;
            bodywork.body = renderer;
        } else {
            renderer->cullDistance = bodywork.farDistance;
        }
        // Off the car, a panel is drawn until it is a speck, and the far version goes without it.
        if (const auto panel = GetComponent<Vorn::DetachableObject>()) {
            // Held from here: a panel that breaks off leaves the car's tree before it says so.
            const Ref<Bodywork> owner = GetComponentInParent<Bodywork>();
            panel->OnLoose.Add(this, [this, owner, renderer](Vorn::DetachableObject&, bool off) {
                if (!owner || !renderer) return;
                owner->SetGone(piece, off);
                renderer->cullDistance = off ? 0 : owner->farDistance;
                if (off) {
                    renderer->detailBounds.reset();
                } else {
                    renderer->detailBounds = owner->shape->FarVersion()->LocalBounds();
                }
            });
        }
        if (const auto box = GetComponent<BoxCollider>()) {
            box->SetCenter(mesh->LocalBounds().center);
            box->SetSize(glm::max(mesh->LocalBounds().Size() * kBoxShare, kThinnestBox));
        }
    }

    BodyPiece piece = BodyPiece::Body;
};

/// Makes its object's position count from the middle of a piece or, without one, from the driver's hip.
class BodyAnchor : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("piece", piece); }

private:
    void OnLoaded() override {
        const CarShape& shape = *Bodywork::Above(*this).shape;
        const Asset<Mesh> mesh = piece ? shape.Piece(*piece) : nullptr;
        transform().SetLocalPosition(transform().LocalPosition() + (mesh ? mesh->LocalBounds().center : shape.Seat()));
    }

    std::optional<BodyPiece> piece;
};

const Registered<Bodywork, BodyPanel, BodyAnchor> kTypes;

}  // namespace
}  // namespace dentwell

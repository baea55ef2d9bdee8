/*
 * Splits a drag in two: the pointer handlers just record where the pointer is, and the fixed step
 * turns the selected car by the distance covered since its last turn. Several drag events between
 * two steps therefore add up to a single rotation.
 */
#include "platform/prelude.h"
#include "platform/ui/pointer_events.h"
#include "player/garage/car_selection.h"
#include "vehicle/driving/car_controller.h"

namespace dentwell {
namespace {

/// Turns the car on the stage while a pointer is dragged across its object.
class PreviewCarRotator : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override {
        fields.Required("carSelection", carSelection);
        fields.Optional("rotationSpeedX", rotationSpeedX);
    }

    void OnPointerDown(const PointerEventData& event) override {
        // Both start at the press, so the first step sees no distance and the car does not jump.
        pointerX = turnedAtX = event.position.x;
        isRotating = true;
    }
    void OnDrag(const PointerEventData& event) override { pointerX = event.position.x; }
    void OnPointerUp(const PointerEventData&) override { isRotating = false; }

private:
    void FixedUpdate() override {
        const Ref<Vorn::CarController> car = carSelection->SelectedCar();
        if (!isRotating || !car || pointerX == turnedAtX) return;
        // Dragging right gives a negative angle: 100 pixels at speed 0.5, with a step of 0.02 s,
        // turn the car by -1 degree.
        const float degrees = Time::kFixedStep * rotationSpeedX * (turnedAtX - pointerX);
        car->transform().RotateAround(car->transform().Position(), kUp, degrees);
        turnedAtX = pointerX;
    }

    Ref<CarSelection> carSelection;
    float rotationSpeedX = 0.5f;  // degrees a pixel, for each second of the fixed step

    float pointerX = 0;
    float turnedAtX = 0;
    bool isRotating = false;
};

const Registered<PreviewCarRotator> kTypes;

}  // namespace
}  // namespace dentwell

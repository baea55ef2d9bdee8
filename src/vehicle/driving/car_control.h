#pragma once

namespace dentwell::Vorn {

/// A driver, human or not. The car polls it every fixed step.
class ICarControl {
public:
    /// 0..1.
    virtual float Acceleration() const = 0;
    /// 0..1: the brake, and the throttle in reverse.
    virtual float BrakeReverse() const = 0;
    /// -1 is left, 1 right.
    virtual float Horizontal() const = 0;
    /// A rider's lean: 1 is forward.
    virtual float Pitch() const = 0;
    virtual bool HandBrake() const = 0;
    virtual bool Boost() const = 0;

protected:
    ~ICarControl() = default;
};

}  // namespace dentwell::Vorn

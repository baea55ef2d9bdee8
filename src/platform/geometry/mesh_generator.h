#pragma once

#include <optional>

#include "platform/core/curve.h"
#include "platform/geometry/mesh_builder.h"

namespace dentwell {

/// What can be done to any mesh after it has been shaped. Its fields stand among those of its owner.
struct Finish {
    Gradient color;               // from the lowest point (0) to the highest (1)
    std::optional<float> crease;  // degrees; 0 is faceted
    float jitter = 0;             // metres by which each vertex may stray
    float mottle = 0;             // each facet of one colour and up to this share darker; faceted unless `crease`
    bool standing = false;        // rests on y = 0
    int seed = 1;

    void Describe(Fields& fields);
    void Apply(Mesh& mesh) const;
};

/// Base of the meshes that content describes by a few numbers.
class MeshGenerator : public Mesh {
public:
    void Describe(Fields& fields) final;
    void OnLoaded() final;

protected:
    int Seed() const { return finish.seed; }

private:
    virtual void DescribeShape(Fields& fields) = 0;
    virtual Mesh Generate() const = 0;

    Finish finish;
};

}  // namespace dentwell

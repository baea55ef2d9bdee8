#pragma once

#include <string>
#include <vector>

namespace dentwell {

class Fields;

/// One row of content/settings/quality.yaml.
struct QualityLevel {
    std::string name;
    float resolutionScale = 1;  // of the 3D picture; overlays are always sharp
    int samples = 1;            // a pixel, for anti-aliasing
    bool smoothEdges = false;   // a cheaper way, for one sample a pixel
    int shadowMapSize = 0;      // pixels; 0 is no shadows
    float shadowDistance = 0;   // metres within which moving things cast shadows too
    bool softShadows = false;
    int lights = 0;             // point and spot lights on one surface
    bool fineTextures = false;  // blends between mipmaps, and shows a material's variation
    float detailDistance = 1;   // scales where far versions take over and small things vanish
    float particleShare = 1;    // scales how much of the screen a particle system may cover
    bool joinsDraws = false;    // small moving things of one material in one draw, for a software rasteriser

    void Describe(Fields& fields);
};

/// "Very Low", "Low", "Medium", "High", "Very High" and "Ultra". A run begins at "Very High".
namespace Quality {

std::vector<std::string> Names();
int Count();
int Level();
/// Clamped to the levels there are. It costs nothing until the next frame is drawn.
void SetLevel(int index);
const QualityLevel& Current();

/// The current level's own; a change stays with that level for the run.
void SetShadowDistance(float metres);

}  // namespace Quality
}  // namespace dentwell

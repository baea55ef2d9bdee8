#include "platform/render/mesh_renderer.h"
#include "platform/render/picture_stage.h"
#include "platform/render/quality.h"
#include "platform/scene/scene_manager.h"

namespace dentwell {
namespace {

/// Drawn each frame, as the game is.
class ProgramsAhead : public testing::Test {
protected:
    TestEngine engine{{.display = Display::OffScreen, .screenSize = {128, 128}}};
};

// While the player waits in the menu, the levels' programs are compiled one a picture: each must compile, and none
// may leave a trace in what the menu shows.
TEST_F(ProgramsAhead, TheMenuCompilesTheLevelsProgramsWithoutChangingItsPicture) {
    SceneManager::SetActiveScene(SceneManager::CreateScene("MainMenu"));
    TestEngine::Spawn("{position: [0, 0, -10], Camera: {backdrop: Color}}");
    // One surface, so that each picture begins with the program that the last one ended with.
    TestEngine::Spawn("{MeshRenderer: {mesh: {Quad: {size: 2}}, material: {color: '#20c040', gloss: 0.5}}}");
    for (const int level : {0, Quality::Count() - 1}) {
        Quality::SetLevel(level);
        engine.Frames(2);
        const Bitmap first = Graphics::Screenshot();
        // More pictures than any quality level has programs in the list.
        for (int picture = 0; picture < 120; ++picture) {
            engine.Frames();
            const Bitmap later = Graphics::Screenshot();
            for (std::size_t pixel = 0; pixel < first.pixels.size(); ++pixel) {
                ASSERT_THAT(later.pixels[pixel], Shows(first.pixels[pixel].ToColor()))
                    << "pixel " << pixel << " of picture " << picture << " at quality level " << level;
            }
        }
    }
}

}  // namespace
}  // namespace dentwell

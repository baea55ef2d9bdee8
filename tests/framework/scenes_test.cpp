/*
 * Checks that a project can give a scene a number by name, and that parsing, naming and field
 * reading then agree on it. The fixture writes a changed project into a temporary folder, which an
 * engine must load before the enum is asked about the scene.
 */
#include <gtest/gtest.h>

#include "framework/scenes/scenes.h"
#include "platform/content/fields.h"
#include "platform/core/error.h"
#include "platform/storage/files.h"
#include "support/games_project.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

using Zelq::Scenes;

/// The game's project with these `sceneNumbers`, and a scene "Rings" at the end of its list.
class NumberedScenes : public testing::Test {
protected:
    // Passes the numbers on unchecked, so that a test can also write a project that is wrong.
    std::filesystem::path Content(Node numbers) const {
        const Node project = GamesProject();
        std::vector<Node> scenes(project["scenes"].Items().begin(), project["scenes"].Items().end());
        scenes.emplace_back("Rings");
        Files::WriteAtomically(content.Path() / "scenes/Rings.yaml", "objects: []");
        // JSON is also valid YAML, so the text can go into a .yaml file as it is.
        Files::WriteAtomically(content.Path() / "project.yaml",
                               project.With("scenes", Node::List(scenes)).With("sceneNumbers", numbers).ToJson());
        return content.Path();
    }

    Files::TemporaryFolder content;
};

TEST_F(NumberedScenes, ANumberedSceneIsReadAndWrittenByNameAndKeepsItsNumber) {
    const TestEngine engine({.extraContent = {Content(Node::Map({{"Rings", 60}}))}});
    EXPECT_EQ(ParseEnum<Scenes>("Rings"), Scenes{60});
    EXPECT_EQ(EnumName(Scenes{60}), "Rings");
    EXPECT_EQ(ParseEnum<Scenes>("Level_1"), Scenes::Level_1);
    Scenes authored = Scenes::None;
    // Starts from None, so the 60 can only come from the field.
    ReadField(Node::FromYaml("Rings", "card"), authored);
    EXPECT_EQ(authored, Scenes{60});
}

TEST_F(NumberedScenes, ANumberOrANameThatIsTakenIsAnError) {
    // Breaks one rule per case: a number belongs to one scene, and a scene has one number.
    const std::pair<Node, std::string> cases[] = {
        {Node::Map({{"Rings", 5}}), "the number 5, which Level_1 has"},
        {Node::Map({{"Level_1", 70}}), "Level_1 has its number already"},
    };
    for (const auto& [numbers, message] : cases) {
        SCOPED_TRACE(message);
        // Stands outside the try block: loading such a project must succeed, and the error is due
        // only when a name is parsed.
        const TestEngine engine({.extraContent = {Content(numbers)}});
        try {
            (void)ParseEnum<Scenes>("Rings");
            ADD_FAILURE() << "no error";
        } catch (const FatalError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace dentwell

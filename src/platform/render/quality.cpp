/*
 * Keeps the table of quality levels and the index of the one in force for the current run. The
 * table comes from the settings when the run's state is made, and its own initial index picks the
 * starting level. Reads and changes go through that one state, so the next call to `Current` sees
 * a new level or shadow distance.
 */
#include "platform/render/quality.h"

#include "platform/prelude.h"

namespace dentwell {
namespace {

struct QualityLevels : Resource {
    std::vector<QualityLevel> levels;
    int initial = 0;

    void Describe(Fields& fields) override {
        fields.Required("levels", levels);
        fields.Required("initial", initial);
    }
    void OnLoaded() override {
        // An empty list fails too, since 0 >= 0, so `SetLevel` has at least one level to clamp to.
        if (initial < 0 || initial >= std::ssize(levels)) throw Error("the initial quality level is not in the list");
    }
};

const Registered<QualityLevels> kTypes;

struct QualityState {
    Asset<QualityLevels> table = Resources::Load<QualityLevels>("settings/quality");
    // Needs `table` declared before it, as members are initialised in that order.
    int level = table->initial;
};

QualityState& State() { return RunState<QualityState>(); }

}  // namespace

void QualityLevel::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("resolutionScale", resolutionScale);
    fields.Optional("samples", samples);
    fields.Optional("smoothEdges", smoothEdges);
    fields.Optional("shadowMapSize", shadowMapSize);
    fields.Optional("shadowDistance", shadowDistance);
    fields.Optional("softShadows", softShadows);
    fields.Optional("lights", lights);
    fields.Optional("fineTextures", fineTextures);
    fields.Optional("detailDistance", detailDistance);
    fields.Optional("particleShare", particleShare);
    fields.Optional("joinsDraws", joinsDraws);
}

std::vector<std::string> Quality::Names() {
    std::vector<std::string> names;
    for (const QualityLevel& level : State().table->levels) names.push_back(level.name);
    return names;
}

int Quality::Count() { return static_cast<int>(State().table->levels.size()); }

int Quality::Level() { return State().level; }

void Quality::SetLevel(int index) { State().level = std::clamp(index, 0, Count() - 1); }

const QualityLevel& Quality::Current() { return State().table->levels[Level()]; }

void Quality::SetShadowDistance(float metres) {
    // Changes the row in the loaded table itself; a negative distance becomes 0.
    State().table->levels[Level()].shadowDistance = std::max(metres, 0.0f);
}

}  // namespace dentwell

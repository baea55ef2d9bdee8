/*
 * Passes a component's requests on to the world, which settles its state and keeps the tick lists,
 * and to the routine runner. It also holds the logging behind Guarded.
 */
#include "platform/scene/component.h"

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/world.h"

namespace dentwell {

void Component::SetEnabled(bool enable) {
    // Before the component has woken only the flag changes. Afterwards the world is told, but just
    // for a real change.
    if (std::exchange(enabled, enable) != enable && awake) World::Get().Settle(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return RoutineRunner::Get().Start(*this, std::move(routine)); }

void Component::StopAllRoutines() {
    if (hostedRoutines > 0) RoutineRunner::Get().StopAll(*this);
}

void Component::FixedUpdate() { World::Get().NeverTick(*this, World::Tick::Fixed); }
void Component::Update() { World::Get().NeverTick(*this, World::Tick::Update); }
void Component::LateUpdate() { World::Get().NeverTick(*this, World::Tick::Late); }

void detail::ReportException(const Entity& source) {
    ReportException(fmt::format("{} ({})", source.Path(), TypeName(typeid(source))));
}

// Rethrows the exception in flight to learn its type, so it must be called from within a catch
// block; elsewhere the bare throw ends the process.
void detail::ReportException(std::string_view source) {
    try {
        throw;
    } catch (const FatalError&) {
        // Handlers are tried in order, so this one stands before the broader ones that would log
        // and swallow the error.
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", source, error.what());
    } catch (...) {
        Log::Error("{}: an unknown exception", source);
    }
}

}  // namespace dentwell

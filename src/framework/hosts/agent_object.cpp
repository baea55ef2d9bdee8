/*
 * Checks a target against the service container before handing it to the engine, and loads
 * templates for agents, whose callers must test for an empty result.
 */
#include "framework/hosts/agent_object.h"

#include "platform/core/log.h"
#include "platform/core/text.h"

namespace dentwell::Zelq {

void AgentBase::Destroy(Ref<Entity> target, float delay) {
    if (target && ServiceContainer::IsContainer(*target)) {
        return Log::Error("It is impossible to destroy a service container!");
    }
    // Qualified, because the plain name would find this member function again and recurse without
    // end.
    dentwell::Destroy(target, delay);
}

Template AgentBase::LoadTemplate(const std::type_info& agent, std::string_view path) {
    Template source = Template::Load(path);
    if (!source) Log::Warning("{}: no template was found at {}", TypeName(agent), path);
    return source;
}

}  // namespace dentwell::Zelq

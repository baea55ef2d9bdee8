#pragma once

#include <string>

#include "framework/hosts/agent_object.h"

namespace dentwell {
class Text;
enum class TextAnchor;
}  // namespace dentwell

namespace dentwell::Zelq {

/// The one-line toast above everything, from the template "ServiceMessage". Without that it shows nothing.
class ServiceMessage : public AgentObject<ServiceMessage> {
public:
    /// For so many game seconds; 0 is until `Hide`.
    static ServiceMessage& Show(std::string text, float duration);
    static void Hide(float delay = 0);

    ServiceMessage& SetMessage(std::string text);
    /// Where on the screen it stands.
    ServiceMessage& SetPosition(TextAnchor anchor);
    ServiceMessage& SetAlligment(TextAnchor anchor);

    void Describe(Fields& fields) override;

private:
    bool is_empty_template() const { return !message; }
    Routine HideAfter(float seconds);

    Ref<Text> message;
};

}  // namespace dentwell::Zelq

#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace dentwell::Zelq {

/// Base of a component that keeps the `Text` beside it in the current language.
class LocalizedLabel : public Component {
public:
    void Refresh();

protected:
    /// `shown` is what the label says now.
    virtual std::string Translate(const std::string& shown) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows the text of a key. With an empty key it leaves the label alone.
class LanguageTextKey : public LocalizedLabel {
public:
    void Describe(Fields& fields) override;

    /// The values take the place of "{0}", "{1}" and so on, in every language.
    template <class... Values>
    void SetKey(std::string key, const Values&... values) {
        SetKeyAndValues(std::move(key), {fmt::format("{}", values)...});
    }

private:
    void OnLoaded() override;
    std::string Translate(const std::string& shown) override;
    void SetKeyAndValues(std::string key, std::vector<std::string> newValues);

    std::string text_key;
    std::string defaultValue;  // for a table that lacks the key; the label's authored text unless given
    std::vector<std::string> fillings;
};

}  // namespace dentwell::Zelq

#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dentwell {
class RectTransform;
}

namespace dentwell::Zelq {

enum class HiddenMenuExtension {
    BuildInfo,  // void(std::string& text): appends whole lines
    Utility,    // void(RectTransform& row): adds one control
    GUILine,    // void(RectTransform& rows): adds a row of its own
    GUIBlock,   // float(RectTransform& content, float y): lays out a block from y downwards and gives the y below it
    OnClosed,   // void()
};

/// Adds something to the hidden developer menu. Declare it at namespace scope, beside its function:
/// `const HiddenMenuExtensionAttribute kToggle{HiddenMenuExtension::Utility, "Radio.AddToggle", &AddToggle};`
class HiddenMenuExtensionAttribute {
public:
    using Method =
        std::variant<void (*)(std::string&), void (*)(RectTransform&), float (*)(RectTransform&, float), void (*)()>;

    HiddenMenuExtensionAttribute(HiddenMenuExtension kind, std::string_view target, Method function, int order = 0);
    ~HiddenMenuExtensionAttribute();
    HiddenMenuExtensionAttribute(const HiddenMenuExtensionAttribute&) = delete;
    HiddenMenuExtensionAttribute& operator=(const HiddenMenuExtensionAttribute&) = delete;

    /// The extensions of one kind, highest priority first.
    static std::vector<const HiddenMenuExtensionAttribute*> FindExtensions(HiddenMenuExtension kind);

    // Each is false, with an error in the log, when the function throws or is of another form.
    bool Attach(std::string& text) const;
    bool Attach(RectTransform& container) const;
    /// Moves `y` below the block.
    bool Attach(RectTransform& content, float& y) const;
    bool Attach() const;

    /// Attaches every extension of a kind and tells how many succeeded.
    template <class... Args>
    static int AttachExtensions(HiddenMenuExtension kind, Args&... args) {
        int attached = 0;
        for (const auto* extension : FindExtensions(kind)) attached += extension->Attach(args...) ? 1 : 0;
        return attached;
    }

    const HiddenMenuExtension type;
    const std::string_view name;
    const int priority;

private:
    template <class Function, class Call>
    bool TryCall(Call call) const;

    Method method;
};

}  // namespace dentwell::Zelq

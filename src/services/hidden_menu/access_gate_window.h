#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class InputField;

/// Asks for a code. A wrong one is not answered in any way.
class AccessGateWindow : public Component {
public:
    /// "Cancel" loads the named scene, or only removes the window when the name is empty. `onSuccess` gets that name.
    static Ref<AccessGateWindow> Open(std::string code, Callback<const std::string&> onSuccess, std::string scene,
                                      bool destroyOnSuccess);

    void CheckValidPassword();
    void CancelGate();
    void DestroyWindow();

    Event<const std::string&> OnSuccess;

private:
    Ref<InputField> passwordInput;
    std::string targetValue;
    bool destroyWindowOnSuccses = false;
    std::string returnToSceneOnCancel;
};

}  // namespace dentwell

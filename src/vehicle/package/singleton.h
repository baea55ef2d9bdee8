#pragma once

#include "platform/prelude.h"

namespace dentwell::Vorn {

/// Base of a component of which only one may live: a second one removes itself.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() { return InstanceOf<T>(); }

    void Describe(Fields& fields) override { fields.Optional("dontDestroyOnLoad", dontDestroyOnLoad); }

private:
    /// Takes the place of `Awake`, in the instance only.
    virtual void AwakeSingleton() {}

    void Awake() final {
        if (Instance()) {
            DestroyNow(this);
            return;
        }
        InstanceOf<T>() = static_cast<T*>(this);
        if (dontDestroyOnLoad) DontDestroyOnLoad(gameObject());
        AwakeSingleton();
    }

    bool dontDestroyOnLoad = false;
};

}  // namespace dentwell::Vorn

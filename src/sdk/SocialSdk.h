#pragma once

#include <functional>

namespace sdk {

/// The social service, which only wants to hear that the app has started.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// `onComplete` runs in a later frame, whether or not it worked.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;

    /// Initialises it unless that has been done, and reports the app as activated if that works.
    void InitializeAndActivate() {
        if (IsInitialized())
            return;
        Initialize([this] {
            if (IsInitialized())
                ActivateApp();
        });
    }
};

} // namespace sdk

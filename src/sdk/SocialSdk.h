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
};

} // namespace sdk

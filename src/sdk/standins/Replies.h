#pragma once

#include <functional>
#include <vector>

namespace sdk {

/// The answers that the stand-ins owe, held back until the next frame as a real service's would be.
class Replies {
public:
    void Post(std::function<void()> reply) { _waiting.push_back(std::move(reply)); }
    /// What is posted meanwhile waits for the next call.
    void Deliver();

private:
    std::vector<std::function<void()>> _waiting;
};

} // namespace sdk

#pragma once

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace quav {

/// Notes, in order, the requests and notifications that the host's reports lead to, as "request 19" or
/// "108 endgame closed". One that arrives on another thread than this object's is marked as such.
class Eavesdropper {
public:
    Eavesdropper();
    ~Eavesdropper();

    /// What was heard since the last call.
    std::vector<std::string> take() { return std::exchange(_heard, {}); }

private:
    void note(const std::string& event);

    std::vector<std::string> _heard;
    std::thread::id _thread = std::this_thread::get_id();
};

}  // namespace quav

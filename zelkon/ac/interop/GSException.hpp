#pragma once

#include "zelkon/ZelkonException.hpp"

namespace zelkon {
namespace ac {
namespace interop {

// A failed host call, with the host's error code.
class GSException : public ZelkonException {
public:
    explicit GSException(int code, const char* message = "Error in GS call!")
        : ZelkonException(message), code_(code) {}

    int GetCode() const { return code_; }

private:
    int code_;
};

} // namespace interop
} // namespace ac
} // namespace zelkon

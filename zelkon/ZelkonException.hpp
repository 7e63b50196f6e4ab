#pragma once

#include <stdexcept>
#include <string>

namespace zelkon {

// The framework's error: a UTF-8 message.
class ZelkonException : public std::runtime_error {
public:
    explicit ZelkonException(const char* message) : std::runtime_error(message) {}
    explicit ZelkonException(const std::string& message) : std::runtime_error(message) {}
};

class FileNotFoundException : public ZelkonException {
public:
    explicit FileNotFoundException(const std::string& path) : ZelkonException("File not found: " + path) {}
};

// A logic error, deliberately outside the ZelkonException family.
class NotImplementedException : public std::logic_error {
public:
    explicit NotImplementedException(const char* operation)
        : std::logic_error(std::string("Method not implemented: ") + operation) {}
};

} // namespace zelkon

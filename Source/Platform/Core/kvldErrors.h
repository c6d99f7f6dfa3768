#pragma once
// One exception hierarchy for every failure of the model and its platform layer.
// Each class carries the system's own (Chinese) message text unchanged.
#include <stdexcept>
#include <string>

namespace kvld {

// Root of all failures the system raises; what() is the message shown to the user.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& Message) : std::runtime_error(Message) {}
};

// A text or variant that cannot be converted to the asked type.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Ends the current operation without any message; caught at the event loop.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

// Assertions of the model stay on in release builds.
class EAssertionFailed : public Exception {
public:
    using Exception::Exception;
};

// List index and capacity errors ("List index out of bounds (%d)").
class EListError : public Exception {
public:
    using Exception::Exception;
};

// Failures while writing a stream or file (full disk, missing stream).
class EWriteError : public Exception {
public:
    using Exception::Exception;
};

// Reading a stream or file failed.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// A database operation failed; what() is the engine's error text.
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// Freeing memory that is not, or no longer, allocated.
class EInvalidPointer : public Exception {
public:
    EInvalidPointer() : Exception("Invalid pointer operation") {}
};

// The system refused memory.
class EOutOfMemory : public Exception {
public:
    EOutOfMemory() : Exception("Out of memory") {}
};

// An operation a class does not offer ("方法未实现！").
class ENotImplemented : public Exception {
public:
    ENotImplemented() : Exception("方法未实现！") {}
};

// Raises EAssertionFailed with the message when the condition does not hold.
inline void Assert(bool Condition, const char* Message)
{
    if (!Condition)
        throw EAssertionFailed(Message);
}

// Raises the silent abort.
[[noreturn]] inline void Abort() { throw EAbort(); }

// Formats a message with one integer the way the list errors do ("... (%d)").
std::string FormatInt(const std::string& Pattern, long long Value);

} // namespace kvld

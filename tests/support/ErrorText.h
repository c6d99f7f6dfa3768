#pragma once
// The message of the failure an action raises, so tests can compare the system's
// texts exactly; "no error" when it raises nothing of the kind.
#include <string>
#include <utility>

namespace kvld::test {

template <class Error, class TAction> std::string ErrorText(TAction&& Action)
{
    try {
        std::forward<TAction>(Action)();
    } catch (const Error& e) {
        return e.what();
    }
    return "no error";
}

} // namespace kvld::test

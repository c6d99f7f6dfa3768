#pragma once
// The message of the failure an action raises, so tests can compare the system's
// texts exactly; "no error" when it raises nothing of the kind.
#include <string>
#include <utility>

namespace kvld::test {

template <class Error, class Action> std::string ErrorText(Action&& action)
{
    try {
        std::forward<Action>(action)();
    } catch (const Error& e) {
        return e.what();
    }
    return "no error";
}

} // namespace kvld::test

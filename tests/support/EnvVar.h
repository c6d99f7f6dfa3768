#pragma once
// Sets an environment variable for an object's lifetime, then restores it.
#include <cstdlib>
#include <optional>
#include <string>

namespace kvld::test {

class TEnvVar {
public:
    TEnvVar(const char* Name, const std::string& Value) : FName(Name)
    {
        if (const char* old = std::getenv(Name))
            FOld = old;
        ::setenv(Name, Value.c_str(), 1);
    }
    ~TEnvVar()
    {
        if (FOld)
            ::setenv(FName, FOld->c_str(), 1);
        else
            ::unsetenv(FName);
    }
    TEnvVar(const TEnvVar&) = delete;
    TEnvVar& operator=(const TEnvVar&) = delete;

private:
    const char* FName;
    std::optional<std::string> FOld;
};

} // namespace kvld::test

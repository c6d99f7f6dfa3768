#pragma once
// The registry of overlap checkers: a key (a component category or sub-class,
// compared exactly) names the checker class that serves it.
#include "BusiModel/Rules/unCaCompOverLapChecker.h"

#include <memory>
#include <string_view>

class TClassHash;
namespace kvld {
struct TClassInfo;
}

class TCaCompOverLapCheckerFactory {
public:
    TCaCompOverLapCheckerFactory();
    virtual ~TCaCompOverLapCheckerFactory();
    TCaCompOverLapCheckerFactory(const TCaCompOverLapCheckerFactory&) = delete;
    TCaCompOverLapCheckerFactory& operator=(const TCaCompOverLapCheckerFactory&) = delete;

    // CheckerClass must derive from TCaCompOverLapChecker and have a factory.
    virtual void RegisterClass(const kvld::TClassInfo& CheckerClass, std::string_view Key);
    virtual void UnregisterClass(std::string_view Key);
    // nullptr when the key is not registered.
    const kvld::TClassInfo* FindClass(std::string_view Key) const;
    // A checker of the class registered under Key1, else under Key2; nullptr
    // when neither is. The caller runs Check once and frees it.
    virtual std::unique_ptr<TCaCompOverLapChecker> CreateChecker(std::string_view Key1, std::string_view Key2) const;

private:
    std::unique_ptr<TClassHash> FClasses;
};

// The single factory of the application context, created on first use with
// the four checkers registered.
TCaCompOverLapCheckerFactory& GetCompOverLapCheckerFactory();

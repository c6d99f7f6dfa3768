#pragma once
// Decides which component class a component list creates for a component's
// category and sub-class. The classes are registered by the registration
// functions of their units, called at start-up and in the set-up of tests.
#include "BusiModel/Foundation/unClassHash.h"

#include <memory>
#include <string>
#include <string_view>

class TCaComponent;

class TCaComponentFactory : public TObject {
    KVLD_CLASS(TCaComponentFactory, TObject)

public:
    static constexpr std::size_t kBucketCount = 64;

    TCaComponentFactory() = default;
    TCaComponentFactory(const TCaComponentFactory&) = delete;
    TCaComponentFactory& operator=(const TCaComponentFactory&) = delete;

    // Class is created for the key Category + SubClass (joined without a
    // separator); a later registration of a key is found first. Class must be a
    // component class that can be created (EAssertionFailed otherwise).
    // Answers 0.
    int RegisterComponentClass(const kvld::TClassInfo& Class, std::string_view Category, std::string_view SubClass);
    // Removes the latest registration of the key.
    void UnregisterComponentClass(std::string_view Category, std::string_view SubClass);
    // The class registered under Key (exact case), nullptr when none.
    const kvld::TClassInfo* FindComponentClass(std::string_view Key);
    // A new component of the class registered for the kind, or a plain
    // TCaComponent when the kind has none.
    std::unique_ptr<TCaComponent> CreateComponent(std::string_view Category, std::string_view SubClass);

private:
    TClassHash FClasses{kBucketCount};
};

// The process's factory, created on first use.
TCaComponentFactory& GetComponentFactory();

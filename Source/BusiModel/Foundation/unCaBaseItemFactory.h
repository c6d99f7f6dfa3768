#pragma once
// Creates model items by the class names stored in files. Classes are registered
// by the registration functions each subsystem calls at start-up (and tests in
// their set-up), never by static initialisers.
#include "BusiModel/Foundation/unClassHash.h"

#include <string_view>

class TCaBaseItemFactory : public TObject {
    KVLD_CLASS(TCaBaseItemFactory, TObject)

public:
    static constexpr std::size_t kBucketCount = 64;

    // The factory of the current application context.
    static TCaBaseItemFactory& GetInstance();

    TCaBaseItemFactory() = default;
    TCaBaseItemFactory(const TCaBaseItemFactory&) = delete;
    TCaBaseItemFactory& operator=(const TCaBaseItemFactory&) = delete;

    // Registers the class under its name; answers 0.
    virtual int RegisterClass(const kvld::TClassInfo& Class);
    virtual void UnregisterClass(const kvld::TClassInfo& Class);
    // The class registered under Name (exact case), nullptr when none.
    virtual const kvld::TClassInfo* FindClass(std::string_view Name);
    // A new instance made by the class's own factory; nullptr when the name is
    // not registered or the class is abstract. The caller owns the object.
    virtual TObject* CreateItem(std::string_view Name);

private:
    TClassHash FClasses{kBucketCount};
};

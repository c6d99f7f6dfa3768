#pragma once
// The bars of stairs ("楼梯"): top, bottom and distribution bars under their
// kind words. A stair's bars are made by the atlas calculation from its atlas
// rows, and the stair bar factory makes plain bars for every word, so that a
// stair read back gets the class the calculation made.
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaBaseStairCompSteel : public TCaBaseCompSteel {
    KVLD_CLASS(TCaBaseStairCompSteel, TCaBaseCompSteel)

public:
    TCaBaseStairCompSteel();

    // The net length of the bar; no stair bar knows one.
    virtual bool GetNetLength(double& /*Value*/) { return false; }
    // Its own "净长" and "净跨长" show the net length, "0" while it is
    // unknown; everything else as for every bar.
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;
};

class TCaStairCompTopSteel : public TCaBaseStairCompSteel {
    KVLD_CLASS(TCaStairCompTopSteel, TCaBaseStairCompSteel)

public:
    TCaStairCompTopSteel();
};

class TCaStairCompBottomSteel : public TCaBaseStairCompSteel {
    KVLD_CLASS(TCaStairCompBottomSteel, TCaBaseStairCompSteel)

public:
    TCaStairCompBottomSteel();
};

class TCaStairCompDistributedSteel : public TCaBaseStairCompSteel {
    KVLD_CLASS(TCaStairCompDistributedSteel, TCaBaseStairCompSteel)

public:
    TCaStairCompDistributedSteel();
};

class TCaStairCompSteelFactory : public TCaCompSteelFactoryOf<TCaStairCompSteelFactory> {
    KVLD_CLASS(TCaStairCompSteelFactory, TCaBaseCompSteelFactory)

public:
    // The plain bar for every word: the registered classes are not consulted.
    const kvld::TClassInfo* FindClass(std::string_view SteelKind) const override;
};

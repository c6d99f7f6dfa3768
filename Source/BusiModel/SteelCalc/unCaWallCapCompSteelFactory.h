#pragma once
// The bar factory of copings ("压顶"): a girder bar factory with a table of its
// own, so that a coping's bar kinds give the coping's classes.
#include "BusiModel/Steel/unCaCompSteelFactory.h"

class TCaWallCapCompSteelFactory : public TCaGirderCompSteelFactory {
    KVLD_CLASS(TCaWallCapCompSteelFactory, TCaGirderCompSteelFactory)

public:
    static TCaWallCapCompSteelFactory& GetInstance();

protected:
    TTable& Table() const override;
};

// The factory under "压顶" in the factory of bar factories; and out again.
void RegisterWallCapCompSteelFactory();
void UnregisterWallCapCompSteelFactory();

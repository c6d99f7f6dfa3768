#pragma once
// Reads the position parameters of a sheet component ("墙位置", "条基位置") from
// its first floor instance, for the calculators that compare two walls or two
// strip footings.
#include "Platform/Core/TObject.h"

#include <string>

class TCaBluePrintCompParamListMediator : public TObject {
    KVLD_CLASS(TCaBluePrintCompParamListMediator, TObject)

public:
    // The result text of the first floor instance's parameter; empty for a nil
    // component or a missing view, instance or parameter.
    static void GetWallPosition(TObject* Component, std::string& Text);
    static void GetStripFootingPosition(TObject* Component, std::string& Text);
};

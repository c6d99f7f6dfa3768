#pragma once
// End points of coupling-beam and hidden-beam bars that a test describes, and
// a bar of such a class that reads them.
#include "BusiModel/Steel/unCaBaseLGirderCompSteel.h"

#include <string>

namespace kvld::test {

struct TFakeEndPoint : ICaGirderSteelEndPoint {
    std::string GetEndKind() override { return FEndKind; }
    std::string GetColumnKind() override { return FColumnKind; }
    std::string GetSideText() override { return FSide; }
    double GetWallAngle() override { return FAngle; }
    double GetSupportWidth() override { return FSupportWidth; }
    double GetCover() override { return FCover; }
    double GetSupportCover() override { return FSupportCover; }

    std::string FEndKind = "端部";
    std::string FColumnKind = "无柱";
    std::string FSide = "外侧";
    double FAngle = 0;
    double FSupportWidth = 0;
    double FCover = 0;
    double FSupportCover = 0;
};

template <class TBar> class TPointedBar : public TBar {
public:
    TFakeEndPoint FStart;
    TFakeEndPoint FEnd;

protected:
    ICaGirderSteelEndPoint* Point(bool AtStart) const override
    {
        return const_cast<TFakeEndPoint*>(AtStart ? &FStart : &FEnd);
    }
};

} // namespace kvld::test

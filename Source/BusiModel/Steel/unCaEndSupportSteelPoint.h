#pragma once
// The end points a wall or girder component owns for its bars, as the
// collection of end supports fills them: the supports become the components
// met at the end, the drawn line the bar's line, and the end cases follow from
// the analysis. The component makes them by these class names, as the steel
// lies above it; its bars take their ends over from them.
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Rules/kvldEndSupportModelIntf.h"
#include "BusiModel/Steel/unCaWallCompHorzSteelPoint.h"

// Forwards the collection's calls to the point it is.
template <class TPoint> class TCaEndSupportPointOf : public TPoint, public kvld::IEndSupportSteelPoint {
public:
    void SetEndIsStart(bool Start) override { TPoint::SetIsStart(Start); }
    void ClearSupports() override { TPoint::ClearRelatedComps(); }
    void SetPoints(const GPointF& Start, const GPointF& End) override
    {
        TPoint::SetStartPoint(Start.X, Start.Y);
        TPoint::SetEndPoint(End.X, End.Y);
    }
    void SetSubClassText(std::string_view Text) override { TPoint::SetSupportSubClass(Text); }
    void SetWallPosition(std::string_view Text) override { TPoint::SetSupportWallPosition(Text); }
    void AddSupport(TObject* Component) override { TPoint::AddRelatedComp(dynamic_cast<TCaBaseComponent*>(Component)); }
    void DetermineEndCases() override { this->Analyse(); }
};

class TCaWallEndSupportPoint : public TCaEndSupportPointOf<TCaWallCompHorzSteelPoint> {
    KVLD_CLASS(TCaWallEndSupportPoint, TCaWallCompHorzSteelPoint)
};

class TCaGirderEndSupportPoint : public TCaEndSupportPointOf<TCaGirderCompSteelPoint> {
    KVLD_CLASS(TCaGirderEndSupportPoint, TCaGirderCompSteelPoint)
};

// Registers the two classes under their names.
void RegisterEndSupportPointClasses();

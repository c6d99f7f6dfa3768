#pragma once
// One end of a wall's horizontal bar, or of a wall beam's long bar: the drawn
// components that meet the bar there, the kind of column found (无柱, 暗柱,
// 端柱), the kind of junction (端部, 拐角, 丁字 and their oblique forms), the
// side on which the meeting wall lies, the angle between bar and wall, the wall
// thickness and cover there, and the width of the support the bar anchors in.
// The owner fills the components and the bar's line and calls Analyse; the
// bar's variables and the wall status questions then read the point. Points are
// rebuilt with their bar and never written to the project file.
//
// The meeting components are kept by ID path and looked up through the
// project each time, so a component deleted since no longer shows.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Steel/kvldSteelEndPoints.h"
#include "BusiModel/Steel/unCaBaseLGirderCompSteel.h"
#include "Platform/Core/kvldPageMemory.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;

class TCaWallCompHorzSteelPoint : public TCaBaseItem {
    KVLD_CLASS(TCaWallCompHorzSteelPoint, TCaBaseItem)

public:
    TCaWallCompHorzSteelPoint() = default;

    // ---- The components meeting the bar here (not owned) ----
    void ClearRelatedComps() { FRelatedComps.clear(); }
    void AddRelatedComp(TCaBaseComponent* Component);
    // In the order added; components that no longer resolve are left out.
    std::vector<TCaBaseComponent*> GetRelatedComps() const;

    // ---- Fields ----
    // The column kind as analysed; GetColumnKind answers it.
    void SetColumnKind(std::string_view Value) { FColumnKind = Value; }
    void SetEndKind(std::string_view Value) { FEndKind = Value; }
    bool GetIsStart() const { return FIsStart; }
    void SetIsStart(bool Value) { FIsStart = Value; }
    void SetStartPoint(double X, double Y) { FStartPoint = {X, Y}; }
    void SetEndPoint(double X, double Y) { FEndPoint = {X, Y}; }
    GPointF GetStartPoint() const { return FStartPoint; }
    GPointF GetEndPoint() const { return FEndPoint; }
    // The point's own place on the bar's line: its start or its end.
    GPointF GetOwnPoint() const { return FIsStart ? FStartPoint : FEndPoint; }
    std::string GetSupportSubClass() const { return FSupportSubClass.str(); }
    void SetSupportSubClass(std::string_view Value) { FSupportSubClass = Value; }
    std::string GetSupportWallPosition() const { return FSupportWallPosition.str(); }
    void SetSupportWallPosition(std::string_view Value) { FSupportWallPosition = Value; }

    // ---- What the bar asks ----
    // -1, 0 or +1: the side of the bar's line on which the meeting wall lies.
    virtual int GetWallSide();
    // The line of a meeting component; false when it gives none.
    virtual bool GetRelatedLine(TCaBaseComponent* Component, GLineSeg& Segment);
    // The width, along the bar, of the support the bar anchors in.
    virtual double GetSupportWidth();
    // The angle between the bar and the meeting wall, radians to two decimals.
    virtual double GetWallAngle();
    // "内侧" or "外侧": the face of the wall the bar belongs to at this end.
    virtual std::string GetSideText();
    // Sets the column kind and the end kind from the meeting components.
    virtual void Analyse();

    std::string GetColumnKind() const { return FColumnKind.str(); }
    // The end kind; an oblique junction at an end or concrete column reads "丁字".
    std::string GetEndKind() const;
    // The meeting wall's thickness: "墙体厚度" of the first concrete wall that
    // has it, else the cross width of the first coupling, then hidden beam.
    double GetWallThickness();
    // "保护层厚度" of the last meeting component that has it; 0 when none.
    double GetCover();
    // The floor-instance cover of the first meeting wall, coupling or hidden
    // beam ("15" when that instance has none); 0 when there is none.
    double GetSupportCover();
    // The distance between the first and the last crossing of the bar's line
    // with the component's outline, rounded; 0 without shape or crossings.
    double GetCrossWidth(TCaBaseComponent* Component);
    // Where the bar's line enters the component, on the face towards the bar's
    // other end; the own point when the line does not cross it twice.
    bool GetSupportFace(TCaBaseComponent* Component, GPointF& Point);
    // Where the bar enters its support; false when no support applied and the
    // own point is answered.
    bool GetAnchorPoint(GPointF& Point);
    // The support by priority: end or concrete column, concrete wall,
    // coupling beam, hidden column, hidden beam; nullptr when none.
    TCaBaseComponent* GetSupportComponent();
    // The support still has the recorded sub-class and "墙位置".
    bool IsSupportUnchanged();

    // The base item, then (from a point) the components, kinds, flags, line
    // and support texts.
    void Assign(TObject* Source) override;

protected:
    // The first meeting component of one of the sub-classes, in the order of
    // the meeting components; nullptr when none.
    TCaBaseComponent* FirstOfSubClass(std::initializer_list<std::string_view> SubClasses) const;
    // The cross width of the first meeting component of each sub-class in turn.
    double CrossWidthByPriority(std::initializer_list<std::string_view> SubClasses);
    // The side for the walls the filter lets in; 0 when none decides.
    template <class TFilter> int WallSideOver(TFilter Filter);
    // Column kind from the components; the walls the filter lets in decide
    // the end kind, parallel walls making a free end when asked.
    template <class TFilter> void AnalyseWith(TFilter IsWall, bool ParallelIsFree);
    double AngleTo(const GLineSeg& Wall) const;
    GLineSeg BarLine() const { return {FStartPoint, FEndPoint}; }

private:
    kvld::PageVector<kvld::PageString> FRelatedComps;
    kvld::PageString FColumnKind{"无柱"};
    kvld::PageString FEndKind{"拐角"};
    bool FIsStart = false;
    GPointF FStartPoint;
    GPointF FEndPoint;
    kvld::PageString FSupportSubClass;
    kvld::PageString FSupportWallPosition;
};

// The end point of a wall beam's bar (coupling beam, hidden beam): coupling and
// hidden beams are its walls, their centre lines their lines. The bar reads it
// through its end-point face, which answers the point's own operations.
class TCaGirderCompSteelPoint : public TCaWallCompHorzSteelPoint, public ICaGirderSteelEndPoint {
    KVLD_CLASS(TCaGirderCompSteelPoint, TCaWallCompHorzSteelPoint)

public:
    int GetWallSide() override;
    bool GetRelatedLine(TCaBaseComponent* Component, GLineSeg& Segment) override;
    double GetSupportWidth() override;
    double GetWallAngle() override;
    std::string GetSideText() override;
    void Analyse() override;

    using TCaWallCompHorzSteelPoint::GetColumnKind;
    using TCaWallCompHorzSteelPoint::GetEndKind;
    std::string GetEndKind() override { return TCaWallCompHorzSteelPoint::GetEndKind(); }
    std::string GetColumnKind() override { return TCaWallCompHorzSteelPoint::GetColumnKind(); }
    double GetCover() override { return TCaWallCompHorzSteelPoint::GetCover(); }
    double GetSupportCover() override { return TCaWallCompHorzSteelPoint::GetSupportCover(); }
};

// The point classes, for the owners that make them by class name.
void RegisterWallSteelPointClasses();

#pragma once
// The span of a project beam on one floor and the span list of a floor item.
// A span finds its supports by position through the floor item that holds it,
// and its section through the floor's instance of the beam component.
#include "BusiModel/Components/unCaCompSpan.h"
#include "BusiModel/Components/unCaMarkRect.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Rules/kvldFoundationModelIntf.h"
#include "BusiModel/Rules/kvldGirderModelIntf.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>
#include <vector>

namespace kvld {
struct TTextFont;
}

class ICaFloorMultiPolygonItem;
class TCaMultiPolygonList;
class TCaUpHoldSeat;

class TCaPrjCompSpan : public TCaCompSpan, public kvld::IGirderSpan, public kvld::IFormLengthSpan {
    KVLD_CLASS(TCaPrjCompSpan, TCaCompSpan)

public:
    TCaPrjCompSpan() = default;

    // The support at the start or end point (asked of the floor item); nullptr
    // when none.
    TCaUpHoldSeat* GetStartUpHoldSeat();
    TCaUpHoldSeat* GetEndUpHoldSeat();
    // The support at that end is used by at most one span: it ends the beam.
    // False without that support.
    bool IsStartSupportAtGirderEnd();
    bool IsEndSupportAtGirderEnd();
    // 0 both ends have a support of a kind other than 3, 1 the start has none,
    // 2 the end has none, 3 neither.
    int GetSupportKind();
    // The length less what the supports take off, to 3 decimals.
    double GetNetLength();
    // The width of the start support's host; 0 without start support.
    double GetStartSupportWidth();
    // The component of the support at that end; nullptr when none.
    TObject* GetStartSupportComponent();
    TObject* GetEndSupportComponent();

    std::string GetStartUpHoldSeatIdpath() const { return FStartSeatIDPath.str(); }
    void SetStartUpHoldSeatIdpath(std::string_view Value) { FStartSeatIDPath = Value; }
    std::string GetEndUpHoldSeatIdpath() const { return FEndSeatIDPath.str(); }
    void SetEndUpHoldSeatIdpath(std::string_view Value) { FEndSeatIDPath = Value; }
    std::string GetBPCompID() const { return FBPCompID.str(); }
    void SetBPCompID(std::string_view Value) { FBPCompID = Value; }
    // IDs of the floor item's polygons that belong to the span.
    std::vector<std::string> GetPolygonIDs() const override;
    void SetPolygonIDs(const std::vector<std::string>& IDs);
    void AddPolygonID(std::string_view ID);
    bool HasPolygonID(std::string_view ID) const;

    // Across the drawn line: W/2 centres the beam on it.
    double GetSpanOffSetValue() const { return FSpanOffSetValue; }
    // Also the span at the same index on every other floor of the shape.
    void SetSpanOffSetValue(double Value);
    // The width of the span's component (its sub-component on the floor, else
    // the floor's instance), else "b" of the span's section shape; the stored
    // width when that is 0. A width read that differs is stored (re-centring).
    double GetLineWidth() override;
    // A new width re-centres the span.
    void SetLineWidth(double Value) override;
    // The width of this span and of the span at the same index on every other
    // floor: through SetLineWidth when ViaSetter, else the width alone.
    void SetLineWidthOnAllFloors(bool ViaSetter, double Value);
    // The drawn line moved across to where the beam's centre lies; an arc span
    // leaves Line as it is.
    void GetOffsetSpanLine(GLineSeg& Line);
    // The offset line cut to the span's polygons (from the first to the last
    // crossing, in the span's direction).
    void GetClippedSpanLine(GLineSeg& Line);
    // Copies of the polygons whose IDs the span holds.
    void CollectSpanPolygons(TCaMultiPolygonList& List);
    // HitKind := 2 when P lies in the span's rectangle or within 12 of its line.
    void HitTest(const GPointF& P, int& HitKind);
    // The rectangle of width W around P1->P2: P1-left, P1-right, P2-right, P2-left.
    static void GetSpanRectangle(const GPointF& P1, const GPointF& P2, double W, TArrayGPointF& Corners);
    // The offset differs from half the width by more than 0.1.
    bool IsOffset();
    // The span's sub-component has its own section parameters.
    bool IsSectionChanged();
    // The sub-component at the span's index of the girder's instance on the
    // span's floor; the instance itself for a single span without
    // sub-components; nullptr otherwise.
    TObject* GetSpanComponent() override;

    // ---- In-situ label texts ----
    // Lays out the span's label texts (text height TextHeight pixels) beside
    // its clipped line and answers the shared list; empty without sheet.
    TCaMarkRectList& BuildLabelRects(int TextHeight, std::string_view Kind, float OffsetX, float OffsetY,
                                     float OriginX, float OriginY, float Zoom);
    // The same, measuring the text height of Font.
    TCaMarkRectList& BuildLabelRects(const kvld::TTextFont& Font, std::string_view Kind, float OffsetX,
                                     float OffsetY, float OriginX, float OriginY, float Zoom);
    static TCaMarkRectList& GetLabelRects();
    // The property PropName of the span's in-situ label (span number ID + 1)
    // of the girder; empty when any link is missing.
    std::string GetLabelText(std::string_view PropName);

    // kvld::IGirderSpan: the girder break names the span's sub-component and
    // its polygons through these (polygon IDs as their decimal texts).
    using TCaCompSpan::GetCompID;
    std::string GetCompID() override;
    void SetCompID(std::string_view Value) override;
    using TCaCompSpan::SetID;
    void SetID(int Value) override;
    void ClearPolygonIDs() override;
    void AddPolygonID(int ID) override;
    bool ContainsPolygon(const TCaMultiPolygon& Polygon) override;

    // Also BPCompID, the width, the offset, the polygon IDs and the ID; the
    // support ID paths are not copied.
    void Assign(TObject* Source) override;

    std::string GetElementName() override { return "Span"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    // The floor polygon item that holds the span list; nullptr outside one.
    ICaFloorMultiPolygonItem* GetFloorItemIntf();
    // The span at this span's index on each other floor of the shape.
    template <class TVisit> void ForSameSpanOnOtherFloors(TVisit Visit);

    kvld::PageVector<kvld::PageString> FPolygonIDs;
    kvld::PageString FBPCompID;
    kvld::PageString FStartSeatIDPath;
    kvld::PageString FEndSeatIDPath;
    double FSpanOffSetValue = 0;
};

class TCaPrjCompSpanList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaPrjCompSpanList, TCaDefaultBaseItemList)
    // In the undo pages with the plan shape's floor polygons.
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaPrjCompSpanList() = default;

    // nullptr out of range.
    TCaPrjCompSpan* GetSpan(int Index) const;
    // The span queries by index; false, 0 or nullptr when the index holds no span.
    bool IsStartSupportAtGirderEnd(int Index) const;
    bool IsEndSupportAtGirderEnd(int Index) const;
    int GetSupportKind(int Index) const;
    double GetNetLength(int Index) const;
    TObject* GetStartSupportComponent(int Index) const;
    TObject* GetEndSupportComponent(int Index) const;
    // Moves both ends of every span.
    void MoveBy(double DX, double DY);
    // Fewer than two spans start or end at Seat.
    bool IsSupportUsedOnce(TCaUpHoldSeat* Seat) const;

    virtual void RotateAndMove(double CX, double CY, double Angle, double DX, double DY);
    virtual void MirrorAboutHorizontal(double Y0);
    virtual void MirrorAboutVertical(double X0);
    virtual void MirrorAboutLine(double Slope, double Intercept);

    void Assign(TObject* Source) override;
    void SetOwner(TObject* Owner) override;

    std::string GetElementName() override { return "SpanList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes&) override {}
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
};

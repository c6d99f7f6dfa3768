#pragma once
// The span of a project beam on one floor and the span list of a floor item.
// A span finds its supports by position through the floor item that holds it,
// and its section through the floor's instance of the beam component.
#include "BusiModel/Components/unCaCompSpan.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>
#include <vector>

class ICaFloorMultiPolygonItem;
class TCaUpHoldSeat;

class TCaPrjCompSpan : public TCaCompSpan {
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
    std::vector<std::string> GetPolygonIDs() const;
    void SetPolygonIDs(const std::vector<std::string>& IDs);
    void AddPolygonID(std::string_view ID);
    bool HasPolygonID(std::string_view ID) const;

    // Across the drawn line: W/2 centres the beam on it.
    double GetSpanOffSetValue() const { return FSpanOffSetValue; }
    void SetSpanOffSetValue(double Value) { FSpanOffSetValue = Value; }
    // The width of the span's component (its sub-component on the floor, else
    // the floor's instance), else the stored width.
    double GetLineWidth() override;
    // The offset differs from half the width by more than 0.1.
    bool IsOffset();
    // The span's sub-component has its own section parameters.
    bool IsSectionChanged();
    // The span's sub-component (else the floor's instance); nullptr when none.
    TObject* GetSpanComponent();

    // Also BPCompID, the width, the offset, the polygon IDs and the ID; the
    // support ID paths are not copied.
    void Assign(TObject* Source) override;

    std::string GetElementName() override { return "Span"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    ICaFloorMultiPolygonItem* FloorItem();

    kvld::PageVector<kvld::PageString> FPolygonIDs;
    kvld::PageString FBPCompID;
    kvld::PageString FStartSeatIDPath;
    kvld::PageString FEndSeatIDPath;
    double FSpanOffSetValue = 0;
};

class TCaPrjCompSpanList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaPrjCompSpanList, TCaDefaultBaseItemList)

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

#pragma once
// The distributed bars of a concrete wall: the long-bar base with its placement
// numbers, the vertical bar (垂直分布钢筋), which reads the wall above, the
// component below and the slab or beam on top, and the horizontal bar
// (水平分布钢筋), which owns its two end points and measures its net length
// from their end cases. The two status classes answer the wall status variables of the
// formula rules.
#include "BusiModel/Steel/unCaBaseWallCompSteel.h"
#include "BusiModel/Steel/unCaWallCompHorzSteelPoint.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaWallCompLongSteel : public TCaBaseWallCompSteel {
    KVLD_CLASS(TCaWallCompLongSteel, TCaBaseWallCompSteel)

public:
    double GetOffset() const { return FOffset; }
    void SetOffset(double Value) { FOffset = Value; }
    std::int32_t GetBreakKind() const { return FBreakKind; }
    void SetBreakKind(std::int32_t Value) { FBreakKind = Value; }
    double GetBarLength() const { return FBarLength; }
    void SetBarLength(double Value) { FBarLength = Value; }

    void Assign(TObject* Source) override;
    // "OFS", "BRKT" and "BL" after the bar's attributes.
    std::string GetXmlAttributes() override;
    // A missing or bad number keeps 0.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    double FOffset = 0;
    std::int32_t FBreakKind = 0;
    double FBarLength = 0;
};

class TCaWallCompVertSteel : public TCaWallCompLongSteel {
    KVLD_CLASS(TCaWallCompVertSteel, TCaWallCompLongSteel)

public:
    TCaWallCompVertSteel();

    bool GetLowPosition() const { return FLowPosition; }
    void SetLowPosition(bool Value) { FLowPosition = Value; }
    bool GetCSPD() const { return FCSPD; }
    void SetCSPD(bool Value) { FCSPD = Value; }
    std::int32_t GetPTP() const { return FPTP; }
    void SetPTP(std::int32_t Value) { FPTP = Value; }
    std::int32_t GetWSI() const { return FWSI; }
    void SetWSI(std::int32_t Value) { FWSI = Value; }
    bool GetOwnCode() const { return FOwnCode; }
    void SetOwnCode(bool Value) { FOwnCode = Value; }
    // Among the first fifth (rounded up) of the bars of its wall relation.
    bool GetFirstFifth() const { return FFirstFifth; }
    void SetFirstFifth(bool Value) { FFirstFifth = Value; }
    bool GetAnchoredAtSlab() const { return FAnchoredAtSlab; }
    std::int32_t GetRowCount() const { return FRowCount; }
    void SetRowCount(std::int32_t Value) { FRowCount = Value; }
    // The wall's relation record at the bar's segment index: kind 0 the
    // component above, 1 the one below, 2 the slab or beam on top; nullptr
    // when there is none.
    TCaComponent* GetRelatedComponent(int Kind) const;
    // "板厚": the largest "板厚度" of the cast-in-place slabs the wall touches
    // on its floor; 0 without wall or slab.
    double GetSlabThickness() const;

    std::string GetSteelTypeChs() const override { return "竖直筋"; }
    // The own code, or "垂直插筋" for a dowel.
    std::string GetCode() const override;
    // "绑扎": 500; a welded joint: 35 d but above 500; other joints: 35 d.
    double GetStaggerLength() override;
    // "本层底端高度": the height of the bar's lower end above the wall's base.
    // A tied bar starts at the base, the high half of the bars lapped
    // staggered at a foundation top 1.2 laE and a stagger above it; a welded
    // or coupled bar at its joint over the non-connection zone, the high half
    // a stagger higher.
    double GetLowerEndHeight();
    // "锚固计算起点", "本层底端高度" and "板厚"; other names go to the wall bar.
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetVariableValueText(std::string_view Name, std::string& Text) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;
    // "下层构件" is the component below, "上层单筋" the first bar of the wall
    // above; other scopes as for every bar.
    ICaScript* GetScopeIntf(std::string_view Name) override;

    void Assign(TObject* Source) override;
    // "CSPD", "PTP" and "WSI" after the long bar's attributes.
    std::string GetXmlAttributes() override;
    // A "PTP" or "WSI" that is no integer raises the conversion error.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    bool VertVariable(std::string_view Name, double& Value);
    // The anchorage start by "顶层墙身垂直筋锚固计算起点"; 0 without wall.
    double GetAnchorStart();

    bool FLowPosition = false;
    bool FCSPD = false;
    std::int32_t FPTP = 0;
    std::int32_t FWSI = 0;
    bool FOwnCode = false;
    bool FAnchoredAtSlab = false;
    bool FFirstFifth = false;
    std::int32_t FRowCount = 0;
};

class TCaWallCompHorzSteel : public TCaWallCompLongSteel, public kvld::ISteelEndPoints {
    KVLD_CLASS(TCaWallCompHorzSteel, TCaWallCompLongSteel)

public:
    TCaWallCompHorzSteel();

    std::uint8_t GetCutEnd() const { return FCutEnd; }
    void SetCutEnd(std::uint8_t Value) { FCutEnd = Value; }
    std::int32_t GetPTP() const { return FPTP; }
    void SetPTP(std::int32_t Value) { FPTP = Value; }
    bool GetIU() const { return FIU; }
    void SetIU(bool Value) { FIU = Value; }
    TCaWallCompHorzSteelPoint& GetStartPointInfo() { return FStartPoint; }
    TCaWallCompHorzSteelPoint& GetEndPointInfo() { return FEndPoint; }
    TCaWallCompHorzSteelPoint* GetSteelEndPoint(bool Start) override { return Start ? &FStartPoint : &FEndPoint; }

    // The largest PTP among the horizontal bars of the bar's list (its own
    // when it is in none), and whether this bar lies between the outer rows.
    std::int32_t GetRowsOfWall() const;
    bool IsMiddleRow() const;

    std::string GetSteelTypeChs() const override { return "水平筋,侧面纵筋"; }
    // The length between the two end points by their end cases.
    double GetWallNetLength() override;
    // "左夹角" and "右夹角"; other names go to the wall bar.
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetVariableValueText(std::string_view Name, std::string& Text) override;

    // The long bar, PTP, IU and the two end points.
    void Assign(TObject* Source) override;
    // "PTP" and "IU" after the long bar's attributes.
    std::string GetXmlAttributes() override;
    // A bad "PTP" keeps the field, a bad "IU" gives false.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    bool AngleVariable(std::string_view Name, double& Value);
    double CutEndLength();
    // A piece broken at an opening: its own length and what its wall end adds.
    double OpeningPieceLength();
    // The change an end makes to the length between the computed end points.
    double EndAdjustment(TCaWallCompHorzSteelPoint& Point, bool Start);
    double ObliqueTeeExtension(double Angle);
    double ObliqueCornerExtension(double Angle);
    double RowSpacing(double Thickness, double Cover, int Rows) const;

    std::uint8_t FCutEnd = 0;
    std::int32_t FPTP = 0;
    bool FIU = false;
    TCaWallCompHorzSteelPoint FStartPoint;
    TCaWallCompHorzSteelPoint FEndPoint;
};

// The wall's tie bar (墙身拉筋): its spacing as the notation wrote it after
// "@" ("600*600") and whether its count comes from the notation (1) or from
// the spacing (3). Its calculation lives with the wall steel calculation.
class TCaWallCompStretchSteel : public TCaBaseWallCompSteel {
    KVLD_CLASS(TCaWallCompStretchSteel, TCaBaseWallCompSteel)

public:
    TCaWallCompStretchSteel();

    std::string GetSpacing() const { return FSpacing.str(); }
    void SetSpacing(std::string_view Value) { FSpacing = Value; }
    std::uint8_t GetCountMode() const { return FCountMode; }
    void SetCountMode(std::uint8_t Value) { FCountMode = Value; }

    void Assign(TObject* Source) override;
    // "DS" and "HSNRT" after the bar's attributes.
    std::string GetXmlAttributes() override;
    // A missing "DS" reads empty, a missing "HSNRT" 1, one that is no
    // integer 0.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    kvld::PageString FSpacing;
    std::uint8_t FCountMode = 1;
};

// The status variables of the formula rules for vertical wall bars.
class TCaVerWallCompSteelStatus : public TObject {
    KVLD_CLASS(TCaVerWallCompSteelStatus, TObject)

public:
    // Group "主筋" or "插筋" (case ignored); other groups and names set nothing.
    static void GetVerWallSteelStatus(TCaBaseCompSteel* Steel, std::string_view Name, std::string& Value,
                                      std::string_view Group);
};

// The status variables for horizontal wall bars (and wall-beam side bars).
class TCaHorWallCompSteelStatus : public TObject {
    KVLD_CLASS(TCaHorWallCompSteelStatus, TObject)

public:
    // Start: the first end point, else the second.
    static void GetHorWallSteelStatus(TCaBaseCompSteel* Steel, std::string_view Name, std::string& Value,
                                      bool Start);
};

// The wall and strip-footing bar classes under their kind words, the wall
// point classes by name.
void RegisterWallSteelClasses();

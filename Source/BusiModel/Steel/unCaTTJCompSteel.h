#pragma once
// The bars of a concrete strip footing (砼条基): the base with the bar's run in
// plan, the stress bar, and the distribution bar whose ends meet other strips
// in L-, T- and cross-shaped junctions, through or not; and the status the
// formula rules ask of distribution bars.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaComponent;

class TCaBaseTTJCompSteel : public TCaBaseCompSteel {
    KVLD_CLASS(TCaBaseTTJCompSteel, TCaBaseCompSteel)

public:
    TCaBaseTTJCompSteel();

    GPointF GetStartPoint() const { return FStartPoint; }
    void SetStartPoint(const GPointF& Value) { FStartPoint = Value; }
    GPointF GetEndPoint() const { return FEndPoint; }
    void SetEndPoint(const GPointF& Value) { FEndPoint = Value; }

    std::string GetSteelTypeChs() const override { return "砼条基钢筋"; }
    // The distance between the two points to the whole millimetre, halves to
    // the even one.
    virtual double GetNetLength();
    // "净长", "锚固长度" (la, or laE for a seismic footing) and "伸入长度".
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetVariableValueText(std::string_view Name, std::string& Text) override;

    // The extension into a through strip by the setting
    // "非贯通条基分布筋伸入贯通条基内的长度": a number, or an expression in which
    // "ha" is the footing section's width; 0 when it does not evaluate.
    double GetExtension();

protected:
    TCaComponent* GetFooting() const;

private:
    bool FootingVariable(std::string_view Name, double& Value);

    GPointF FStartPoint;
    GPointF FEndPoint;
};

// A main bar: "纵向受力筋" laid across the footing and spread along its axis,
// or "横向受力筋" of the free ends, spread across the width. The joints with
// other strips at its two ends and the crossings on its way shorten or
// lengthen its run.
class TCaTTJCompStressSteel : public TCaBaseTTJCompSteel {
    KVLD_CLASS(TCaTTJCompStressSteel, TCaBaseTTJCompSteel)

public:
    TCaTTJCompStressSteel();

    std::string GetSpacing() const { return FSpacing.str(); }
    void SetSpacing(std::string_view Value) { FSpacing = Value; }
    std::string GetDirection() const { return FDirection.str(); }
    void SetDirection(std::string_view Value) { FDirection = Value; }
    double GetStartWidth() const { return FStartWidth; }
    void SetStartWidth(double Value) { FStartWidth = Value; }
    double GetEndWidth() const { return FEndWidth; }
    void SetEndWidth(double Value) { FEndWidth = Value; }
    std::int32_t GetFreeEndCount() const { return FFreeEndCount; }
    void SetFreeEndCount(std::int32_t Value) { FFreeEndCount = Value; }
    std::int32_t GetCrossCount() const { return FCrossCount; }
    void SetCrossCount(std::int32_t Value) { FCrossCount = Value; }
    double GetCrossWidthSum() const { return FCrossWidthSum; }
    void SetCrossWidthSum(double Value) { FCrossWidthSum = Value; }
    bool GetStartBreak() const { return FStartBreak; }
    void SetStartBreak(bool Value) { FStartBreak = Value; }
    bool GetEndBreak() const { return FEndBreak; }
    void SetEndBreak(bool Value) { FEndBreak = Value; }

    // The axis run to the whole millimetre, less half the joined width at an
    // end where the bars break and more where they run on, less the widths
    // of the crossings.
    double GetNetLength() override;
    // The setting "条形基础边缘第一根钢筋距基础边的距离": a number, "BHC" for
    // the cover, or an expression over "S" (the spacing) and "MIN".
    std::string GetEdgeDistanceText();
    // The setting "非贯通条基受力筋伸入贯通条基内的长度": a number, or an
    // expression over "ha", the width of the joined strips.
    std::string GetExtensionText();

private:
    kvld::PageString FSpacing;
    kvld::PageString FDirection;
    double FStartWidth = 0;
    double FEndWidth = 0;
    std::int32_t FFreeEndCount = 2;
    std::int32_t FCrossCount = 0;
    double FCrossWidthSum = 0;
    bool FStartBreak = false;
    bool FEndBreak = false;
};

class TCaTTJCompBottomStressSteel : public TCaTTJCompStressSteel {
    KVLD_CLASS(TCaTTJCompBottomStressSteel, TCaTTJCompStressSteel)

public:
    TCaTTJCompBottomStressSteel();
    std::string GetSteelTypeChs() const override { return "底部受力筋"; }
};

class TCaTTJCompTopStressSteel : public TCaTTJCompStressSteel {
    KVLD_CLASS(TCaTTJCompTopStressSteel, TCaTTJCompStressSteel)

public:
    TCaTTJCompTopStressSteel();
    std::string GetSteelTypeChs() const override { return "顶部受力筋"; }
};

class TCaTTJCompDistributeSteel : public TCaBaseTTJCompSteel {
    KVLD_CLASS(TCaTTJCompDistributeSteel, TCaBaseTTJCompSteel)

public:
    TCaTTJCompDistributeSteel();

    bool GetHasEndPoints() const { return FHasEndPoints; }
    void SetHasEndPoints(bool Value) { FHasEndPoints = Value; }
    std::uint8_t GetFirstSide() const { return FFirstSide; }
    void SetFirstSide(std::uint8_t Value) { FFirstSide = Value; }
    // The intersecting component text, junction type ("L形", "T形", "十字"),
    // extension (mm) and through flag of the start (Start) or the end.
    std::string GetIntersectComp(bool Start) const { return (Start ? FStartComp : FEndComp).str(); }
    void SetIntersectComp(bool Start, std::string_view Value) { (Start ? FStartComp : FEndComp) = Value; }
    std::string GetJunction(bool Start) const { return (Start ? FStartJunction : FEndJunction).str(); }
    void SetJunction(bool Start, std::string_view Value) { (Start ? FStartJunction : FEndJunction) = Value; }
    double GetEndExtension(bool Start) const { return Start ? FStartExtension : FEndExtension; }
    void SetEndExtension(bool Start, double Value) { (Start ? FStartExtension : FEndExtension) = Value; }
    bool GetThrough(bool Start) const { return Start ? FStartThrough : FEndThrough; }
    void SetThrough(bool Start, bool Value) { (Start ? FStartThrough : FEndThrough) = Value; }

    std::string GetSteelTypeChs() const override { return "条基分布筋"; }
    // Without end points the footing's length; otherwise the run to one
    // decimal, lengthened at through L and T junctions and shortened at the
    // others.
    double GetNetLength() override;

private:
    double EndChange(bool Start) const;

    bool FHasEndPoints = false;
    std::uint8_t FFirstSide = 0;
    kvld::PageString FStartComp;
    kvld::PageString FEndComp;
    kvld::PageString FStartJunction;
    kvld::PageString FEndJunction;
    double FStartExtension = 0;
    double FEndExtension = 0;
    bool FStartThrough = false;
    bool FEndThrough = false;
};

// The status variables of distribution bars.
class TCaDistTTJCompSteelStatus : public TObject {
    KVLD_CLASS(TCaDistTTJCompSteelStatus, TObject)

public:
    // Start: the start's data, else the end's. A bar of another class raises
    // the class-cast error.
    static void GetDistTTJSteelStatus(TCaBaseCompSteel* Steel, std::string_view Name, std::string& Value, bool Start);
};

// The strip-footing bar classes under their kind words.
void RegisterTTJSteelClasses();

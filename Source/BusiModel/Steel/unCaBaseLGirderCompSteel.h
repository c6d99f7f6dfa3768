#pragma once
// The bars of coupling beams (连梁), which behave like wall bars at their
// ends: each owns an end point at its start and its end that tells what it
// meets there (a corner, a hidden pillar, an oblique wall), and derives from
// them its net length, support widths, slant lengths, covers and angles. The
// side bars are the wall's horizontal bars continued through the beam.
#include "BusiModel/Steel/kvldSteelEndPoints.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class ICaSteel;

namespace kvld {

// The plain clear length of a coupling or hidden beam: its whole clear length
// between the components it meets, as a number; 0 without one or without a
// component.
double ShapeClearLength(ICaSteel* Intf);

} // namespace kvld

// What a coupling-beam bar reads of one of its end points.
class ICaGirderSteelEndPoint {
public:
    // "端部", "拐角", "斜交转角墙", "丁字", "斜交丁字墙", ...
    virtual std::string GetEndKind() = 0;
    // "无柱", "暗柱" or "端柱".
    virtual std::string GetColumnKind() = 0;
    // "内侧" or "外侧": the face of the wall the bar belongs to at this end.
    virtual std::string GetSideText() = 0;
    // The angle between the bar and the wall met there (radians).
    virtual double GetWallAngle() = 0;
    // The width of the support the bar anchors in, along the bar.
    virtual double GetSupportWidth() = 0;
    // The cover of the components met there.
    virtual double GetCover() = 0;
    // The cover of the wall, coupling beam or hidden beam met there.
    virtual double GetSupportCover() = 0;

protected:
    ~ICaGirderSteelEndPoint() = default;
};

class TCaBaseLGirderCompSteel : public TCaBaseCompSteel {
    KVLD_CLASS(TCaBaseLGirderCompSteel, TCaBaseCompSteel)

public:
    // The class name of the end points the bar makes.
    static constexpr std::string_view kEndPointClass = "TCaGirderCompSteelPoint";

    TCaBaseLGirderCompSteel();
    ~TCaBaseLGirderCompSteel() override;

    std::int32_t GetBarTypeNo() const { return FBarTypeNo; }
    void SetBarTypeNo(std::int32_t Value) { FBarTypeNo = Value; }
    // The end points; nullptr while no end point class is registered.
    TObject* GetStartPoint() const { return FStartPoint.get(); }
    TObject* GetEndPoint() const { return FEndPoint.get(); }

    std::string GetSteelTypeChs() const override { return "梁筋"; }
    virtual double GetNetLength();
    // The lap of the bar; 0 in the base.
    virtual double GetBarLapLength() { return 0; }
    double GetSupportWidth(bool AtStart);
    // What the bar reads of its start or end point; nullptr without one.
    ICaGirderSteelEndPoint* GetPointIntf(bool AtStart) const { return Point(AtStart); }
    double GetSlantLength(bool AtStart);
    double GetCoverAt(bool AtStart);
    double GetAngle(bool AtStart);
    // The oblique lengths at an end point.
    double GetObliqueTeeLength(bool AtStart);
    double GetObliqueCornerLength(bool AtStart);

    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;
    // The bar type number and the end points go along with the base copy.
    void Assign(TObject* Source) override;
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    // What the bar reads of its start or end point; nullptr without one.
    virtual ICaGirderSteelEndPoint* Point(bool AtStart) const;
    ICaSteel* GetCompIntf() const;
    // Side bars take their cover and slant from the walls met.
    virtual bool IsSideBar() const { return false; }

private:
    bool LGirderVariable(std::string_view Name, double& Value);

    std::int32_t FBarTypeNo = 0;
    std::unique_ptr<TObject> FStartPoint;
    std::unique_ptr<TObject> FEndPoint;
};

// The base of hidden-beam (暗梁) bars: the run is the drawn line's net length,
// without the corrections at the ends.
class TCaBaseAGirderCompSteel : public TCaBaseLGirderCompSteel {
    KVLD_CLASS(TCaBaseAGirderCompSteel, TCaBaseLGirderCompSteel)

public:
    TCaBaseAGirderCompSteel() = default;

    // The first of the component's shape line lengths; 0 without one.
    double GetNetLength() override;
};

// The side bar of a coupling beam ("侧面纵筋").
class TCaGirderCompSideSteel : public TCaBaseLGirderCompSteel, public kvld::ISteelEndPoints {
    KVLD_CLASS(TCaGirderCompSideSteel, TCaBaseLGirderCompSteel)

public:
    TCaGirderCompSideSteel();

    // The face of the beam the bar lies on (1 one face, another value the other).
    std::int32_t GetSidePosition() const { return FSidePosition; }
    void SetSidePosition(std::int32_t Value) { FSidePosition = Value; }

    std::string GetSteelTypeChs() const override { return "水平筋,侧面纵筋"; }
    std::string GetLapMethodSetting() override { return "按搭接错开百分率计算"; }
    // By the setting "墙身钢筋搭接长度", at least 300; 0 for bars not tied.
    double GetBarLapLength() override;
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // Its end points answer the wall status questions as a wall's horizontal bar's do.
    TCaWallCompHorzSteelPoint* GetSteelEndPoint(bool Start) override;

protected:
    bool IsSideBar() const override { return true; }

private:
    std::int32_t FSidePosition = 0;
};

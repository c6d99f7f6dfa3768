#pragma once
// What the hoops of beams and of foundation beams share: the layout fields a
// hoop layout sets through the hoop face (spacings, hoop number, shape number,
// limb text, hoop type) with their attributes in the element, and the hoop
// variables of the length formulas, which are read from the span the hoop
// starts in.
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaHoopSteelItemIntf.h"
#include "BusiModel/Steel/unCaSteelParamConst.h"
#include "BusiModel/SteelCalc/kvldGroupedBar.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaBaseSingleSteelList;
class TCaComponent;

namespace kvld {

// The largest diameter of the beam bars of the list whose span range holds the
// span (foundation-beam bars count when they are top, bottom or support bars);
// 0 when none.
double SpanMaxDiameter(const TCaBaseSingleSteelList* List, std::string_view Span);

// Where a hoop reads its variables: its beam and the span it starts in.
struct THoopSpan {
    TCaBaseCompSteel& FBar;
    TCaComponent* FBeam = nullptr;
    std::string FSpan;
};

// The hoop names "箍筋直径", "gd", "d", "bhc", "保护层", "B", "H" and "起点高"
// (ignoring case), in mm; false for other names and for "B" and "H" without a
// component of the span.
bool HoopVariableValue(const THoopSpan& Hoop, std::string_view Name, double& Value, std::string& Unit);

// The text of a hoop name: the diameter text for "箍筋直径" and "gd", the value
// of the others; "错误" for a name without a value. With SpanCover false the
// cover is the beam's own and "起点高" has no text.
std::string HoopVariableText(const THoopSpan& Hoop, std::string_view Name, bool SpanCover);

// An integer attribute when present and an integer; Value untouched otherwise.
inline void ReadIntegerAttribute(const TCaSAXAttributes& Attributes, std::string_view Name, std::int32_t& Value)
{
    std::string text;
    std::int32_t value = 0;
    if (Attributes.TryGetValue(Name, text) && TryStrToInt(text, value))
        Value = value;
}

// The layout fields of a hoop on the bar base TBase, written after the base's
// attributes and read back with the defaults of hoops written before a field.
template <class TBase> class THoopSteelOf : public TBase, public ICaHoopSteelItem {
public:
    // Spacings in and outside the densified zones, read back as written.
    double GetSteelMin() const { return FSteelMin; }
    void SetSteelMin(double Value) { FSteelMin = Value; }
    double GetSteelMax() const { return FSteelMax; }
    void SetSteelMax(double Value) { FSteelMax = Value; }
    std::string GetOwnerLimbs() const { return FOwnerLimbs.str(); }
    void SetOwnerLimbs(std::string_view Value) { FOwnerLimbs = Value; }
    THoopSteelType GetHoopSteelType() const { return FHoopSteelType; }
    void SetHoopSteelType(THoopSteelType Value) { FHoopSteelType = Value; }
    std::int32_t GetHoopShapeNo() const { return FHoopShapeNo; }

    // ICaHoopSteelItem
    std::string GetHoopSteelNo() const override { return FHoopSteelNo.str(); }
    void SetHoopSteelNo(std::string_view Value) override { FHoopSteelNo = Value; }
    void SetHoopSteelType(std::uint8_t Value) override { FHoopSteelType = static_cast<THoopSteelType>(Value); }
    void SetHoopShapeNo(std::int32_t Value) override { FHoopShapeNo = Value; }
    void SetOLS(std::string_view Value) override { SetOwnerLimbs(Value); }

    std::string GetSteelTypeChs() const override { return "箍筋"; }

    std::string GetXmlAttributes() override
    {
        std::string text = TBase::GetXmlAttributes();
        TBase::AppendAttr(text, "SteelMin", XmlFloatToStr(FSteelMin));
        TBase::AppendAttr(text, "SteelMax", XmlFloatToStr(FSteelMax));
        TBase::AppendAttr(text, "OLS", FOwnerLimbs.view());
        TBase::AppendAttr(text, "HoopSteelType", XmlIntToStr(FHoopSteelType));
        TBase::AppendAttr(text, "HoopSteelNo", FHoopSteelNo.view());
        TBase::AppendAttr(text, "HoopShapeNo", XmlIntToStr(FHoopShapeNo));
        return text;
    }
    void ReadAttributes(const TCaSAXAttributes& Attributes) override
    {
        TBase::ReadAttributes(Attributes);
        std::string text;
        std::int32_t value = 0;
        if (!Attributes.TryGetValue("HoopSteelType", text))
            FHoopSteelType = hstBSide;
        else
            FHoopSteelType = static_cast<THoopSteelType>(TryStrToInt(text, value) ? value : 0);
        FHoopSteelNo = Attributes.GetValueOr("HoopSteelNo", "2#");
        FHoopShapeNo = Attributes.TryGetValue("HoopShapeNo", text) && TryStrToInt(text, value) ? value : 1;
        FOwnerLimbs = Attributes.GetValueOr("OLS", "2");
        ReadFloatAttribute(Attributes, "SteelMin", FSteelMin);
        ReadFloatAttribute(Attributes, "SteelMax", FSteelMax);
    }

protected:
    THoopSteelOf() = default;

private:
    double FSteelMin = 0;
    double FSteelMax = 0;
    kvld::PageString FHoopSteelNo;
    std::int32_t FHoopShapeNo = 0;
    kvld::PageString FOwnerLimbs;
    THoopSteelType FHoopSteelType = hstBSide;
};

// A tie on the hoop class THoop: its row count (Rows; 1 when missing or bad).
template <class THoop> class TTieSteelOf : public THoop {
public:
    std::int32_t GetRows() const { return FRows; }
    void SetRows(std::int32_t Value) { FRows = Value; }

    std::string GetSteelTypeChs() const override { return "拉筋"; }
    std::string GetXmlAttributes() override
    {
        std::string text = THoop::GetXmlAttributes();
        THoop::AppendAttr(text, "Rows", XmlIntToStr(FRows));
        return text;
    }
    void ReadAttributes(const TCaSAXAttributes& Attributes) override
    {
        THoop::ReadAttributes(Attributes);
        FRows = 1;
        ReadIntegerAttribute(Attributes, "Rows", FRows);
    }

protected:
    TTieSteelOf() { THoop::SetCompSteelType("拉筋"); }

private:
    std::int32_t FRows = 0;
};

// An additional hoop on the hoop class THoop: the form of its notation (AHST,
// 0 when missing or bad) and which position of the span it stands for (GPNO,
// kept when missing or bad).
template <class THoop> class TAdditionalHoopSteelOf : public THoop, public ICaAdditionalHoopItem {
public:
    std::uint8_t GetAdditionalHoopKind() const override { return FAdditionalHoopKind; }
    void SetAdditionalHoopKind(std::uint8_t Value) override { FAdditionalHoopKind = Value; }
    std::int32_t GetPositionNo() const override { return FPositionNo; }
    void SetPositionNo(std::int32_t Value) override { FPositionNo = Value; }

    std::string GetXmlAttributes() override
    {
        std::string text = THoop::GetXmlAttributes();
        THoop::AppendAttr(text, "AHST", XmlIntToStr(FAdditionalHoopKind));
        THoop::AppendAttr(text, "GPNO", XmlIntToStr(FPositionNo));
        return text;
    }
    void ReadAttributes(const TCaSAXAttributes& Attributes) override
    {
        THoop::ReadAttributes(Attributes);
        std::int32_t kind = 0;
        ReadIntegerAttribute(Attributes, "AHST", kind);
        FAdditionalHoopKind = static_cast<std::uint8_t>(kind);
        ReadIntegerAttribute(Attributes, "GPNO", FPositionNo);
    }

protected:
    TAdditionalHoopSteelOf() { THoop::SetCompSteelType("附加箍筋"); }

private:
    std::uint8_t FAdditionalHoopKind = 0;
    std::int32_t FPositionNo = 0;
};

} // namespace kvld

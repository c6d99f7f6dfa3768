#pragma once
// The hanging bars of a beam span ("吊筋"): one bar kind for each crossing beam
// position of the span, whose support width is the width of the crossing beam.
#include "BusiModel/Steel/unCaBaseGirderCompSteel.h"
#include "BusiModel/Steel/unCaGirderLableDataIntf.h"
#include "BusiModel/SteelCalc/kvldGroupedBar.h"
#include "BusiModel/SteelCalc/kvldHoopSteelItem.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaGirderLable;

namespace kvld {

// The width of the crossing beam at the position of the label's span: the
// entry of its "/"-separated beam widths at the position (the first entry for
// a position beyond them). True with Value untouched for empty widths; false
// without a label or for an entry that is no number.
bool CrossingBeamWidth(const TCaGirderLable* Lable, std::int32_t PositionNo, double& Value);

// A hanging bar on the bar base TBase: its position number (GPNO, kept when
// missing or bad) and the crossing beam width of that position.
template <class TBase> class THangingBarOf : public TBase, public ICaGroupedBar {
public:
    // Which hanging-bar position of the span the bar stands for, from 0.
    std::int32_t GetPositionNo() const override { return FPositionNo; }
    void SetPositionNo(std::int32_t Value) override { FPositionNo = Value; }

    std::string GetSteelTypeChs() const override { return "吊筋"; }
    std::string GetXmlAttributes() override
    {
        std::string text = TBase::GetXmlAttributes();
        TBase::AppendAttr(text, "GPNO", XmlIntToStr(FPositionNo));
        return text;
    }
    void ReadAttributes(const TCaSAXAttributes& Attributes) override
    {
        TBase::ReadAttributes(Attributes);
        ReadIntegerAttribute(Attributes, "GPNO", FPositionNo);
    }

protected:
    THangingBarOf(std::string_view Category, std::string_view SubClass)
    {
        TBase::SetCompCategory(Category);
        TBase::SetCompSubClass(SubClass);
        TBase::SetCompSteelType("吊筋");
        TBase::SetSteelType(sstLong);
        TBase::SetSteelBelong("直筋");
    }
    // The width at the bar's position by the label of the span; false without
    // labels above the bar or a label of the span.
    bool CrossingWidth(std::string_view Span, double& Value) const
    {
        ICaGirderLableData* lables = FindGirderLableData(TBase::GetOwner());
        return lables && CrossingBeamWidth(lables->FindLableBySpan(Span), FPositionNo, Value);
    }

private:
    std::int32_t FPositionNo = 0;
};

} // namespace kvld

class TCaGirderCompHangSteel : public kvld::THangingBarOf<TCaBaseGirderCompSteel> {
    KVLD_CLASS(TCaGirderCompHangSteel, kvld::THangingBarOf<TCaBaseGirderCompSteel>)

public:
    TCaGirderCompHangSteel();

    // The width of the crossing beam at the bar's position in its first span.
    bool GetSpanSupportValue(double& Value) override { return CrossingWidth(GetStartSpanID(), Value); }
};

#include "BusiModel/Steel/unCaJCLCompSteelStatus.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaJCLCompSteelStatus, TObject, nullptr, {})

namespace {

enum class TPart { Left, Middle, Right, None };

TPart PartOf(std::string_view Name)
{
    if (kvld::SameText(Name, "左部长"))
        return TPart::Left;
    if (kvld::SameText(Name, "中部长"))
        return TPart::Middle;
    if (kvld::SameText(Name, "右部长"))
        return TPart::Right;
    return TPart::None;
}

// The support kind of the bar's first (Left) or last span; 0 without a beam.
int EndSpanKind(TCaBaseJCLCompSteel& Bar, bool Left)
{
    auto* beam = dynamic_cast<TCaComponent*>(Bar.GetComponent());
    if (!beam)
        return 0;
    return beam->GetSpanSupportKind(Left ? Bar.GetStartSpan() : Bar.GetEndSpan());
}

// The bar family word a part of the bar belongs to.
std::string BarKindText(TCaBaseCompSteel& Steel, TPart Part)
{
    const bool side = dynamic_cast<TCaJCLCompBaseMiddleSteel*>(&Steel) != nullptr;
    if (dynamic_cast<TCaJCLCompAuxiliarySteel*>(&Steel))
        return Part == TPart::Middle ? "面筋、底筋、中负筋、架立筋、构造腰筋、抗扭腰筋" : "架立筋";
    if (side) {
        if (Part == TPart::Middle)
            return "面筋、底筋、中负筋、架立筋、构造腰筋、抗扭腰筋";
        return dynamic_cast<TCaJCLCompStructSteel*>(&Steel) ? "构造腰筋" : "抗扭腰筋";
    }
    if (auto* bearing = dynamic_cast<TCaJCLCompBearingSteel*>(&Steel)) {
        const int kind = bearing->GetSupportBarKind();
        if (Part == TPart::Middle)
            return kind == 2 ? "面筋、底筋、中负筋、架立筋、构造腰筋、抗扭腰筋" : "左负筋、右负筋";
        if (Part == TPart::Left)
            return kind == 0 ? "底筋、左负筋" : "中负筋、右负筋";
        return kind == 1 ? "底筋、右负筋" : "中负筋、左负筋";
    }
    return {};
}

} // namespace

void TCaJCLCompSteelStatus::GetJCLSteelStatus(TCaBaseCompSteel* Steel, std::string_view StatusName,
                                              std::string& Value, std::string_view PartName)
{
    Value.clear();
    if (!Steel)
        return;
    const TPart part = PartOf(PartName);
    if (part == TPart::Middle) {
        if (StatusName == "基础梁筋类型")
            Value = BarKindText(*Steel, part);
        return;
    }
    if (part == TPart::None)
        return;
    const bool left = part == TPart::Left;
    auto* bar = dynamic_cast<TCaBaseJCLCompSteel*>(Steel);
    if (StatusName == "端部是否外伸") {
        const int kind = bar ? EndSpanKind(*bar, left) : 0;
        Value = kind == 3 || kind == (left ? 1 : 2) ? "是" : "否";
    } else if (StatusName == "基础梁筋类型") {
        Value = BarKindText(*Steel, part);
    } else if (StatusName == "基础梁类型") {
        auto* beam = dynamic_cast<TCaComponent*>(Steel->GetComponent());
        Value = beam ? beam->GetFoundationBeamKind() : std::string();
        if (Value.empty())
            Value = "基础主梁";
    } else if (StatusName == "是否悬挑") {
        Value = bar && EndSpanKind(*bar, left) != 0 ? "是" : "否";
    } else if (StatusName == "是否第一排") {
        Value = bar && bar->GetOrder() != 0 ? "否" : "是";
    } else if (StatusName == "变截面类型") {
        const unsigned bits = bar ? bar->GetSectionChanges() : 0u;
        Value = (bits & (left ? 0b0011u : 0b1100u)) ? "变截面" : "非变截面";
    } else if (StatusName == "是否伸入支座") {
        Value = "是";
    } else if (StatusName == "是否端支座") {
        // The end-support test of a span range needs the beam's supports;
        // a bar of another family counts as at an end support.
        Value = bar ? "否" : "是";
    } else if (StatusName == "锚固形式") {
        // Without the beam's support widths and the bar's anchorage the
        // anchorage counts as bent.
        Value = "弯锚";
    } else if (StatusName == "是否需要弯折") {
        Value = "非弯折";
    }
}

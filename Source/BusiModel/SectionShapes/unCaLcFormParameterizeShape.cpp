#include "BusiModel/SectionShapes/unCaLcFormParameterizeShape.h"

#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

KVLD_DEFINE_CLASS(TCaLcFormParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaLcFormParameterizeShape>, {})

TCaLcFormParameterizeShape::TCaLcFormParameterizeShape()
{
    FName = "L-c形";
    FStretchSteelExpr = "A10@100";
}

bool TCaLcFormParameterizeShape::InitParams()
{
    using kvld::ParamRef;
    AddInput("a", "mm", "300");
    AddInput("b", "mm", "400");
    AddInput("c", "mm", "400");
    AddInput("d", "mm", "300");
    AddResult("断面面积", "mm2",
              ParamRef("a") + "*(" + ParamRef("c") + "+" + ParamRef("d") + ")+" + ParamRef("b") + "*" + ParamRef("d"));
    AddResult("断面周长", "mm",
              "2*(" + ParamRef("a") + "+" + ParamRef("b") + "+" + ParamRef("c") + "+" + ParamRef("d") + ")");
    BuildOutline({}, {});
    return true;
}

void TCaLcFormParameterizeShape::BuildOutline(std::string_view XTail, std::string_view YTail)
{
    const std::string jd = "[JD" + kvld::SharedCalcObj().ScopeSeparator();
    const std::string pm = "[pm" + kvld::SharedCalcObj().ScopeSeparator();
    const std::string xt(XTail);
    const std::string yt(YTail);
    const std::string x1 = jd + "X] - " + pm + "a]/2 - " + pm + "b]" + xt;
    const std::string x3 = jd + "X] - " + pm + "a]/2" + xt;
    const std::string x5 = jd + "X] + " + pm + "a]/2" + xt;
    const std::string y1 = jd + "Y] - " + pm + "d]/2" + yt;
    const std::string y2 = jd + "Y] + " + pm + "d]/2" + yt;
    const std::string y4 = jd + "Y] + " + pm + "d]/2 + " + pm + "c]" + yt;
    const std::string y5 = jd + "Y] + " + pm + "d]/2 +" + pm + "c]" + yt;
    GetOutlinePointList()->Clear();
    AppendOutlinePoint(x1, y1);
    AppendOutlinePoint(x1, y2);
    AppendOutlinePoint(x3, y2);
    AppendOutlinePoint(x3, y4);
    AppendOutlinePoint(x5, y5);
    AppendOutlinePoint(x5, y1);
}

bool TCaLcFormParameterizeShape::InitSteelParams()
{
    AddSteelParam("全部纵筋", 3);
    AddSteelParam("箍筋", 0);
    return true;
}

void TCaLcFormParameterizeShape::InitCategories() { kvld::AddPillarCategories(*GetCategoryList()); }

std::string TCaLcFormParameterizeShape::GetStorageFileName() const
{
    return "L-c形柱" + std::string(kvld::kShapeFileExt);
}

void TCaLcFormParameterizeShape::ApplyOffset(double DX, double DY)
{
    if (AccumulateOffset(DX, DY))
        BuildOutline(kvld::OffsetTail(FOffsetX), kvld::OffsetTail(FOffsetY));
    TCaListParameterizeShape::ApplyOffset(DX, DY);
}

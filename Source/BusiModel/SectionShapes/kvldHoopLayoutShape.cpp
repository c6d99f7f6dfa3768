#include "BusiModel/SectionShapes/kvldHoopLayoutShape.h"

#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/unCaBaseSteelParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParamShapeSteelList.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace kvld {

namespace {

void AddDrawing(TCaParamDrawingList& List, std::string_view ClassName,
                std::initializer_list<std::pair<double, double>> Points, std::string_view Text = {})
{
    auto drawing = GetParamDrawingFactory().CreateByName(ClassName);
    if (!drawing)
        return;
    drawing->SetOwner(&List);
    for (const auto& [x, y] : Points)
        drawing->GetPointList()->AddXY(nullptr, x, y);
    if (!Text.empty())
        drawing->SetText(Text);
    List.Add(drawing.release());
}

} // namespace

void AddLayoutLine(TCaParamDrawingList& List, double X1, double Y1, double X2, double Y2)
{
    AddDrawing(List, "TCaParamDrawingLine", {{X1, Y1}, {X2, Y2}});
}

void AddLayoutPoint(TCaParamDrawingList& List, double X, double Y)
{
    AddDrawing(List, "TCaParamDrawingPoint", {{X, Y}});
}

void AddLayoutHoop(TCaParamDrawingList& List, double X1, double Y1, double X2, double Y2)
{
    AddLayoutLine(List, X1, Y1, X1, Y2);
    AddLayoutLine(List, X1, Y2, X2, Y2);
    AddLayoutLine(List, X2, Y2, X2, Y1);
    AddLayoutLine(List, X2, Y1, X1, Y1);
    AddLayoutLine(List, X1, Y2 - 8, X1 + 16, Y2 - 24);
    AddLayoutLine(List, X1 + 8, Y2, X1 + 24, Y2 - 16);
    AddLayoutPoint(List, X1 + 4, Y1 + 4);
    AddLayoutPoint(List, X1 + 4, Y2 - 4);
    AddLayoutPoint(List, X2 - 4, Y2 - 4);
    AddLayoutPoint(List, X2 - 4, Y1 + 4);
}

void AddLayoutOuterHoop(TCaParamDrawingList& List)
{
    AddLayoutHoop(List, kHoopLayoutLeft, kHoopLayoutTop, kHoopLayoutLeft + kHoopLayoutSide,
                  kHoopLayoutTop + kHoopLayoutSide);
}

void AddLayoutNote(TCaParamDrawingList& List, std::string_view Text)
{
    constexpr double kNoteHeight = 80;
    const double top = kHoopLayoutTop + (kHoopLayoutSide - kNoteHeight) / 2 + 2;
    const double bottom = kHoopLayoutTop + (kHoopLayoutSide + kNoteHeight) / 2 + 2;
    AddDrawing(List, "TCaParamDrawingNote",
               {{kHoopLayoutLeft + kHoopLayoutSide + 24, top}, {kHoopLayoutLeft + kHoopLayoutSide + 36, bottom}},
               Text);
}

void AddLayoutCategory(TCaBaseSteelParameterizeShape& Shape) { Shape.GetCategoryList()->FindOrAddCategory("柱"); }

void AddLayoutHoopRows(TCaBaseSteelParameterizeShape& Shape, bool Horizontal, bool Evaluate,
                       std::span<const THoopLayoutRow> Rows)
{
    const auto* table = dynamic_cast<const TCaSteelHoopFormulaList*>(Shape.GetHoopFormulaListObj());
    if (!table)
        return;
    const auto sized = [&](const std::string& Formula) {
        if (!Horizontal)
            return TCaBaseSteelParameterizeShape::ReplaceHeightRef(Formula);
        return Evaluate ? TCaBaseSteelParameterizeShape::SwapSizeRefs(Formula) : Formula;
    };
    TCaParamShapeSteelList& list = *Shape.GetShapeSteelList();
    for (const THoopLayoutRow& row : Rows) {
        const TCaSteelHoopFormula* formula = table->FindFormula(row.Limbs, row.TypeNum, row.FormulaCode, row.LineSteelNum);
        if (!formula)
            continue;
        const int index = list.AddHoopSteel(row.Name, sized(formula->Get<THoopFormulaField::BSideFormula>()),
                                            sized(formula->Get<THoopFormulaField::HSideFormula>()),
                                            formula->Get<THoopFormulaField::CircumferenceFormula>(), {}, row.PicNum);
        if (row.Tie && index >= 0)
            if (const TCaSteelHoopFormulaList* current = GetCurSteelHoopFormulaList())
                list.Items(index)->SetLValue(current->GetSingleSteelLength());
    }
}

} // namespace kvld

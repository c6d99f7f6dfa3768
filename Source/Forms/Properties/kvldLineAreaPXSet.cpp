/*
 * Holds a definition's line width as a left and a right text and writes the left share to the
 * model. SetComponentSet supplies the definition; while it has no line width, BoxChanged keeps the
 * typed text and goes no further. Halve, Swap, Reset and SwitchBaseLine go through BoxChanged,
 * which derives the partner text and calls Apply, and Apply reads the left text alone. The value
 * goes to the shape being drawn, to the definition or to both, depending on the base-line type.
 */
#include "Forms/Properties/kvldLineAreaPXSet.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Forms/DrawingBoard/kvldAreaComSetPXInput.h"
#include "Forms/Properties/kvldEccentricCommon.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

namespace {

constexpr double kDistanceLimit = 88888888;

// A lone "-" may be the start of a negative number; without this test BoxChanged would try to
// parse it and replace it with "0" while the user is still typing.
bool IsBlank(std::string_view Text) { return Text.empty() || Text == "-"; }

double Round2(double Value) { return RoundToDigit(Value, -2); }

TCaShapeLineArea* ExactLineArea(TCaDigitizerShape* Shape)
{
    TCaShapeGraphic* graphic = Shape ? Shape->GetShapeGraphic() : nullptr;
    return graphic && &graphic->ClassInfo() == &TCaShapeLineArea::StaticClassInfo()
               ? static_cast<TCaShapeLineArea*>(graphic)
               : nullptr;
}

} // namespace

bool TLineAreaPXSet::IsCollapsed() { return TAreaComSetPXInput::IsPanelCollapsed(); }

void TLineAreaPXSet::SetCollapsed(bool Value) { TAreaComSetPXInput::SetPanelCollapsed(Value); }

bool TLineAreaPXSet::HasLineWidth() const
{
    TCaTemplateComponent* current = FDefinition ? FDefinition->GetCurrentTemplate() : nullptr;
    return current && current->GetDigitizerType() == DtLineArea;
}

double TLineAreaPXSet::LineWidth() const
{
    TCaTemplateComponent* current = FDefinition ? FDefinition->GetCurrentTemplate() : nullptr;
    TCaCompParamList* params = current ? current->GetParamList() : nullptr;
    if (!params)
        return 0;
    // Reading the width calculates what the panel only shows.
    TUndoSuspendScope reading;
    if (!params->GetIsCalculated())
        params->Calculate();
    return params->GetParamFloatByCode("线宽");
}

bool TLineAreaPXSet::IsApplicable() const
{
    if (!HasLineWidth())
        return false;
    // HasLineWidth is true only with a definition, so FDefinition needs no test of its own here.
    const std::string subClass = FDefinition->GetCompSubClass();
    return subClass != "止水素砼带" && subClass != "过梁" && subClass != "圈梁" && subClass != "压顶";
}

TCaShapeLineArea* TLineAreaPXSet::DrawnLine() const
{
    TCaBluePrint* sheet = CurrentSheetOf(FProject);
    return sheet ? ExactLineArea(dynamic_cast<TCaDigitizerShape*>(sheet->GetCurrentShape())) : nullptr;
}

double TLineAreaPXSet::CurrentLeft() const
{
    // The drawn shape's own offset comes before the definition's PX; with neither, the left side
    // is 0.
    if (TCaShapeLineArea* line = DrawnLine())
        return Round2(line->GetExtendDataPX());
    TUndoSuspendScope reading;
    return FDefinition ? Round2(FDefinition->GetPX()) : 0;
}

void TLineAreaPXSet::UpdateLock()
{
    TCaShapeLineArea* line = DrawnLine();
    // No shape counts as type 2, which leaves the boxes open.
    const int type = line ? line->GetBaseLineType() : 2;
    FLocked = type == 1 || type == 3;
}

bool TLineAreaPXSet::SetComponentSet(TObject* Definition)
{
    FRefreshing = true;
    FDefinition = dynamic_cast<TCaComponentSet*>(Definition);
    const bool hasWidth = HasLineWidth();
    if (hasWidth) {
        FCaption = "设置 " + FDefinition->GetName() + " 偏心距";
        RestoreSplit();
    }
    UpdateLock();
    FRefreshing = false;
    return hasWidth;
}

void TLineAreaPXSet::RestoreSplit()
{
    const double left = CurrentLeft();
    FTexts[bxLeft] = FloatToStr(left);
    FTexts[bxRight] = DistanceText(LineWidth() - left);
}

// Text may view the partner's own string, as it does from Swap, so it has to be parsed before
// FTexts[partner] is overwritten.
void TLineAreaPXSet::BoxChanged(TBox Box, std::string_view Text)
{
    FTexts[Box] = std::string(Text);
    if (!HasLineWidth())
        return;
    const double width = LineWidth();
    const TBox partner = Box == bxLeft ? bxRight : bxLeft;
    if (IsBlank(Text)) {
        // A blank left side counts as 0; a blank right one leaves the whole width left.
        if (Box == bxLeft) {
            // Apply has to store the 0 first, because CurrentLeft reads the offset back from the
            // model.
            Apply();
            FTexts[bxRight] = DistanceText(width - CurrentLeft());
        } else {
            // Here the text is set first, because Apply takes its value from the left box.
            FTexts[bxLeft] = DistanceText(width);
            Apply();
        }
        return;
    }
    double value = 0;
    if (!TryStrToFloat(Text, value)) {
        FTexts[Box] = "0";
        return;
    }
    if (value > kDistanceLimit || value < -kDistanceLimit) {
        const std::string side = Box == bxLeft ? "左" : "右";
        Notifier().ShowMessage(TMessageKind::Information,
                               side + (value > 0 ? "偏心距不能大于88888888mm,请重新输入"
                                                 : "偏心距不能小于-88888888mm,请重新输入"),
                               "提示");
        // Both boxes go back to what the model holds; exactly 88888888 or -88888888 still passes.
        RestoreSplit();
        return;
    }
    // With width 200, typing 80 on the right puts 120 on the left, and 120 is what Apply stores.
    FTexts[partner] = DistanceText(width - value);
    Apply();
}

void TLineAreaPXSet::Apply()
{
    // Each change of the split is a step of its own; while a shape is being
    // drawn its open step takes the change, so undo never meets a write made
    // between steps.
    const TTransactionScope step("修改构件类属性", TTransactionScope::TUnchanged::Dropped);
    const double left = IsBlank(FTexts[bxLeft]) ? 0 : StrToFloatDef(FTexts[bxLeft], 0);
    TCaShapeLineArea* line = DrawnLine();
    if (line)
        line->SetExtendDataPX(left);
    const int type = line ? line->GetBaseLineType() : 2;
    // Types 1 and 3 move only this shape's line, so the definition's PX stays as it is.
    if (FDefinition && (!line || type == 2 || type == 4)) {
        FDefinition->SetPX(left);
        if (!FRefreshing)
            FDefinition->SetPXIsOwner(true);
    }
}

void TLineAreaPXSet::Halve()
{
    const auto value = [](const std::string& Text) { return IsBlank(Text) ? 0 : StrToFloatDef(Text, 0); };
    // Texts 50 and 150 give 100 on the left, and BoxChanged takes the right side from the width; a
    // blank box counts as 0.
    BoxChanged(bxLeft, DistanceText((value(FTexts[bxRight]) + value(FTexts[bxLeft])) / 2));
}

void TLineAreaPXSet::Swap() { BoxChanged(bxLeft, FTexts[bxRight]); }

bool TLineAreaPXSet::Reset()
{
    if (!HasLineWidth())
        return false;
    const std::string half = DistanceText(LineWidth() / 2);
    BoxChanged(bxLeft, half);
    // Replaces the remainder BoxChanged derived, so that both boxes show the same text.
    FTexts[bxRight] = half;
    return true;
}

void TLineAreaPXSet::SwitchBaseLine(TCaDigitizerShape* Shape)
{
    auto* line = Shape ? dynamic_cast<TCaShapeLineArea*>(Shape->GetShapeGraphic()) : nullptr;
    if (!line)
        return;
    // The new base line and the split it brings are one step.
    const TTransactionScope step("修改构件属性", TTransactionScope::TUnchanged::Dropped);
    // The types run 2 or 4, 3, 1 and back to 2. With width 200 and left 50 the split goes 200/0,
    // 0/200, then 50/150 again. The type is set before BoxChanged because Apply looks at it to
    // decide whether the definition takes the value too.
    switch (line->GetBaseLineType()) {
    case 1:
        line->SetBaseLineType(2);
        BoxChanged(bxLeft, DistanceText(FSavedLeft));
        break;
    case 2:
    case 4:
        line->SetBaseLineType(3);
        // Saved before the next line, which makes the left text the whole width.
        FSavedLeft = IsBlank(FTexts[bxLeft]) ? 0 : StrToFloatDef(FTexts[bxLeft], 0);
        BoxChanged(bxRight, "0");
        break;
    case 3:
        line->SetBaseLineType(1);
        BoxChanged(bxLeft, "0");
        break;
    default: break;
    }
    UpdateLock();
}

} // namespace kvld

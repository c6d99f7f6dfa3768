#include "Forms/DrawingBoard/kvldAreaComSetPXInput.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/kvldSectionPlaceUndo.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldTypedNumber.h"

namespace kvld {

namespace {

constexpr double DistanceLimit = 88888888;
// What the panel writes into the definition is one undo step each time.
constexpr const char* kEditStep = "修改构件类属性";

// The program keeps the panel collapsed or expanded as it was last left.
bool& PanelCollapsed()
{
    static bool collapsed = false;
    return collapsed;
}

TAreaComSetPXInput::TSide Opposite(TAreaComSetPXInput::TSide Side)
{
    using T = TAreaComSetPXInput;
    switch (Side) {
    case T::sdUp: return T::sdDown;
    case T::sdDown: return T::sdUp;
    case T::sdLeft: return T::sdRight;
    case T::sdRight: break;
    }
    return T::sdLeft;
}

bool IsHorizontal(TAreaComSetPXInput::TSide Side)
{
    return Side == TAreaComSetPXInput::sdLeft || Side == TAreaComSetPXInput::sdRight;
}

std::string Rounded(double Value) { return FloatToStr(RoundToDigit(Value, -2)); }

const char* TooLargeText(TAreaComSetPXInput::TSide Side)
{
    switch (Side) {
    case TAreaComSetPXInput::sdLeft: return "左偏心应该改不能大于8888888mm，请重新输入。";
    case TAreaComSetPXInput::sdRight: return "右偏心应该改不能大于8888888mm，请重新输入。";
    case TAreaComSetPXInput::sdUp: return "上偏心不能大于88888888mm,请重新输入";
    case TAreaComSetPXInput::sdDown: break;
    }
    return "下偏心不能大于88888888mm,请重新输入";
}

const char* TooSmallText(TAreaComSetPXInput::TSide Side)
{
    switch (Side) {
    case TAreaComSetPXInput::sdLeft: return "左偏心应该改不能小于-8888888mm，请重新输入。";
    case TAreaComSetPXInput::sdRight: return "右偏心应该改不能小于-8888888mm，请重新输入。";
    case TAreaComSetPXInput::sdUp: return "上偏心不能小于-88888888mm,请重新输入";
    case TAreaComSetPXInput::sdDown: break;
    }
    return "下偏心不能小于-88888888mm,请重新输入";
}

} // namespace

bool TAreaComSetPXInput::IsEccentricKind(TCaComponentSet* Definition)
{
    if (!Definition)
        return false;
    auto* section = dynamic_cast<TCaListParameterizeShape*>(Definition->GetParameterizeShape());
    if (!section || section->GetOutlinePointList()->Count() == 0)
        return false;
    const std::string category = Definition->GetCompCategory();
    const std::string subClass = Definition->GetCompSubClass();
    if (category == "柱")
        return subClass != "构造柱";
    if (category == "基础工程")
        return subClass == "独立基础" || subClass == "设备基础" || subClass == "桩承台";
    if (category == "墙")
        return subClass == "端柱" || subClass == "暗柱";
    return category == "零星构件" && subClass == "雨篷";
}

void TAreaComSetPXInput::ResetAndHide()
{
    FDefinition = nullptr;
    FAngleText = "0";
    FSlots = {sdUp, sdDown, sdLeft, sdRight};
    if (FVisible)
        HidePanel();
}

void TAreaComSetPXInput::MoveTo(int Left, int Top)
{
    FLeft = Left;
    FTop = Top;
}

void TAreaComSetPXInput::Close()
{
    if (!IsPanelCollapsed())
        ToggleCollapsed();
    FVisible = false;
    FClosed = true;
}

bool TAreaComSetPXInput::IsPanelCollapsed() { return PanelCollapsed(); }

void TAreaComSetPXInput::SetPanelCollapsed(bool Value) { PanelCollapsed() = Value; }

void TAreaComSetPXInput::ToggleCollapsed() { PanelCollapsed() = !PanelCollapsed(); }

TCaListParameterizeShape* TAreaComSetPXInput::Section() const
{
    return FDefinition ? dynamic_cast<TCaListParameterizeShape*>(FDefinition->GetParameterizeShape()) : nullptr;
}

bool TAreaComSetPXInput::SectionBounds(TBounds& Bounds) const
{
    TCaListParameterizeShape* section = Section();
    if (!section)
        return false;
    section->Calculate();
    if (section->GetOutlinePointList()->Count() == 0)
        return false;
    TCaShapeBounds bounds;
    section->GetOutlineBounds(bounds);
    Bounds = {bounds.MinX, bounds.MinY, bounds.MaxX, bounds.MaxY};
    return true;
}

bool TAreaComSetPXInput::IsWallFollowingPillar() const
{
    return FDefinition && FDefinition->GetCompSubClass() == "构造柱" &&
           dynamic_cast<TCaRectangleParameterizeShape*>(FDefinition->GetParameterizeShape());
}

void TAreaComSetPXInput::ShowDistances(bool Round)
{
    TBounds bounds;
    if (!SectionBounds(bounds))
        return;
    const double x = Section()->GetBasePointX();
    const double y = Section()->GetBasePointY();
    const auto show = [Round](double Value) { return Round ? Rounded(Value) : FloatToStr(Value); };
    FTexts[sdLeft] = show(x - bounds.Left);
    FTexts[sdRight] = show(bounds.Right - x);
    FTexts[sdUp] = show(y - bounds.Top);
    FTexts[sdDown] = show(bounds.Bottom - y);
}

bool TAreaComSetPXInput::EditDefinition(TObject* Definition)
{
    FLoading = true;
    FDefinition = dynamic_cast<TCaComponentSet*>(Definition);
    bool result = false;
    if (FDefinition && Section() && IsEccentricKind(FDefinition)) {
        FCaption = "设置 " + FDefinition->GetName() + " 偏心距";
        FWithWallWidthVisible = false;
        const double angle = RoundToDigit(Section()->GetAngle(), -2);
        FAngleText = FloatToStr(angle);
        ArrangeByAngle(angle);
        ShowDistances(true);
        UpdateEnabled();
        result = true;
    }
    FLoading = false;
    if (IsWallFollowingPillar()) {
        // Showing a pillar that follows the wall centres it: an edit of the
        // definition like a typed distance, left out when nothing changed.
        const TTransactionScope step(kEditStep, TTransactionScope::TUnchanged::Dropped);
        KeepSectionPlaceForUndo(*Section());
        Section()->SetIWWW(FWithWallWidth);
        UpdateEnabled();
    }
    return result;
}

void TAreaComSetPXInput::ArrangeByAngle(double Angle)
{
    if (!FDefinition)
        return;
    if (Angle >= 90 && Angle < 180)
        FSlots = {sdRight, sdLeft, sdUp, sdDown};
    else if (Angle >= 180 && Angle < 270)
        FSlots = {sdDown, sdUp, sdRight, sdLeft};
    else if (Angle >= 270 && Angle < 360)
        FSlots = {sdLeft, sdRight, sdDown, sdUp};
    else
        FSlots = {sdUp, sdDown, sdLeft, sdRight};
}

void TAreaComSetPXInput::UpdateEnabled()
{
    FEnabled = true;
    if (!IsWallFollowingPillar() || !Section()->GetIWWW())
        return;
    SplitLeftRight();
    SplitUpDown();
    FAngleText = "0";
    FEnabled = false;
}

void TAreaComSetPXInput::EditChanged(TSide Side, std::string_view Text)
{
    FTexts[Side] = std::string(Text);
    TBounds bounds;
    if (FLoading || !FProject || !SectionBounds(bounds))
        return;
    const TSide other = Opposite(Side);
    const double extent = IsHorizontal(Side) ? bounds.Right - bounds.Left : bounds.Bottom - bounds.Top;
    if (Text == "-") {
        FTexts[other] = FloatToStr(extent);
        return;
    }
    double value = 0;
    if (!TryStrToFloat(Text, value)) {
        FTexts[Side] = "0";
        ApplyFromEdits();
        return;
    }
    if (value > DistanceLimit || value < -DistanceLimit) {
        Notifier().ShowMessage(TMessageKind::Information, value > 0 ? TooLargeText(Side) : TooSmallText(Side),
                               "提示");
        // Only the pair goes back to the section's values.
        const std::array<std::string, 4> typed = FTexts;
        ShowDistances(true);
        for (const TSide kept : {Opposite(IsHorizontal(Side) ? sdUp : sdLeft), IsHorizontal(Side) ? sdUp : sdLeft})
            FTexts[kept] = typed[kept];
        return;
    }
    FTexts[other] = Rounded(extent - value);
    ApplyFromEdits();
}

void TAreaComSetPXInput::ApplyFromEdits()
{
    ApplyEccentricity(StrToFloatDef(FTexts[sdLeft], 0), StrToFloatDef(FTexts[sdUp], 0));
}

void TAreaComSetPXInput::ApplyEccentricity(double LeftValue, double UpValue)
{
    TBounds bounds;
    if (FLoading || !SectionBounds(bounds))
        return;
    const TTransactionScope step(kEditStep, TTransactionScope::TUnchanged::Dropped);
    TCaListParameterizeShape* section = Section();
    KeepSectionPlaceForUndo(*section);
    // The section is placed at its base point; the offset moves the outline
    // away from it, so the point moves inside the outline by the offset.
    section->ApplyOffset(bounds.Left + LeftValue - section->GetBasePointX(),
                         bounds.Top + UpValue - section->GetBasePointY());
    FDefinition->CalcIfNeeded();
    section->Calculate();
    if (FProject && FDefinition->GetRoot() == FProject)
        FProject->NotifyObservers(FSender);
}

void TAreaComSetPXInput::AngleChanged(std::string_view Text)
{
    FAngleText = std::string(Text);
    TCaListParameterizeShape* section = Section();
    if (!FProject || !section)
        return;
    double angle = 0;
    if (!TryStrToFloat(Text, angle)) {
        FAngleText = "0";
        return;
    }
    if (angle > 360 || angle < 0) {
        ShowInformation("偏转角度不能小于0或大于360度,请重新输入");
        FAngleText = FloatToStr(RoundToDigit(section->GetAngle(), -2));
        return;
    }
    {
        const TTransactionScope step(kEditStep, TTransactionScope::TUnchanged::Dropped);
        KeepSectionPlaceForUndo(*section);
        section->SetAngle(angle);
    }
    ArrangeByAngle(angle);
}

void TAreaComSetPXInput::SplitLeftRight()
{
    const double mean =
        (StrToFloatDef(FTexts[FSlots[slLeft]], 0) + StrToFloatDef(FTexts[FSlots[slRight]], 0)) / 2.0;
    EditChanged(FSlots[slLeft], FloatToStr(mean));
}

void TAreaComSetPXInput::SwapLeftRight() { EditChanged(FSlots[slLeft], FTexts[FSlots[slRight]]); }

void TAreaComSetPXInput::SplitUpDown()
{
    const double mean =
        (StrToFloatDef(FTexts[FSlots[slUpper]], 0) + StrToFloatDef(FTexts[FSlots[slLower]], 0)) / 2.0;
    EditChanged(FSlots[slUpper], FloatToStr(mean));
}

void TAreaComSetPXInput::SwapUpDown() { EditChanged(FSlots[slUpper], FTexts[FSlots[slLower]]); }

void TAreaComSetPXInput::btnOKClick()
{
    double left = 0;
    double up = 0;
    if (ReadTypedNumber(FTexts[sdLeft], left) && ReadTypedNumber(FTexts[sdUp], up))
        ApplyEccentricity(left, up);
}

void TAreaComSetPXInput::btnResetClick() { ShowDistances(false); }

} // namespace kvld

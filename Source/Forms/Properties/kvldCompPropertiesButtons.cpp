// What the "..." buttons of the property grid open and what their choices
// write: all into the working copy, except the long bars, whose section editor
// works on the drawn component (the copy takes the bars it wrote).
#include "Forms/Properties/kvldCompProperties.h"

#include "Forms/Properties/kvldPropEditorDialogs.h"
#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/ShapeEditor/kvldSectionSteelConfig.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/FoundationShapes/unCaPictureSet.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "Platform/Core/kvldColorNames.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldColorConvert.h"

namespace kvld {

namespace {

// A layout number of the steel list: 1 when missing or not a number.
int LayoutFigure(TCaCompSteelParamList* Steel, std::string_view Code)
{
    std::int32_t figure = 1;
    const std::string text = SteelExpr(Steel, Code);
    return TryStrToInt(text, figure) ? figure : 1;
}

} // namespace

// Serves only the ParamExpr cell of a parameter row. None tells the grid that there is no text to
// take, Taken that Value is to be used, and CloseEditor, which only the colour row returns, that
// the in-place editor should go too. Each branch opens its dialog; the shared tail then compares
// Value with the text held before.
TCompEditButton TCompPropertiesFrame::EditButton(int Row, const std::string& FieldName, std::string& Value)
{
    TCaCompParam* p = RowParam(Row);
    TCaComponent* c = FCurrentCopy;
    if (FieldName != "ParamExpr" || !p || !c)
        return TCompEditButton::None;
    // Must be set before the branches run: the last one calls EditExpression, which takes no
    // argument, and then reads the result back from this field.
    FCurrentParam = p;
    // Copied before any dialog opens, because some branches write the parameter themselves and the
    // comparison at the end needs the earlier text.
    const std::string old = p->GetParamExpr();
    const std::string code = p->GetCode();
    TCompEditButton done = TCompEditButton::Taken;
    if (dynamic_cast<TCaDigitizerParam*>(p)) {
        int colour = FDrawnColor;
        // The code is tested first, so no other digitizer row opens the chooser. The chooser works
        // on a local copy of the colour, so a cancelled choice leaves FDrawnColor as it was.
        if (code != "图形颜色" || !OnChooseColor || !OnChooseColor(colour))
            return TCompEditButton::None;
        FDrawnColor = colour;
        Value = ColorToString(colour);
        c->SetDigitizerColor(colour);
        done = TCompEditButton::CloseEditor;
    } else if (code == "其它箍筋") {
        const auto choice = FDialogs ? FDialogs->HoopSteelSetting(Category(), SubClass()) : std::nullopt;
        if (!choice)
            return TCompEditButton::None;
        p->SetParamExpr(choice->FHoopType);
        // Read back from the parameter, not from the choice, so the cell shows what the parameter
        // really holds after the setter.
        Value = p->GetParamExpr();
        SteelChanged();
    } else if (code == "图集编号") {
        TCaCompParamList* params = c->GetParamList();
        TCaCompParam* atlas = params ? params->FindParamByCode("图集名称") : nullptr;
        // The numbers are offered within one atlas, so an empty atlas name ends here with a
        // message and no dialog.
        const std::string atlasName = atlas ? atlas->GetParamExpr() : std::string();
        if (atlasName.empty()) {
            ShowInformation("请先选择图集名称！");
            return TCompEditButton::None;
        }
        TCaListParameterizeShape* shape = Shape();
        const auto chosen = FDialogs ? FDialogs->SelectPictureSetNo(Category(), SubClass(), atlasName,
                                                                    shape ? shape->GetName() : std::string())
                                     : std::nullopt;
        if (!chosen)
            return TCompEditButton::None;
        // Two kinds of "nothing" differ here: an empty optional is a cancelled dialog and has
        // already returned, while a null pointer inside it is a choice of no set, which empties
        // the number and still goes through ApplyPictureSet.
        Value = *chosen ? (*chosen)->GetPictureSetNo() : std::string();
        ApplyPictureSet(*chosen);
    } else if (code == "肢数") {
        if (OnCloseEditor)
            OnCloseEditor();
        ChooseLimbs(*p, Value);
    } else if (code == "全部纵筋") {
        if (OnCloseEditor)
            OnCloseEditor();
        EditLongBars();
        // EditLongBars has stored the bars and refreshed the grid itself, so there is no cell text
        // to hand back and nothing for the tail to log.
        return TCompEditButton::None;
    } else {
        if (!EditExpression())
            return TCompEditButton::None;
        if (FCurrentParam)
            Value = FCurrentParam->GetParamExpr();
    }
    // An unchanged text is neither marked nor logged. A changed one is logged for every code that
    // gets here, but only steel parameters and the two side notations also mark the component as
    // changed.
    if (Value != old) {
        if (dynamic_cast<TCaCompSteelParam*>(p) || IsOneOf(code, {"左标注", "右标注"}))
            MarkChanged(true);
        LogPosition(code, Value);
    }
    return done;
}

// Expects FCurrentCopy to be set, which EditButton has checked. Columns pick limbs together with
// both side layouts; beams and the like pick only the layout stored under "B", and there Param and
// Value stay untouched. Any other kind does nothing.
void TCompPropertiesFrame::ChooseLimbs(TCaCompParam& Param, std::string& Value)
{
    if (!FDialogs)
        return;
    const std::string k = Category();
    const std::string s = SubClass();
    TCaCompSteelParamList* steel = FCurrentCopy->GetSteelParamList();
    if (k == "柱" || (k == "墙" && IsOneOf(s, {"暗柱", "端柱"}))) {
        const auto choice =
            FDialogs->ChooseHoopSteel(Param.GetParamExpr(), LayoutFigure(steel, "B"), LayoutFigure(steel, "H"));
        if (!choice)
            return;
        Param.SetParamExpr(choice->FLimbs);
        Value = Param.GetParamExpr();
        // These are the same codes LayoutFigure reads, so the next opening of the dialog starts
        // from this choice. A component that has neither starts at 1 and 1.
        SetSteelNumber(steel, "B", choice->FBSideIndex);
        SetSteelNumber(steel, "H", choice->FHSideIndex);
        SteelChanged();
    } else if (k == "梁" || (k == "墙" && s == "暗梁") || IsOneOf(s, {"基础梁", "桩承台", "压顶"})) {
        const auto layout = FDialogs->SelectLimbs(Param.GetParamExpr(), LayoutFigure(steel, "B"));
        if (!layout)
            return;
        SetSteelNumber(steel, "B", *layout);
        SteelChanged();
    }
}

void TCompPropertiesFrame::SteelChanged()
{
    SendChangeNotify(FCurrentCopy, 0, 0);
    RefreshAfterEdit();
}

void TCompPropertiesFrame::EditLongBars()
{
    TCaComponent* source = SourceComponent();
    auto* drawn = source ? dynamic_cast<TCaBaseComponent*>(source->GetBluePrintComponentObj()) : nullptr;
    if (!drawn || !FDialogs)
        return;
    // The editor is created on first use and kept in the field, so later calls only run Setup
    // again.
    if (!FSectionEditor)
        FSectionEditor = FDialogs->CreateSectionEditor();
    if (!FSectionEditor)
        return;
    // Cross bars may again be made from the notation while the bars are edited.
    if (TCaSteelShapeManager* manager = SectionSteelManagerOf(drawn))
        manager->SetCrossBarsFromNotation(true);
    // True from Setup is the refusal: the warning is shown and the dialog never opens. Likewise a
    // nonzero ShowModal skips the copying below.
    if (FSectionEditor->Setup(drawn, true)) {
        Notifier().ShowMessage(TMessageKind::Warning, "纵筋数量过多，在当前范围无法布置，请重新输入！", "提示");
    } else if (!FSectionEditor->ShowModal()) {
        // The editor wrote the bars into the drawn section: the copy, which
        // OK writes back, takes them, or they would be lost.
        TCaListParameterizeShape* theirs = ListShapeOf(SectionShapeOf(drawn));
        TCaListParameterizeShape* own = Shape();
        TCaCompSteelParamList* from = theirs ? theirs->GetSteelParamList() : nullptr;
        TCaCompSteelParamList* to = own ? own->GetSteelParamList() : nullptr;
        // Copies by code, and only codes the copy already has: a bar item found only in the drawn
        // section is passed over, not added.
        for (int i = 0; from && to && i < from->Count(); ++i)
            if (TCaCompSteelParam* bar = from->Items(i); bar && to->FindParamByCode(bar->GetCode()))
                to->SetParamExprByCode(bar->GetCode(), bar->GetParamExpr());
        // Raised just for this one recalculation, so that code reached from it can tell bars set
        // by the editor from a section value typed on the page, where MapAfterStore lowers the
        // flag before the same call.
        FBarsReset = true;
        ShapeValuesChanged();
        FBarsReset = false;
    }
    // Both ways the drawn component's owners and children hear of new bars.
    SendChangeNotify(drawn, 0, 0);
    SendChangeNotify(drawn, 1, 0);
}

// A null Set is a valid argument: the section is still updated, notified and recalculated, but the
// component is not marked as changed.
void TCompPropertiesFrame::ApplyPictureSet(TCaPictureSet* Set)
{
    TCaListParameterizeShape* shape = Shape();
    if (!shape)
        return;
    TakePictureSetValues(shape, Set);
    SendChangeNotify(shape, 1, 32);
    ShapeValuesChanged();
    if (Set)
        MarkChanged(true);
}

void TCompPropertiesFrame::ShapeValuesChanged()
{
    // Calculated first, so that the size text and the reloaded grids below are taken from a
    // section that is up to date.
    if (TCaListParameterizeShape* shape = Shape())
        shape->Calculate();
    UpdateSectionSize();
    if (OnReloadShapeGrids)
        OnReloadShapeGrids();
    RefreshAfterEdit();
}

// For any section other than a rectangle the size parameter is emptied, so the size of an earlier
// rectangle does not stay behind.
void TCompPropertiesFrame::UpdateSectionSize()
{
    TCaListParameterizeShape* shape = Shape();
    if (!shape)
        return;
    // Only a rectangle's size reads as a section size.
    if (shape->GetName() == "矩形")
        FCurrentCopy->SetSectionSize(shape->GetSizeText());
    else if (TCaCompParam* size = FCurrentCopy->GetParamList()->FindParamByCode("截面尺寸"))
        size->SetParamExpr("");
}

int TCompPropertiesFrame::LockImage(int Row, const std::string& FieldName)
{
    TCaCompParam* p = RowParam(Row);
    if (!p || FieldName != "ISLock")
        return -1;
    // A fixed parameter shows its own image whatever its lock flag says; only the others choose
    // between locked (15) and unlocked (16).
    return IsFixedParam(p) ? 35 : p->GetISLock() ? 15 : 16;
}

int TCompPropertiesFrame::DigitizerTypeImage(int Row, const std::string& FieldName)
{
    auto* p = dynamic_cast<TCaDigitizerParam*>(RowParam(Row));
    if (!p || p->GetCode() != "数字化类型" || FieldName != "ParamResult")
        return -1;
    const std::string kind = p->GetParamResult();
    // Both area kinds share image 3, and a result not listed here gives -1, the same as a cell
    // without an image.
    return kind == "点" ? 0 : kind == "线" ? 1 : kind == "线段" ? 2 : IsOneOf(kind, {"面", "线式面"}) ? 3 : -1;
}

// The two columns can show different colours: the expression cell shows FDrawnColor, which
// EditButton sets, and the result cell the parameter's own text. On false, Colour has not been
// touched.
bool TCompPropertiesFrame::ColourCell(int Row, const std::string& FieldName, int& Colour)
{
    auto* p = dynamic_cast<TCaDigitizerParam*>(RowParam(Row));
    if (!p || p->GetCode() != "图形颜色")
        return false;
    if (FieldName == "ParamExpr") {
        Colour = FDrawnColor;
        return true;
    }
    // The result is the colour the parameter holds.
    TColor stored = 0;
    // Parsed into a local first, so text that is no colour leaves the caller's Colour alone.
    if (FieldName != "ParamResult" || !TryStringToColor(p->GetParamResult(), stored))
        return false;
    Colour = static_cast<int>(stored);
    return true;
}

} // namespace kvld

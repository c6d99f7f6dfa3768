// The template frame's "..." buttons: which cells show one, and what their
// dialogs write into the template (the drawing colour, the other hoops, an
// atlas number with the section values it prescribes, the hoop limbs, the
// section editor); every other "..." is the expression editor's.
#include "Forms/Properties/kvldTemplateCompProperties.h"

#include "Forms/Properties/kvldPropEditorDialogs.h"
#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/Properties/kvldPropertyGrids.h"

#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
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
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

namespace {

// Null gives false. Drawing rows have their own branch in ButtonStyle and EditButton, where the
// colour is the one value with a dialog.
bool IsDrawing(TCaCompParam* Param) { return dynamic_cast<TCaDigitizerParam*>(Param) != nullptr; }

// A figure number of the steel list; 1 when missing or no integer.
int SteelFigure(TCaCompSteelParamList* Steel, std::string_view Code)
{
    std::int32_t value = 1;
    // The fallback is assigned again on failure, so the result does not depend on what a failed
    // parse leaves in value.
    if (!TryStrToInt(SteelResult(Steel, Code), value))
        value = 1;
    return value;
}

} // namespace

// The first matching test decides, so the order matters: a number row that also has choices gets
// the drop-down, because HasChoices is asked before the ptNumber test.
TThunderButtonStyle TTemplateCompPropertiesFrame::ButtonStyle(int Row, const std::string& FieldName,
                                                              TThunderButtonStyle Style)
{
    TCaCompParam* p = RowParam(Row);
    // A group row has an object but no parameter and loses its button; a row without any object
    // keeps the style passed in.
    if (!p)
        return RowObject(Row) ? tgbsNone : Style;
    if (FieldName == "Units")
        return tgbsDropDown;
    if (FieldName != "ParamExpr")
        return Style;
    const std::string code = p->GetCode();
    if (IsDrawing(p))
        return code == "图形颜色" ? tgbsEllipsis : tgbsNone;
    // Each code here needs its own branch in EditButton; without one the click would fall through
    // to the expression editor.
    if (IsOneOf(code, {"其它箍筋", "图集编号", "肢数", "全部纵筋"}))
        return tgbsEllipsis;
    // Tested before HasChoices, so the name row shows no button even if it has choices.
    if (code == "构件名称")
        return tgbsNone;
    if (HasChoices(*p))
        return tgbsDropDown;
    // Number rows are written in the expression editor.
    if (p->GetParamType() == ptNumber)
        return tgbsEllipsis;
    return EditTypeButton(p->GetParamEditType());
}

// Value is written only when the result is Taken or Colour. A cancelled dialog leaves the
// parameter and the modified flag as they were.
TTemplateEllipsis TTemplateCompPropertiesFrame::EditButton(int Row, const std::string& FieldName, std::string& Value)
{
    TCaCompParam* p = RowParam(Row);
    if (!p || !FTemplate || FieldName != "ParamExpr")
        return TTemplateEllipsis::None;
    // Set before any dialog opens, so the row stays the current parameter even after a cancel.
    FCurrentParam = p;
    const std::string code = p->GetCode();
    // Must come before the IsDrawing test below, which turns away every other drawing row and
    // would take this one too.
    if (code == "图形颜色") {
        // The dialog works on a copy; FColour changes only on OK.
        std::uint32_t colour = FColour;
        if (!OnChooseColour || !OnChooseColour(colour))
            return TTemplateEllipsis::None;
        FColour = colour;
        // The colour is stored as a signed decimal number: the initial 0x007F00 becomes "32512".
        p->SetParamExpr(IntToStr(static_cast<std::int32_t>(colour)));
        FModified = true;
        MarkEdited(p);
        Value = p->GetParamExpr();
        return TTemplateEllipsis::Colour;
    }
    if (IsDrawing(p))
        return TTemplateEllipsis::None;
    if (code == "其它箍筋") {
        // A frame without dialogs takes the same way out as a cancelled dialog: both give an empty
        // choice.
        const auto choice = FDialogs ? FDialogs->HoopSteelSetting(Category(), SubClass()) : std::nullopt;
        if (!choice)
            return TTemplateEllipsis::None;
        FModified = true;
        p->SetParamExpr(choice->FHoopType);
        Value = p->GetParamExpr();
        MarkEdited(p);
        ChoiceApplied();
        return TTemplateEllipsis::Taken;
    }
    if (code == "图集编号") {
        // Read again on each click, so a changed atlas name takes effect here; without that
        // parameter the last FAtlasName stays in use.
        if (TCaCompParam* atlas = FindTemplateParam("图集名称"))
            FAtlasName = atlas->GetParamExpr();
        if (FAtlasName.empty()) {
            ShowInformation("请先选择图集名称！");
            return TTemplateEllipsis::None;
        }
        // Two levels of "nothing": an empty optional is a cancel, while a null set inside it is a
        // confirmed choice of no set, which clears the number and leaves the section values alone.
        const auto chosen =
            FDialogs ? FDialogs->SelectPictureSetNo(Category(), SubClass(), FAtlasName, SectionShapeName()) : std::nullopt;
        if (!chosen)
            return TTemplateEllipsis::None;
        FModified = true;
        p->SetParamExpr(*chosen ? (*chosen)->GetPictureSetNo() : std::string());
        Value = p->GetParamExpr();
        MarkEdited(p);
        if (*chosen)
            ApplyPictureSet(**chosen);
        return TTemplateEllipsis::Taken;
    }
    if (code == "肢数")
        return ChooseLimbs(*p, Value);
    if (code == "全部纵筋") {
        // The section editor works on the template itself, so the cell has no text to take over
        // and None is returned.
        OpenSectionEditor();
        return TTemplateEllipsis::None;
    }
    return TTemplateEllipsis::Expression;
}

// Column kinds store the limb text and a figure for each of the sides B and H; beam kinds store
// one layout figure under B. Other kinds open no dialog.
TTemplateEllipsis TTemplateCompPropertiesFrame::ChooseLimbs(TCaCompParam& Param, std::string& Value)
{
    const std::string k = Category();
    const std::string s = SubClass();
    TCaListParameterizeShape* shape = MapShape();
    TCaCompSteelParamList* steel = shape ? shape->GetSteelParamList() : nullptr;
    if (!FDialogs)
        return TTemplateEllipsis::None;
    if (k == "柱" || (k == "墙" && IsOneOf(s, {"暗柱", "端柱"}))) {
        // The dialog starts from the stored figures: with B at "3" and H missing it opens on 3 and
        // 1.
        const auto choice =
            FDialogs->ChooseHoopSteel(Param.GetParamExpr(), SteelFigure(steel, "B"), SteelFigure(steel, "H"));
        if (!choice)
            return TTemplateEllipsis::None;
        FModified = true;
        Param.SetParamExpr(choice->FLimbs);
        Value = Param.GetParamExpr();
        // Both figures must be in the steel list before ChoiceApplied recalculates, or the results
        // would still rest on the old layout.
        SetSteelNumber(steel, "B", choice->FBSideIndex);
        SetSteelNumber(steel, "H", choice->FHSideIndex);
        MarkEdited(&Param);
        ChoiceApplied();
        return TTemplateEllipsis::Taken;
    }
    // "暗梁" counts only under "墙", but the last three subclasses are accepted whatever the category
    // is.
    if (k == "梁" || (k == "墙" && s == "暗梁") || IsOneOf(s, {"基础梁", "桩承台", "压顶"})) {
        // The parameter's own text is not written here, so even an accepted layout ends in None;
        // the change reaches the rows through ChoiceApplied.
        const std::optional<int> layout = FDialogs->SelectLimbs(Param.GetParamExpr(), SteelFigure(steel, "B"));
        if (!layout)
            return TTemplateEllipsis::None;
        FModified = true;
        SetSteelNumber(steel, "B", *layout);
        MarkEdited(&Param);
        ChoiceApplied();
    }
    return TTemplateEllipsis::None;
}

void TTemplateCompPropertiesFrame::ApplyPictureSet(TCaPictureSet& Set)
{
    // The set prescribes the section's values and the concrete grade.
    TCaListParameterizeShape* shape = MapShape();
    // Matched by code: the first entry of the set with the parameter's code wins, and a parameter
    // the set does not mention keeps its value.
    if (TCaParameterizeShapeParamList* params = shape ? shape->GetShapeParamList() : nullptr)
        for (int i = 0; i < params->Count(); ++i)
            for (int k = 0; k < Set.GetCount(); ++k)
                if (TCaParameterizeShapeParam* param = params->Items(i);
                    param && Set.GetParam(k) && Set.GetParam(k)->GetParamCode() == param->GetCode()) {
                    param->SetParamExpr(Set.GetParam(k)->GetParamValue());
                    break;
                }
    if (shape) {
        // The shape is told and recalculated only after all values are in, and the section size is
        // refreshed last because it follows from the result.
        SendChangeNotify(shape, 1, 0);
        shape->Calculate();
        RefreshSectionSize();
    }
    // Written even when the template has no shape.
    SetParamExpr("砼强度等级", Set.GetLevelText());
    if (OnRefreshMap)
        OnRefreshMap();
}

void TTemplateCompPropertiesFrame::OpenSectionEditor()
{
    if (!FTemplate || !FDialogs)
        return;
    // Created on first use and then kept, so the cancel handler is attached once. The frame owns
    // the editor, which keeps the captured this valid for it. If creation gives null, the next
    // click tries again.
    if (!FSectionEditor) {
        FSectionEditor = FDialogs->CreateSectionEditor();
        if (FSectionEditor)
            FSectionEditor->OnCancelled = [this] {
                FModified = true;
                SectionEdited();
            };
    }
    if (!FSectionEditor)
        return;
    // The cross bars may again be made from the notation while the bars are edited.
    FTemplate->GetSteelShapeManager().SetCrossBarsFromNotation(true);
    // True from Setup is the failure case: the bars do not fit, and the editor is not shown.
    if (FSectionEditor->Setup(FTemplate, true))
        Notifier().ShowMessage(TMessageKind::Warning, "纵筋数量过多，在当前范围无法布置，请重新输入！", "提示");
    else
        FSectionEditor->Show();
}

void TTemplateCompPropertiesFrame::SectionEdited()
{
    if (TCaListParameterizeShape* shape = MapShape()) {
        SendChangeNotify(shape, 1, 0);
        shape->Calculate();
    }
    // Runs without a shape too, so a size left from an earlier shape does not stay behind.
    RefreshSectionSize();
    if (OnRefreshMap)
        OnRefreshMap();
}

// The order counts: owners are told, then the results are recalculated, then the rows are rebuilt
// from them. Callers store every value and the edit state first.
void TTemplateCompPropertiesFrame::ChoiceApplied()
{
    if (FTemplate)
        SendChangeNotify(FTemplate, 0, 0);
    RecalcComponentSet();
    Rebuild();
}

bool TTemplateCompPropertiesFrame::ColourCell(int Row, const std::string& FieldName, std::uint32_t& Colour)
{
    TCaCompParam* p = RowParam(Row);
    if (!p || FieldName != "ParamExpr" || !IsDrawing(p) || p->GetCode() != "图形颜色")
        return false;
    // Taken from FColour, not parsed from the parameter's text, so whoever changes the colour has
    // to set both, as EditButton does.
    Colour = FColour;
    return true;
}

bool TTemplateCompPropertiesFrame::DigitizerKindText(int Row, const std::string& FieldName, std::string& Text)
{
    TCaCompParam* p = RowParam(Row);
    if (!p || FieldName != "ParamResult" || !IsDrawing(p) || p->GetCode() != "数字化类型")
        return false;
    const std::string kind = p->GetParamResult();
    // "线" becomes "━ 线"; both area kinds share one symbol. Any other kind returns false with Text
    // untouched.
    const char* symbol = kind == "点" ? "◆" : kind == "线" ? "━" : IsOneOf(kind, {"面", "线式面"}) ? "▦" : nullptr;
    if (!symbol)
        return false;
    Text = std::string(symbol) + " " + kind;
    return true;
}

std::string TTemplateCompPropertiesFrame::SectionShapeName() const
{
    // No template or no shape gives an empty name, which is passed on to the atlas number dialog
    // as it is.
    TCaBaseParameterizeShape* shape = FTemplate ? FTemplate->GetParameterizeShape() : nullptr;
    return shape ? shape->GetName() : std::string();
}

} // namespace kvld

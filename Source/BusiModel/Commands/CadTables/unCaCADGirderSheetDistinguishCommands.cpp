#include "BusiModel/Commands/CadTables/unCaCADGirderSheetDistinguishCommands.h"

#include "BusiModel/Commands/CadTables/kvldCadTableRows.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaCADSheetSimpleObj.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaCADLGirderSheetDistinguishCommand, TCaCADSheetDistinguishBaseCommand,
                  &kvld::NewCommandObject<TCaCADLGirderSheetDistinguishCommand>, {})
KVLD_DEFINE_CLASS(TCaCADAGirderSheetDistinguishCommand, TCaCADSheetDistinguishBaseCommand,
                  &kvld::NewCommandObject<TCaCADAGirderSheetDistinguishCommand>, {})

namespace {

using TRecord = TCADSheetSimpleObj;

constexpr kvld::TCaptionSetter<TRecord> kBeamColumns[] = {
    {"截面宽度(mm)", &TRecord::SetSectionWidth}, {"截面高度(mm)", &TRecord::SetSectionHeight},
    {"全部纵筋", &TRecord::SetAllLongSteel},     {"上部纵筋", &TRecord::SetTopLongSteel},
    {"下部纵筋", &TRecord::SetBottomLongSteel},  {"箍筋", &TRecord::SetHoopSteel},
    {"侧面纵筋", &TRecord::SetSideSteel},        {"备注", &TRecord::SetReMark},
};

} // namespace

bool TCaCADBeamSheetDistinguishCommand::CheckColumns(TCaWorkRowList& Rows, TCaWorkColList& Cols)
{
    return kvld::RequireCaptions(Rows, Cols, {"编号"}, GetSheetName() + "识别必须含有编号列，请选择或增加列");
}

bool TCaCADBeamSheetDistinguishCommand::SetColumn(TCADSheetSimpleObj& Record, std::string_view Caption,
                                                  std::string_view Text)
{
    // A hidden-beam table offers no "全部纵筋".
    if (!IsCouplingBeam() && kvld::SameCaption(Caption, "全部纵筋"))
        return false;
    return kvld::SetByCaption(Record, kBeamColumns, Caption, Text);
}

void TCaCADLGirderSheetDistinguishCommand::GetColumnCaptions(std::vector<std::string>& Captions)
{
    Captions = {"编号", "截面宽度(mm)", "截面高度(mm)", "全部纵筋", "上部纵筋", "下部纵筋", "箍筋", "侧面纵筋",
                "备注", "空"};
}

void TCaCADAGirderSheetDistinguishCommand::GetColumnCaptions(std::vector<std::string>& Captions)
{
    Captions = {"编号", "截面宽度(mm)", "截面高度(mm)", "上部纵筋", "下部纵筋", "箍筋", "侧面纵筋", "备注", "空"};
}

void TCaCADBeamSheetDistinguishCommand::ApplyRowToDefinition(TCaComponentSet& Definition, TCADSheetSimpleObj& Record)
{
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Definition.GetParameterizeShape());
    if (!shape || !HasSteelParams(Definition))
        return;
    Definition.SetNotes(Record.GetReMark());
    double value = 0;
    if (kvld::TryStrToFloat(Record.GetSectionWidth(), value))
        shape->SetB(value);
    if (kvld::TryStrToFloat(Record.GetSectionHeight(), value))
        shape->SetA(value);
    SendChangeNotify(shape, cdDownward, 0);
    shape->Calculate();
    const std::string size = shape->GetSizeText();
    for (int i = 0; i < Definition.GetTemplateCount(); ++i)
        if (TCaTemplateComponent* made = Definition.GetTemplate(i); made && made->GetParamList())
            made->GetParamList()->SetParamExprByCode("截面尺寸", size);
    const std::string all = Record.GetAllLongSteel();
    const std::string top = Record.GetTopLongSteel();
    const std::string bottom = Record.GetBottomLongSteel();
    if (IsCouplingBeam() && !all.empty()) {
        SetSteel(Definition, "全部纵筋", all);
        for (const char* code : {"上部纵筋", "下部纵筋", "上部通长筋", "下部通长筋"})
            SetSteel(Definition, code, "");
    } else {
        if (IsCouplingBeam())
            SetSteel(Definition, "全部纵筋", "");
        if (!top.empty()) {
            SetSteel(Definition, "上部纵筋", top);
            SetSteel(Definition, "上部通长筋", top);
        }
        if (!bottom.empty()) {
            SetSteel(Definition, "下部纵筋", bottom);
            SetSteel(Definition, "下部通长筋", bottom);
        }
    }
    if (const std::string hoop = Record.GetHoopSteel(); !hoop.empty()) {
        SetSteel(Definition, "箍筋", hoop);
        SetSteel(Definition, "肢数", kvld::ExtractLegCount(hoop));
    }
    if (const std::string side = Record.GetSideSteel(); !side.empty())
        SetSteel(Definition, "侧面纵筋", side);
    Definition.ApplyShapeToTemplates();
    SendChangeNotify(&Definition, cdUpward, 0);
    if (IsCouplingBeam() && !Definition.GetIsCalculated())
        Definition.CalcIfNeeded();
}

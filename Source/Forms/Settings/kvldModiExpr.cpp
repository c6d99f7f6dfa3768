#include "Forms/Settings/kvldModiExpr.h"

#include "Forms/Settings/kvldReplaceIgnoringCase.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Library/Text/kvldTextRoutines.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldVariant.h"

#include <algorithm>
#include <system_error>

namespace kvld {

namespace {

std::string FieldText(TCaStbRecord& Record, std::string_view Name)
{
    TVariant value;
    return Record.GetProp(Name, value) == 0 ? value.AsString() : std::string();
}

// The parameters of a list, in order.
template <class TVisit> void ForEachParam(TCaCompParamList* List, TVisit Visit)
{
    for (int i = 0; List && i < List->GetCount(); ++i)
        if (auto* param = dynamic_cast<TCaCompParam*>(List->GetItem(i)))
            Visit(*param);
}

} // namespace

bool TModiExprLogic::LoadSystemParams(const std::filesystem::path& File)
{
    FSystemParams.clear();
    FHasExprField = false;
    std::error_code ec;
    if (!std::filesystem::exists(File, ec)) {
        ShowError("找不到" + File.string() + "文件!");
        return false;
    }
    TCaStbFile table;
    if (table.LoadFromFile(File) != 0)
        return true;
    TCaStbRecordSet* set = table.FindRecordSetByCaption("系统构件参数");
    if (!set)
        return true;
    FHasExprField = set->FindField("表达式") != nullptr;
    for (int i = 0; i < set->GetRecordCount(); ++i)
        if (TCaStbRecord* record = set->GetRecord(i))
            FSystemParams.push_back({FieldText(*record, "名称"), FieldText(*record, "表达式")});
    return true;
}

bool TModiExprLogic::Setup(TCaBaseComponent* Component, std::string_view Shown, std::string_view Expr, bool StoreMode)
{
    FComponent = Component;
    FStoreMode = StoreMode;
    FBaseExpression = std::string(SameText(Shown, "[自定义公式]") ? Expr : Shown);
    return Component != nullptr;
}

TCaComponent* TModiExprLogic::ProjectComponent() const { return dynamic_cast<TCaComponent*>(FComponent); }

TObject* TModiExprLogic::ParamList() const
{
    TCaCompParamList* list = FComponent ? FComponent->GetParamList() : nullptr;
    return list && list->GetCount() > 0 ? list : nullptr;
}

TObject* TModiExprLogic::HostParamList() const
{
    TCaComponent* component = ProjectComponent();
    TCaBaseComponent* host = component ? component->GetHostComponent() : nullptr;
    return host ? host->GetParamList() : nullptr;
}

TObject* TModiExprLogic::SketchParamList() const
{
    TCaComponent* component = ProjectComponent();
    auto* shape = component ? dynamic_cast<TCaListParameterizeShape*>(component->GetParameterizeShape()) : nullptr;
    return shape ? shape->GetShapeParamList() : nullptr;
}

std::string TModiExprLogic::SystemReference(int Index) const
{
    if (!FHasExprField || Index < 0 || Index >= static_cast<int>(FSystemParams.size()))
        return "[]";
    return "[" + FSystemParams[static_cast<std::size_t>(Index)].FExpr + "]";
}

std::string TModiExprLogic::DisplayText(std::string_view Expr) const
{
    std::string text(Expr);
    ForEachParam(FComponent ? FComponent->GetParamList() : nullptr, [&text](TCaCompParam& Param) {
        text = ReplaceAllIgnoringCase(text, ParamReference(Param.GetCode()), Param.GetCode());
    });
    ForEachParam(dynamic_cast<TCaCompParamList*>(HostParamList()), [&text](TCaCompParam& Param) {
        text = ReplaceAllIgnoringCase(text, HostReference(Param.GetCode()), "宿主!" + Param.GetCode());
    });
    for (const TSysParamRecord& record : FSystemParams)
        text = ReplaceAllIgnoringCase(text, "[" + record.FExpr + "]", record.FName);
    std::erase_if(text, [](char C) { return C == '[' || C == ']'; });
    return ExprToDisplayText(text);
}

} // namespace kvld

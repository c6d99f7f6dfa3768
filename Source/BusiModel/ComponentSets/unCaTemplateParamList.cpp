#include "BusiModel/ComponentSets/unCaTemplateParamList.h"

#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaCompSysInputParam, TCaBaseItem, kvld::NewModelObject<TCaCompSysInputParam>, {})
KVLD_DEFINE_CLASS(TCaTemplateParamList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaTemplateParamList>, {})

void TCaTemplateParamList::Build(TCaTemplateComponent* Template)
{
    if (!Template)
        return;
    if (Template->GetName() != FTemplateName) {
        FTemplateName = Template->GetName();
        FParamExpr = FTemplateName;
        FIsMain = Template->IsMainComponent();
        FCompSpec = Template->GetCompSpec();
        FCompCategory = Template->GetCompCategory();
        FCompSubClass = Template->GetCompSubClass();
    }
    FTemplateGUIDs.push_back(Template->GetGUID());
    CollectParams(Template);
    for (int i = 0; i < Template->GetSubTemplateCount(); ++i) {
        TCaTemplateComponent* sub = Template->GetSubTemplate(i);
        if (TCaTemplateParamList* subList = FindSubListByName(sub)) {
            FTemplateGUIDs.push_back(sub->GetGUID());
            subList->Build(sub);
        } else {
            auto list = kvld::MakeObject<TCaTemplateParamList>();
            list->SetOwner(this);
            list->Build(sub);
            Add(list.release());
        }
    }
}

void TCaTemplateParamList::CollectParams(TCaTemplateComponent* Template)
{
    FHasSlope = false;
    const std::string special = Template->GetSpecialCode();
    const bool dig = special == "挖沟槽土方" || special == "大开挖土方(长方形台体)" || special == "挖基础土方(长方形台体)";
    TCaCompParamList* params = Template->GetParamList();
    for (int i = 0; i < params->GetCount(); ++i) {
        auto* param = dynamic_cast<TCaCompParam*>(params->GetItem(i));
        if (!param)
            continue;
        const std::string code = param->GetCode();
        const bool input = (param->GetParamInputType() == pitInput && code != "构件名称") || code == "图集名称"
                        || code == "图集编号";
        if (input && !HasParam(code)) {
            auto entry = kvld::MakeObject<TCaCompSysInputParam>();
            entry->SetParamCode(code);
            entry->SetParamExpr(param->GetParamExpr());
            entry->SetUnits(param->GetUnits());
            entry->SetDataObject(param);
            FInputParams.push_back(std::move(entry));
        }
        if (dig && param->GetParamResult() == "放坡")
            FHasSlope = true;
    }
}

TCaTemplateParamList* TCaTemplateParamList::GetSubList(int Index) const
{
    return dynamic_cast<TCaTemplateParamList*>(GetItem(Index));
}

TCaTemplateParamList* TCaTemplateParamList::FindSubListByName(TCaTemplateComponent* Template) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaTemplateParamList* sub = GetSubList(i); sub && sub->FTemplateName == Template->GetName())
            return sub;
    return nullptr;
}

TCaTemplateParamList* TCaTemplateParamList::FindSubListByGUID(std::string_view GUID) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaTemplateParamList* sub = GetSubList(i); sub && sub->HasTemplateGUID(GUID))
            return sub;
    return nullptr;
}

TCaCompSysInputParam* TCaTemplateParamList::FindParam(std::string_view Code) const
{
    const auto found = std::find_if(FInputParams.begin(), FInputParams.end(),
                                    [&](const auto& Param) { return Param->GetParamCode() == Code; });
    return found == FInputParams.end() ? nullptr : found->get();
}

bool TCaTemplateParamList::HasTemplateGUID(std::string_view GUID) const
{
    return std::find(FTemplateGUIDs.begin(), FTemplateGUIDs.end(), GUID) != FTemplateGUIDs.end();
}

void TCaTemplateParamList::Clear()
{
    TCaDefaultBaseItemList::Clear();
    FTemplateGUIDs.clear();
    FInputParams.clear();
}

// What a project component answers of its definition, its section shape and
// its project: whether its definition is the current one, the kind texts of
// pillars and foundation beams, the formwork support height, the lintel
// distance setting, the cover table's environment type, whether anything of
// it was changed by hand and its feature parameters.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Components/kvldComponentsState.h"
#include "BusiModel/Components/unCaCompParamAccessIntf.h"
#include "BusiModel/Components/unCaComponentSetAccessIntf.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"

std::string TCaComponent::GetEnvironmentType()
{
    const std::function<std::string()>& reader = kvld::ComponentsState().FCoverEnvironmentType;
    return reader ? reader() : std::string();
}

bool TCaComponent::IsCurrentComponentSet()
{
    auto* definition = dynamic_cast<ICaComponentSetAccess*>(GetComponentSetObj());
    return definition && definition->IsCurrentOfList();
}

TCaCompParam* TCaComponent::FindFormworkSupportHeightParam()
{
    return FParamAccess ? FParamAccess->FindCompParam("模板支撑高度") : nullptr;
}

double TCaComponent::GetDistanceFromSysParam()
{
    TObject* root = GetRoot();
    auto* project = root == this ? nullptr : dynamic_cast<ICaScript*>(root);
    double value = 0;
    std::string unit;
    return project && project->GetVarValue("布过梁条件", value, unit) ? value / 1000 : 0;
}

std::string TCaComponent::GetPillarKindText()
{
    std::string text;
    auto* shape = dynamic_cast<ICaComponentParameterizeShape*>(GetParameterizeShape());
    return shape && shape->GetSteelParamExpr("柱类型", text) ? text : std::string("边柱");
}

std::string TCaComponent::GetFoundationBeamKindText()
{
    return ParamStateOf("类别").FExists ? ParamExprOf("类别") : std::string("基础主梁");
}

void TCaComponent::RefreshIsChanged()
{
    auto* shape = dynamic_cast<ICaComponentParameterizeShape*>(GetParameterizeShape());
    FIsChanged = (shape && shape->AnyShapeParamChanged()) || (FParamAccess && FParamAccess->AnyParamChangedByUser());
}

void TCaComponent::CollectParams(std::vector<TCaSimpleParam>& List)
{
    if (FParamAccess)
        FParamAccess->CollectFeatureParamRecords(List);
}

std::string TCaComponent::GetProjectSeismicGrade()
{
    auto* project = AsIntf<ICaProject>(GetRoot());
    return project ? project->GetKzGrade() : std::string();
}

bool TCaComponent::GetShowPxHint()
{
    auto* project = AsIntf<ICaProject>(GetRoot());
    return project && project->GetShowPxHint();
}

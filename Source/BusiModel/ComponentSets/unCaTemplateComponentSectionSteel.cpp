// What a template's own steel shapes are generated from: its section shape and
// its parameters.
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"

#include "BusiModel/ComponentSets/kvldSectionSteel.h"
#include "BusiModel/Components/kvldSeismicKind.h"
#include "BusiModel/Components/unCaComponentProjectIntf.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

std::string TCaTemplateComponent::GetCoverText(std::string_view Default)
{
    return kvld::CoverTextOf(FParams.get(), Default);
}

TCaCustomParamPointList* TCaTemplateComponent::GetCustomPointList()
{
    return kvld::SectionCustomPoints(GetParameterizeShape());
}

bool TCaTemplateComponent::GetAllLongBars(std::string& Text)
{
    return kvld::SectionLongBars(GetParameterizeShape(), Text);
}

bool TCaTemplateComponent::GetHoopText(std::string& Text) { return kvld::SectionHoopText(GetParameterizeShape(), Text); }

bool TCaTemplateComponent::IsAllLongBarsEmpty() { return kvld::IsSectionLongBarsEmpty(GetParameterizeShape()); }

void TCaTemplateComponent::SetAllLongBars(std::string_view Text)
{
    TCaCompSteelParamList* list = kvld::SectionSteelParams(GetParameterizeShape());
    if (!list)
        return;
    list->SetParamExprByCode("全部纵筋", Text);
    if (FSteelShapeManager.GetClearHoopParams()) {
        list->SetParamExprByCode("箍筋", "");
        list->SetParamExprByCode("肢数", "");
    }
}

bool TCaTemplateComponent::IsSeismic()
{
    TObject* root = GetRoot();
    auto* project = root == this ? nullptr : dynamic_cast<ICaComponentProject*>(root);
    if (!project)
        return true;
    return project->GetSeismicGradeOfKind(kvld::SeismicKindOf(GetCompCategory(), GetCompSubClass())) != "非抗震";
}

bool TCaTemplateComponent::IsRectangleSection() { return kvld::IsRectangleSection(GetParameterizeShape()); }

TObject* TCaTemplateComponent::GetHoopParamList() { return kvld::SectionHoopParams(GetParameterizeShape()); }

bool TCaTemplateComponent::GetHoopLimbTexts(std::vector<std::string>& Texts)
{
    return kvld::SectionHoopLimbTexts(GetParameterizeShape(), FSteelShapeManager.GetLongBars(), Texts);
}

void TCaTemplateComponent::RebuildSectionOutline() { kvld::RebuildSectionOutline(GetParameterizeShape()); }

bool TCaTemplateComponent::GetExtendAreaOutlines(std::vector<std::vector<GPointF>>& Areas)
{
    return kvld::SectionExtendAreas(GetParameterizeShape(), Areas);
}

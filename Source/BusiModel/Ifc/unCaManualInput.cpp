#include "BusiModel/Ifc/unCaManualInput.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaNoteComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysNoteComponent.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Ifc/kvldIfcJson.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNumText.h"

#include <nlohmann/json.hpp>

#include <array>

KVLD_DEFINE_CLASS(TCaManualInput, TCaBaseBuilding, kvld::NewOnHeap<TCaManualInput>, {})

namespace {

struct TQuantity {
    const char* Code;
    const char* DefaultUnit;
};
// The quantities an item sums, in this order.
constexpr std::array<TQuantity, 4> kQuantities{{{"体积", "m3"}, {"长度", "mm"}, {"面积", "m2"}, {"周长", "mm"}}};
constexpr const char* kCount = "个数";
constexpr const char* kConcreteGrade = "混凝土强度等级";

void SetNumber(TCaCompParam& Param, double Value)
{
    Param.SetParamExpr(kvld::FloatToStr(Value));
    Param.Calculate();
}

// The number the item holds: the expression text it was given (the value is
// rounded to the project's precision for display).
double NumberOf(TCaCompParam& Param)
{
    double number = 0;
    return kvld::TryStrToFloat(Param.GetParamExpr(), number) ? number : Param.GetParamValue().AsDouble();
}

// The parameter of that code, added (ptNumber or ptText) when the item has none.
TCaCompParam& ParamOf(TCaCompParamList& Params, const char* Code, TCaParamType Type)
{
    if (TCaCompParam* existing = Params.FindParamByCodeExact(Code))
        return *existing;
    const int index = Params.AddParam(Code, Code, etEditBox, pitCommon, Type, "", false, "");
    return *Params.Items(index);
}

} // namespace

void TCaManualInput::Build(const nlohmann::json* Product, const nlohmann::json* /*Storey*/, TCaProject* Project)
{
    if (!Product || !Project)
        return;
    const TProductScope scope(*this, Product, Project);
    MakeManualInput();
}

void TCaBaseBuilding::MakeManualInput()
{
    const bool recorded = RecordManualInput();
    if (FTally && GetProduct())
        ++(recorded ? FTally->Counted : FTally->Dropped)[kvld::IfcProductClass(*GetProduct())];
}

void TCaBaseBuilding::TallyOpeningLost()
{
    if (FTally)
        ++FTally->OpeningsLost;
}

void TCaBaseBuilding::TallyRecess()
{
    if (FTally)
        ++FTally->RecessesKept;
}

bool TCaBaseBuilding::RecordManualInput()
{
    TCaProject* project = GetProject();
    if (!project || !GetProduct() || !kvld::IfcOptional(*GetProduct(), "PropertySet"))
        return false;
    TCaManualInputCompList* list = project->GetManualInputCompList();
    if (!list)
        return false;
    const std::string name = NameBeforeLastColon(ProductName());
    if (auto* item = dynamic_cast<TCaComponent*>(list->FindComponentByName(name))) {
        TCaCompParamList* params = item->GetParamList();
        if (TCaCompParam* count = params ? params->FindParamByCodeExact(kCount) : nullptr)
            SetNumber(*count, static_cast<double>(kvld::Round(NumberOf(*count)) + 1));
        for (const TQuantity& quantity : kQuantities) {
            const nlohmann::json* property = FindProperty(quantity.Code);
            TCaCompParam* param = params ? params->FindParamByCodeExact(quantity.Code) : nullptr;
            if (property && param)
                SetNumber(*param, NumberOf(*param) + PropertyNumber(kvld::IfcRequired(*property, "Value")));
        }
        return true;
    }
    // A new item of the note library's custom component of the speciality.
    const bool decoration = name.find("门") != std::string::npos || name.find("窗") != std::string::npos;
    TCaSysNoteComponent* custom =
        kvld::NoteComponentStore().FindByNameAndSpec("自定义构件", decoration ? "装饰装修工程" : "建筑工程");
    if (!custom)
        return false;
    auto made = kvld::MakeObject<TCaManualInputComp>();
    {
        auto pattern = kvld::MakeObject<TCaTemplateComponent>();
        pattern->AssignFromSysNoteComponent(custom);
        pattern->ChangeName(custom->GetName());
        made->AssignFromTemplate(pattern.get());
    }
    made->SetCompSpec(custom->GetCompSpec());
    made->SetCompCategory(custom->GetCompCategory());
    made->SetCompSubClass(custom->GetCompSubClass());
    made->ChangeName(name);
    made->UpdateSteel();
    TCaCompParamList& params = *made->GetParamList();
    SetNumber(ParamOf(params, kCount, ptNumber), 1);
    for (const TQuantity& quantity : kQuantities) {
        const nlohmann::json* property = FindProperty(quantity.Code);
        if (!property)
            continue;
        TCaCompParam& param = ParamOf(params, quantity.Code, ptNumber);
        const nlohmann::json* unit = kvld::IfcOptional(*property, "Unit");
        const std::string unitText = unit ? kvld::IfcValueText(*unit) : std::string();
        param.SetUnits(unitText.empty() ? std::string(quantity.DefaultUnit) : unitText);
        SetNumber(param, PropertyNumber(kvld::IfcRequired(*property, "Value")));
    }
    if (const nlohmann::json* grade = FindProperty(kConcreteGrade)) {
        TCaCompParam& param = ParamOf(params, kConcreteGrade, ptText);
        if (const nlohmann::json* unit = kvld::IfcOptional(*grade, "Unit"))
            param.SetUnits(kvld::IfcValueText(*unit));
        param.SetParamExpr(RemoveQuotes(kvld::IfcValueText(kvld::IfcRequired(*grade, "Value"))));
        param.Calculate();
    }
    made->SetOwner(list);
    if (list->Add(made.get()) < 0)
        return false;
    made.release();
    return true;
}

/*
 * Derives conditions from a component's parameters, compares them and stores them as XML.
 * BuildFromComponent empties the list and takes one of three routes: by component class, by
 * sub-class with its material, or by the general filter. Each route turns parameters into
 * conditions through the same lambda. Comparing two lists can reorder both, so an index held
 * across a comparison may point to another condition afterwards.
 */
#include "BusiModel/Statistics/unCaInputParamCondList.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Statistics/kvldNamedConds.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Describing parameters: input parameters, summary features, the name and the
// summary features of walls, slabs and solids.
bool Qualifies(const TCaCompParam& Param)
{
    // These codes are matched exactly, case included, unlike the name search of the list below.
    static constexpr std::array<std::string_view, 4> kCodes{"构件名称", "墙厚汇总特征", "板厚汇总特征", "实体汇总特征"};
    const std::string code = Param.GetCode();
    return Param.GetParamInputType() == pitInput || Param.GetIsSumCharacter()
        || std::find(kCodes.begin(), kCodes.end(), code) != kCodes.end();
}

// The codes a material of 栏板, 散水 and 地沟 leaves out; false for a material
// that gives no conditions.
bool MaterialExclusions(std::string_view Material, std::vector<std::string_view>& Codes)
{
    // Each material drops the codes that do not describe it: 砖 leaves out 砼强度等级 and 砼拌和料要求 but
    // keeps the brick and mortar grades, while 石 leaves out all four. The text has to match
    // exactly; for any other text Codes stays untouched.
    if (Material == "砼")
        Codes = {"砖强度等级", "砂浆强度等级"};
    else if (Material == "砖")
        Codes = {"砼强度等级", "砼拌和料要求"};
    else if (Material == "石")
        Codes = {"砼强度等级", "砼拌和料要求", "砖强度等级", "砂浆强度等级"};
    else
        return false;
    return true;
}

} // namespace

KVLD_DEFINE_CLASS(TCaInputParamCondList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaInputParamCondList>, {})

TCaInputParamCond* TCaInputParamCondList::GetCond(int Index) const
{
    return dynamic_cast<TCaInputParamCond*>(GetItem(Index));
}

TCaInputParamCond* TCaInputParamCondList::FindByName(std::string_view Name) const
{
    // Runs from the end, so that of several conditions with the same name the one nearest the end
    // is found.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (TCaInputParamCond* cond = GetCond(i); cond && kvld::SameText(cond->GetName(), Name))
            return cond;
    return nullptr;
}

bool TCaInputParamCondList::Contains(TCaInputParamCond* Cond) const
{
    if (!Cond)
        return false;
    for (int i = 0; i < GetCount(); ++i)
        if (TCaInputParamCond* cond = GetCond(i); cond && cond->Equals(Cond))
            return true;
    return false;
}

void TCaInputParamCondList::CollectSumFields(std::vector<TCaInputParamCond*>& Target) const
{
    // The collected pointers still belong to this list; do not use them after Clear, Assign or
    // BuildFromComponent has replaced the conditions.
    Target.clear();
    for (int i = 0; i < GetCount(); ++i)
        if (TCaInputParamCond* cond = GetCond(i); cond && cond->GetIsSumField())
            Target.push_back(cond);
}

void TCaInputParamCondList::BuildFromComponent(TObject* Component)
{
    auto* component = dynamic_cast<TCaBaseComponent*>(Component);
    if (!component)
        return;
    // Cleared before the parameters are looked at, so a component without a parameter list leaves
    // this list empty, whereas an object that is no component has already returned with the list
    // intact.
    Clear();
    TCaCompParamList* params = component->GetParamList();
    if (!params)
        return;
    // Name and code both take the parameter's name; the parameter's own code is not kept in the
    // condition.
    const auto add = [this](TCaCompParam& Param, const std::string& Value) {
        auto* cond = kvld::AppendCond<TCaInputParamCond>(*this);
        cond->SetName(Param.GetName());
        cond->SetCode(Param.GetName());
        cond->SetIsSumField(Param.GetIsSumCharacter());
        cond->SetValue(Value);
        cond->SetUnits(Param.GetUnits());
    };
    // Tested by class name along the inheritance chain, so classes derived from TCaManualInputComp
    // take this route too.
    if (component->ClassInfo().InheritsFrom("TCaManualInputComp")) {
        if (TCaCompParam* name = params->FindParamByCode("构件名称"))
            add(*name, name->GetParamResult());
        return;
    }
    const std::string subClass = component->GetCompSubClass();
    if (subClass == "栏板" || subClass == "散水" || subClass == "地沟") {
        TCaCompParam* material = params->FindParamByCode("材质");
        std::vector<std::string_view> excluded;
        // The material is judged by the parameter's expression, while the conditions below take
        // parameter results. The list is already empty here, so a missing or unlisted material
        // ends with no conditions.
        if (!material || !MaterialExclusions(material->GetParamExpr(), excluded))
            return;
        for (int i = 0; i < params->Count(); ++i)
            if (TCaCompParam* param = params->Items(i); param && Qualifies(*param)
                && std::find(excluded.begin(), excluded.end(), param->GetCode()) == excluded.end())
                add(*param, param->GetParamResult());
        return;
    }
    for (int i = 0; i < params->Count(); ++i) {
        TCaCompParam* param = params->Items(i);
        if (!param || !Qualifies(*param) || param->GetParamBelong() == stSteelWork)
            continue;
        // The size text of the component's parameterized shape, of which this
        // layer sees none.
        add(*param, kvld::SameText(param->GetCode(), "截面尺寸") ? std::string() : param->GetParamResult());
    }
}

void TCaInputParamCondList::SortByName() { kvld::SortByItemName(*this); }

bool TCaInputParamCondList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaInputParamCondList*>(Other);
    return other && kvld::SameByName(*this, *other);
}

void TCaInputParamCondList::Assign(TObject* Source)
{
    // Without this check, assigning a list to itself would clear the very conditions that are to
    // be copied.
    if (Source == this)
        return;
    TCaDefaultBaseItemList::Assign(Source);
    // Comes after the inherited copy so that entries it may have brought do not stand beside the
    // copies made below. A source of another class therefore leaves the list empty.
    Clear();
    if (auto* source = dynamic_cast<TCaInputParamCondList*>(Source))
        kvld::CopyConds<TCaInputParamCond>(*this, *source);
}

int TCaInputParamCondList::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    WriteText(Stream, "<" + name + ">");
    // ChildName is virtual and StartElement asks it too, so a derived list changes the element for
    // writing and reading in one place.
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), ChildName());
    WriteText(Stream, "</" + name + ">");
    return 0;
}

int TCaInputParamCondList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (kvld::SameText(Name, ChildName())) {
        auto* cond = kvld::ReadCond<TCaInputParamCond>(*this, Attributes);
        cond->SetXmlTag(ChildName());
        Child = cond;
    }
    return saxContinue;
}

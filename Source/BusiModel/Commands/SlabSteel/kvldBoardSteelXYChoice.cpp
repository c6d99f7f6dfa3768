/*
 * Reads and writes steel texts through a definition's section, gives a definition the section its
 * sub-class calls for, and resolves the chosen definitions and axis net. The choice keeps bare
 * pointers that may outlive their objects, so GetSet and GetAxisNet look each one up in the
 * project's lists before handing it out. Callers should go through these two instead of reading
 * the pointers directly.
 */
#include "BusiModel/Commands/SlabSteel/kvldBoardSteelXYChoice.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/ParamShapes/unCaSectionSteelParamsIntf.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include <memory>

namespace kvld {

std::string SetSteelText(const TCaComponentSet& Set, const char* Name)
{
    // A missing section, one without steel parameters and an unknown name all end in the same
    // empty text, so a caller cannot tell them apart from an empty parameter.
    auto* section = dynamic_cast<ICaSectionSteelParams*>(Set.GetParameterizeShape());
    TCaCompSteelParamList* params = section ? section->GetSectionSteelParams() : nullptr;
    TCaCompSteelParam* param = params ? params->FindParamByCode(Name) : nullptr;
    return param ? param->GetParamExpr() : std::string();
}

void SetSetSteelText(TCaComponentSet& Set, const char* Name, const std::string& Value)
{
    auto* section = dynamic_cast<ICaSectionSteelParams*>(Set.GetParameterizeShape());
    // Without a section that carries steel parameters the value is dropped silently.
    if (TCaCompSteelParamList* params = section ? section->GetSectionSteelParams() : nullptr)
        params->SetParamExprByCode(Name, Value);
}

void AttachBarSection(TCaComponentSet& Set)
{
    const std::string subClass = Set.GetCompSubClass();
    // A sub-class outside these four yields an empty class name.
    const char* sectionClass = subClass == "跨筏板主筋" ? "TCaSpanRaftBoardCompSteelParameterizeShape"
                               : subClass == "跨板受力筋" ? "TCaSpanBoardCompSteelParameterizeShape"
                               : subClass == "板受力筋"   ? "TCaBoardCompSteelParameterizeShape"
                               : subClass == "筏板主筋"   ? "TCaRaftBoardCompSteelParameterizeShape"
                                                          : "";
    std::unique_ptr<TCaBaseParameterizeShape> section = CreateParameterizeShape(sectionClass);
    TCaListParameterizeShape* stored = GetParameterizeShapeStore().FindShapeByClassName(sectionClass);
    if (!section || !stored)
        return;
    // The definition gets its own copy, so the store's shape stays as it is. Calculate has to
    // follow Assign, since it works on the values just copied.
    section->Assign(stored);
    section->Calculate();
    Set.SetParameterizeShape(std::move(section));
}

const char* BoardSteelXYLayer(int I)
{
    static constexpr const char* kLayers[] = {"面筋", "底筋", "中间层筋", "温度筋"};
    return kLayers[(I / 2) % 4];
}

TCaComponentSet* TBoardSteelXYChoice::GetSet(int I, TCaProject* Project) const
{
    // An index outside the entries throws std::out_of_range.
    TCaComponentSet* set = Entries.at(I).Set;
    TCaComponentSetList* list = Project ? Project->GetComponentSetList() : nullptr;
    // Compared by address only: a freed definition is never touched.
    return set && list && list->IndexOf(set) >= 0 ? set : nullptr;
}

TCaBaseAxisNet* TBoardSteelXYChoice::GetAxisNet(TCaProject* Project) const
{
    TCaAxisNetList* nets = Project ? Project->GetAxisNetList() : nullptr;
    return AxisNet && nets && nets->IndexOf(AxisNet) >= 0 ? AxisNet : nullptr;
}

} // namespace kvld

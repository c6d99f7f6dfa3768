#pragma once
// A component given a rectangle section whose steel parameters are the given
// codes and notations.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include <initializer_list>
#include <utility>

namespace kvld::test {

using TSteelParamTexts = std::initializer_list<std::pair<const char*, const char*>>;

// On a component, or on a sheet component for its floor instances.
template <class TComponent> void SetSectionSteelParams(TComponent& Component, TSteelParamTexts Params)
{
    auto rectangle = MakeObject<TCaRectangleParameterizeShape>();
    rectangle->AfterConstruction();
    rectangle->InitNewShape();
    TCaCompSteelParamList* params = rectangle->GetSteelParamList();
    params->Clear();
    for (const auto& [code, text] : Params)
        params->AddParam(code, code, text, "钢筋信息", ptText, etEditBox, "");
    Component.SetParameterizeShape(std::move(rectangle));
}

} // namespace kvld::test

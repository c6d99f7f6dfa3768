#pragma once
// A project root with one floor, a component on it, and helpers that give the
// component number parameters and a rectangle section, for the variable,
// quantity and copy tests.
#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/ProjectRootStub.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <memory>
#include <string_view>

namespace kvld::test {

struct TFloorScene {
    TProjectRootStub FRoot;
    std::unique_ptr<TCaBaseFloor> FFloor = MakeObject<TCaBaseFloor>();
    std::unique_ptr<TCaComponent> FComponent = NewComponent("c");

    TFloorScene()
    {
        FFloor->SetFloorNo("3");
        FFloor->SetHeight(3000);
        FRoot.Paths["F"] = FFloor.get();
        FComponent->SetOwner(&FRoot);
        FComponent->SetCompFloorIDPath("F");
    }
    TCaComponent& C() { return *FComponent; }
};

inline TCaCompParam* AddNumber(TCaBaseComponent& Component, std::string_view Code, std::string_view Expr,
                               std::string_view Units = "", std::string_view Group = "")
{
    TCaCompParam* param = AddParam(Component, Code, Expr, ptNumber, Group);
    param->SetUnits(Units);
    return param;
}

// A checked quantity parameter of the group.
inline TCaCompParam* AddQuantity(TCaBaseComponent& Component, std::string_view Code, std::string_view Expr,
                                 std::string_view Units = "m3", std::string_view Group = "清单工程量")
{
    TCaCompParam* param = AddNumber(Component, Code, Expr, Units, Group);
    param->SetIsChecked(true);
    return param;
}

// A rectangle section of a × b, calculated once it has its owner.
inline std::unique_ptr<TCaBaseParameterizeShape> NewRectangle(std::string_view A, std::string_view B)
{
    auto shape = kvld::CreateParameterizeShape("TCaRectangleParameterizeShape");
    auto* list = dynamic_cast<TCaListParameterizeShape*>(shape.get());
    list->InitNewShape();
    list->GetShapeParamList()->SetParamExprByCode("a", A);
    list->GetShapeParamList()->SetParamExprByCode("b", B);
    return shape;
}

// The component's own section becomes a rectangle of a × b.
inline void GiveRectangle(TCaBasePrjComp& Component, std::string_view A, std::string_view B)
{
    Component.SetParameterizeShape(NewRectangle(A, B));
    Component.GetOwnParameterizeShape()->Calculate();
}

} // namespace kvld::test

#pragma once
// Small helpers of the definition tests: a section shape class of their own,
// registered with the factory while a test runs, and templates with a few
// parameters.
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"

#include <string>
#include <string_view>

// A rectangle with a size text; in the global namespace, as the factory knows
// classes by their plain names.
class TTestRectShape : public TCaBaseParameterizeShape {
    KVLD_CLASS(TTestRectShape, TCaBaseParameterizeShape)
    KVLD_NEED_UNDO_REDO(true)

public:
    TTestRectShape() { FName = "矩形"; }
    std::string GetSizeText() const override { return "500*600"; }
};

// A circle of the user's own drawing.
class TTestCircleShape : public TCaBaseParameterizeShape {
    KVLD_CLASS(TTestCircleShape, TCaBaseParameterizeShape)
    KVLD_NEED_UNDO_REDO(true)

public:
    TTestCircleShape()
    {
        FName = "圆形";
        FShapeType = pstCustom;
    }
};

namespace kvld::test {

// Registers the shape classes for the lifetime of the scope.
class TShapeClassScope {
public:
    TShapeClassScope()
    {
        TCaBaseItemFactory::GetInstance().RegisterClass(TTestRectShape::StaticClassInfo());
        TCaBaseItemFactory::GetInstance().RegisterClass(TTestCircleShape::StaticClassInfo());
    }
    ~TShapeClassScope()
    {
        TCaBaseItemFactory::GetInstance().UnregisterClass(TTestRectShape::StaticClassInfo());
        TCaBaseItemFactory::GetInstance().UnregisterClass(TTestCircleShape::StaticClassInfo());
    }
};

// A new template with the given name, direction and input parameters.
inline TCaTemplateComponent* NewTemplate(std::string_view Name, TCaCompDirection Direction = cdHorizontal)
{
    auto* made = NewObject<TCaTemplateComponent>();
    made->ChangeName(Name);
    made->SetCompDirect(Direction);
    return made;
}

inline void AddParam(TCaTemplateComponent& Template, std::string_view Code, std::string_view Expr,
                     TCaParamInputType InputType = pitInput)
{
    TUndoSuspendScope suspended;
    Template.GetParamList()->AddParam(Code, Code, etEditBox, InputType, ptText, "", false, Expr);
}

// A rectangular pillar definition of the floor path, drawn as an area, added
// to the list.
inline TCaComponentSet* AddPillarDefinition(TCaComponentSetList& Sets, std::string_view Name,
                                            std::string_view FloorPath)
{
    const TCaNonUndoableScope setUp; // a fixture's model, outside the history
    auto* set = NewObject<TCaComponentSet>();
    set->SetOwner(&Sets);
    set->SetName(Name);
    set->SetCompSpec("土建");
    set->SetCompCategory("柱");
    set->SetCompSubClass("矩形柱");
    TCaTemplateComponent* made = NewTemplate(Name);
    made->SetDigitizerType(DigitizerTypeFromText("面"));
    AddParam(*made, "数字化类型", "面");
    set->AddTemplate(made);
    set->SetFloorIDPath(FloorPath);
    Sets.Add(set);
    return set;
}

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(TTestRectShape, TCaBaseParameterizeShape, kvld::NewModelObject<TTestRectShape>, {})
KVLD_DEFINE_CLASS_INLINE(TTestCircleShape, TCaBaseParameterizeShape, kvld::NewModelObject<TTestCircleShape>, {})

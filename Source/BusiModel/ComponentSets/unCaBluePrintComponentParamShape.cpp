// A sheet component's parameterized section shape and what its changes give
// the floor instances: the width, the shape taken from an instance, the
// values the user changed in another shape.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"

namespace {

// Null covers both no shape and a shape of another class; callers then return zero, empty text or
// do nothing.
TCaListParameterizeShape* ListShapeOf(TCaBasePrjComp& Component)
{
    return dynamic_cast<TCaListParameterizeShape*>(Component.GetOwnParameterizeShape());
}

// The width "b" of the component's shape, announced going down (kind 25)
// and calculated; "截面尺寸" follows and the parameters are calculated.
void SetWidthOf(TCaBasePrjComp& Component, TCaBaseParameterizeShape& Shape, double Width)
{
    // Other classes of shape do not take the width, yet they are still announced and calculated
    // below.
    if (auto* shape = dynamic_cast<TCaListParameterizeShape*>(&Shape))
        shape->SetB(Width);
    SendChangeNotify(&Shape, cdDownward, 25);
    Shape.Calculate();
    // The size text is read after Calculate so that it reflects the new width. The qualified name
    // calls the base version directly, bypassing overrides in derived classes.
    Component.TCaBasePrjComp::SetSectionSize(Shape.GetSizeText());
    if (TCaCompParamList* params = Component.GetParamList())
        params->CalculateAll();
}

// The shape's change announced both ways (kind 1).
void AnnounceShapeChange(TCaBaseParameterizeShape& Shape)
{
    SendChangeNotify(&Shape, cdUpward, 1);
    SendChangeNotify(&Shape, cdDownward, 1);
}

// "截面尺寸" and the pile count of a floor instance from its own shape.
void TakeSizeAndPiles(TCaComponent& Instance)
{
    TCaBaseParameterizeShape* shape = Instance.GetOwnParameterizeShape();
    if (!shape)
        return;
    Instance.SetSectionSize(shape->GetSizeText());
    // The pile count comes from the shape's peg points; for a shape that is not a list shape the
    // instance keeps its count.
    if (auto* listShape = dynamic_cast<TCaListParameterizeShape*>(shape))
        Instance.SetPileCount(listShape->GetPegPointList()->Count());
}

} // namespace

double TCaBluePrintComponent::GetSectionParamValue(std::string_view Name)
{
    TCaListParameterizeShape* shape = ListShapeOf(*this);
    // The name must be among the shape's results before anything is calculated. An unknown name
    // gives 0, which callers cannot tell from a value that really is zero.
    if (!shape || !shape->GetShapeResultList()->FindParamByCode(Name))
        return 0;
    shape->Calculate();
    double value = 0;
    std::string units;
    // A return other than 1 from GetVariableValue counts as failure, and the value it may have
    // written is dropped.
    return shape->GetVariableValue(Name, value, units) == 1 ? value : 0;
}

std::string TCaBluePrintComponent::GetDigShapeParamText(std::string_view Name)
{
    TCaListParameterizeShape* shape = ListShapeOf(*this);
    TCaCompParam* param = shape ? shape->GetDigShapeParamList()->FindParamByCode(Name) : nullptr;
    // A section whose copy of a parameter of the kind was dropped when the
    // definition was made answers with the kind's own.
    if (!param && shape)
        if (TCaComponent* floor = GetFirstFloorComponent())
            if (TCaCompParamList* own = floor->GetParamList())
                param = own->FindParamByCodeExact(Name);
    // Reached with null when neither the shape nor the first floor instance's list has the
    // parameter; the text is then empty.
    if (!param)
        return {};
    // Calculated on demand, so the text is not read from a parameter still waiting for its
    // calculation.
    if (!param->GetIsCalculated())
        param->Calculate();
    return param->GetParamResult();
}

int TCaBluePrintComponent::SetSectionWidth(double Width)
{
    // The result tells whether there was a shape to widen: 0 leaves the floor instances untouched
    // as well, 1 means they were processed.
    TCaBaseParameterizeShape* shape = GetParameterizeShape();
    if (!shape)
        return 0;
    SetWidthOf(*this, *shape, Width);
    for (TCaComponent* instance : GetFloorComponents())
        if (TCaBaseParameterizeShape* own = instance->GetOwnParameterizeShape())
            SetWidthOf(*instance, *own, Width);
    return 1;
}

void TCaBluePrintComponent::CopyParamShapeFromComponent(TCaComponent* Instance)
{
    TCaBaseParameterizeShape* theirs = Instance ? Instance->GetOwnParameterizeShape() : nullptr;
    TCaBaseParameterizeShape* own = GetParameterizeShape();
    if (!Instance || theirs == own)
        return;
    // True when this component has a shape and the instance's is missing or different. An own
    // shape with none on the instance's side is therefore cleared and not replaced; equal shapes
    // are left alone.
    const bool unequal = own && !(theirs && own->Equals(theirs));
    if (unequal)
        TCaBasePrjComp::SetParameterizeShape(nullptr);
    if (theirs && (!own || unequal)) {
        // A copy is stored, so the component and the instance do not end up owning the same shape
        // object.
        TCaBasePrjComp::SetParameterizeShape(kvld::CopyParameterizeShape(theirs));
        TCaBasePrjComp::SetSectionSize(theirs->GetSizeText());
    }
}

void TCaBluePrintComponent::ApplyParamShapeFromComponent(TCaComponent* Instance)
{
    if (!GetParameterizeShape())
        return;
    // Without an instance there is no shape to take over: the floor instances merely refresh their
    // size text from their own shapes.
    if (!Instance) {
        for (TCaComponent* instance : GetFloorComponents())
            if (TCaBaseParameterizeShape* shape = instance->GetOwnParameterizeShape())
                instance->SetSectionSize(shape->GetSizeText());
        return;
    }
    CopyParamShapeFromComponent(Instance);
    // Fetched again because the call above may have replaced the shape, or removed it if the
    // instance has none.
    if (TCaBaseParameterizeShape* shape = GetParameterizeShape()) {
        AnnounceShapeChange(*shape);
        shape->Calculate();
        RegenerateShape(true);
    }
    TCaBaseParameterizeShape* source = Instance->GetOwnParameterizeShape();
    for (TCaComponent* instance : GetFloorComponents()) {
        if (instance == Instance)
            continue;
        TCaBaseParameterizeShape* own = instance->GetOwnParameterizeShape();
        // Instances that already have an equal shape are not assigned again, and with no source
        // shape nothing is assigned. The size and pile count are refreshed in both cases.
        if (source && !(own && own->Equals(source)))
            instance->AssignParameterizeShape(source);
        TakeSizeAndPiles(*instance);
    }
}

void TCaBluePrintComponent::ApplyShapeParams(TCaBaseParameterizeShape* Shape)
{
    TCaListParameterizeShape* own = ListShapeOf(*this);
    if (!own || !Shape)
        return;
    // Values are copied into the existing shape instead of replacing it, so own stays valid
    // through the steps below. The size text comes last, once the shape has been calculated.
    own->CopyParamValuesFrom(Shape);
    AnnounceShapeChange(*own);
    own->Calculate();
    RegenerateShape(true);
    TCaBasePrjComp::SetSectionSize(own->GetSizeText());
}

void TCaBluePrintComponent::CopyShapeParamsFrom(TCaBaseParameterizeShape* Shape)
{
    // Copies values without announcing, calculating or regenerating; a caller that needs those
    // steps uses ApplyShapeParams.
    if (TCaListParameterizeShape* own = ListShapeOf(*this); own && Shape)
        own->CopyParamValuesFrom(Shape);
}

void TCaBluePrintComponent::SetParameterizeShape(std::unique_ptr<TCaBaseParameterizeShape> Shape)
{
    // Handing in the shape the component already holds would leave two owners. The release keeps
    // the argument's destructor from deleting the shape still in use.
    if (Shape && Shape.get() == GetParameterizeShape()) {
        (void)Shape.release();
        return;
    }
    double dx = 0;
    double dy = 0;
    // A component without sections has no placed shape: its list is not made here.
    TCaSectionShape* first = FSectionShapes ? FSectionShapes->Items(0) : nullptr;
    // The drawn shape's offset is measured before the parameterized shape is replaced, to be put
    // onto the new one. With a base X of 100 and a BPX of 40, dx is 60; without a drawn shape both
    // offsets stay 0.
    if (TCaDigitizerShape* drawn = first ? first->GetDrawnShape() : nullptr) {
        dx = drawn->GetBasePX() - drawn->GetBPX();
        dy = drawn->GetBasePY() - drawn->GetBPY();
    }
    TCaBasePrjComp::SetParameterizeShape(std::move(Shape));
    // Shape has been moved from and is empty now, so the new shape is read back from the
    // component. It is null when null was set, which the tests below allow for.
    TCaBaseParameterizeShape* shape = GetParameterizeShape();
    if (auto* listShape = dynamic_cast<TCaListParameterizeShape*>(shape))
        listShape->ApplyOffset(dx, dy);
    RegenerateShape(true);
    if (shape)
        shape->SetCategory(GetCompCategory(), GetCompSubClass(), GetSpecialCode());
    // The instances keep their own shapes here; their size text is refreshed from those and not
    // from the new shape.
    for (TCaComponent* instance : GetFloorComponents())
        if (TCaBaseParameterizeShape* own = instance->GetOwnParameterizeShape())
            instance->SetSectionSize(own->GetSizeText());
}

void TCaBluePrintComponent::AssignParameterizeShape(TCaBaseParameterizeShape* Shape)
{
    // The base class does the assignment; the rest brings the drawing, size text and pile count
    // into line with it. A null result ends the method before those steps.
    TCaBasePrjComp::AssignParameterizeShape(Shape);
    TCaBaseParameterizeShape* shape = GetParameterizeShape();
    if (!shape)
        return;
    SendChangeNotify(shape, cdUpward, 1);
    // Calculated before regenerating and before the size text is read, since both use the shape's
    // current values.
    shape->Calculate();
    RegenerateShape(true);
    TCaBasePrjComp::SetSectionSize(shape->GetSizeText());
    // Shapes of other classes leave the pile count unchanged.
    if (auto* listShape = dynamic_cast<TCaListParameterizeShape*>(shape))
        TCaBasePrjComp::SetPileCount(listShape->GetPegPointList()->Count());
}

// The parameter picture of the grid frame: which section it shows, when a
// cell selection floats it beside the grid, and what an edit made in it
// changes.
#include "Forms/Properties/kvldPropEditor.h"

#include "Forms/Properties/kvldPropEditorLists.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

namespace kvld {

namespace {

bool GAutoShowPicture = false;

} // namespace

bool TPropEditorFrame::GetAutoShowPicture() { return GAutoShowPicture; }

void TPropEditorFrame::SetAutoShowPicture(bool Value) { GAutoShowPicture = Value; }

TPropEditorFrame::TPictureStep TPropEditorFrame::PictureStepOnSelect() const
{
    if (!GAutoShowPicture)
        return TPictureStep::Leave;
    if (IsMultiEdit() || IsOneOf(FSubClass, {"板负筋", "板受力筋", "跨板受力筋", "砼墙"}))
        return TPictureStep::Hide;
    return FTemplateEditing ? TPictureStep::Leave : TPictureStep::Show;
}

TCaListParameterizeShape* TPropEditorFrame::PictureShape() const
{
    if (FComponent)
        return ListShapeOf(FComponent->GetParameterizeShape());
    return FDefinition ? ListShapeOf(FDefinition->GetParameterizeShape()) : nullptr;
}

void TPropEditorFrame::BindSketch()
{
    if (OnBindPicture)
        OnBindPicture(PictureShape());
}

void TPropEditorFrame::HidePicture()
{
    if (OnHidePicture)
        OnHidePicture();
}

void TPropEditorFrame::SketchParamChanged()
{
    Rebind();
    if (TCaListParameterizeShape* shape = PictureShape())
        UpdateSectionSize(shape->GetName());
}

} // namespace kvld

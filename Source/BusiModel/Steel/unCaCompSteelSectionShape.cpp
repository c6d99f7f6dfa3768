#include "BusiModel/Steel/unCaCompSteelSectionShape.h"

#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Shapes/kvldShapeCopy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <exception>

namespace {

const kvld::TPropInfo kSectionShapeProps[] = {
    kvld::Prop<&TCaCompSteelSectionShape::GetDrawShapeIdPath, &TCaCompSteelSectionShape::SetDrawShapeIdPath>(
        "DrawShapeIdPath"),
    kvld::Prop<&TCaCompSteelSectionShape::GetDigitizerShape>("DigitizerShape"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaCompSteelSectionShape, TCaBaseItemNotify, kvld::NewModelObject<TCaCompSteelSectionShape>,
                  kSectionShapeProps)

TObject* TCaCompSteelSectionShape::GetDigitizerShape() const
{
    // Resolved through the project on every call, so a shape freed since is
    // never touched: its path simply no longer resolves.
    if (FDrawShapeIdPath.view().empty())
        return nullptr;
    auto* root = kvld::FastCast<ICaIDItem>(const_cast<TCaCompSteelSectionShape*>(this)->GetRoot());
    if (!root || root == static_cast<const ICaIDItem*>(this))
        return nullptr;
    try {
        return dynamic_cast<TCaDigitizerShape*>(root->FindByIDPath(FDrawShapeIdPath.view()));
    } catch (const std::exception&) {
        return nullptr;
    }
}

TCaBasePrjComp* TCaCompSteelSectionShape::GetOwnerComponent() const
{
    auto* list = dynamic_cast<TCaBaseItem*>(GetOwner());
    return list ? dynamic_cast<TCaBasePrjComp*>(list->GetOwner()) : nullptr;
}

int TCaCompSteelSectionShape::Calculate()
{
    if (!FCalculated)
        FCalculated = true;
    return 0;
}

TObject* TCaCompSteelSectionShape::FindByID(std::string_view ID) { return GetID() == ID ? this : nullptr; }

void TCaCompSteelSectionShape::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaCompSteelSectionShape*>(Source);
    if (!source)
        return;
    TCaBaseItemNotify::Assign(Source);
    FDrawShapeIdPath = source->FDrawShapeIdPath.view();
    FIsSelected = source->FIsSelected;
}

bool TCaCompSteelSectionShape::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaCompSteelSectionShape*>(Other);
    return other && TCaBaseItemNotify::Equals(Other) && other->FDrawShapeIdPath == FDrawShapeIdPath &&
           other->FIsSelected == FIsSelected;
}

TObject* TCaCompSteelSectionShape::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject*)
{
    return kvld::CopyThroughOwner<TCaCompSteelSectionShape>(*this, TargetProject, Context);
}

int TCaCompSteelSectionShape::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<SShape";
    AppendAttr(text, "ISD", XmlBoolToStr(FIsSelected));
    AppendAttr(text, "ID", GetID());
    AppendAttr(text, "DSIDP", FDrawShapeIdPath.view());
    text += "></SShape>";
    WriteText(Stream, text);
    return 0;
}

void TCaCompSteelSectionShape::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FIsSelected = XmlStrToBool(Attributes.GetValueOr("ISD", "F"));
    std::string text;
    if (Attributes.TryGetValue("ID", text)) {
        SetID(kvld::IntToStr(kvld::StrToInt(text)));
        RegisterIDPath();
    }
    FDrawShapeIdPath = Attributes.GetValueOr("DSIDP", "");
}

bool TCaCompSteelSectionShape::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    FCalculated = false;
    if (!Message.CalcInfo || Message.CalcInfo->Direction == cdUpward)
        if (auto* owner = dynamic_cast<ICaNotify*>(GetOwner()))
            owner->Notify(Message);
    return true;
}

#include "BusiModel/Steel/unCaBaseCompSteel.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaBaseCompSteel, TCaBaseItemNotify, kvld::NewModelObject<TCaBaseCompSteel>, {})

void TCaBaseCompSteel::SetOwner(TObject* Owner)
{
    TCaBaseItemNotify::SetOwner(Owner);
    FSectionShapeList.SetOwner(this);
}

void TCaBaseCompSteel::BeforeRemove(TObject* Sender)
{
    TCaBaseItemNotify::BeforeRemove(Sender);
    FSectionShapeList.BeforeRemove(this);
}

void TCaBaseCompSteel::BuildSectionShapes()
{
    if (FSectionShapesBuilt)
        return;
    FSectionShapeList.BuildShapes();
    FSectionShapesBuilt = true;
}

int TCaBaseCompSteel::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string head = "<" + name;
    AppendAttr(head, "ID", GetID());
    WriteText(Stream, head + ">");
    WriteChild(Stream, &FSectionShapeList, {});
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaBaseCompSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string text;
    if (Attributes.TryGetValue("ID", text))
        SetID(text);
}

void TCaBaseCompSteel::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (!kvld::SameText(Name, "SSLIST"))
        return;
    FSectionShapeList.Clear();
    TObject* none = nullptr;
    FSectionShapeList.StartElement({}, Attributes, none);
    Child = &FSectionShapeList;
}

#include "BusiModel/Steel/unCaCompSteelSectionShape.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"

KVLD_DEFINE_CLASS(TCaCompSteelSectionShape, TCaBaseItemNotify, kvld::NewModelObject<TCaCompSteelSectionShape>, {})

int TCaCompSteelSectionShape::Calculate()
{
    FCalculated = true;
    return 0;
}

void TCaCompSteelSectionShape::Assign(TObject* Source)
{
    if (dynamic_cast<TCaCompSteelSectionShape*>(Source))
        TCaBaseItemNotify::Assign(Source);
}

bool TCaCompSteelSectionShape::Equals(TObject* Other)
{
    return dynamic_cast<TCaCompSteelSectionShape*>(Other) && TCaBaseItemNotify::Equals(Other);
}

int TCaCompSteelSectionShape::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<SShape";
    AppendAttr(text, "ID", GetID());
    text += "></SShape>";
    WriteText(Stream, text);
    return 0;
}

void TCaCompSteelSectionShape::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string text;
    if (Attributes.TryGetValue("ID", text))
        SetID(text);
}

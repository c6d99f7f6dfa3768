/*
 * Stores an auxiliary shape with the parent's writing helpers, under its own element name and with
 * ID and class as its attributes; asking for its drawing state raises an error.
 */
#include "BusiModel/SteelShapes/unCaSteelAssistantShape.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaSteelAssistantShape, TCaSteelDigitizerShape, kvld::NewModelObject<TCaSteelAssistantShape>, {})

TCaSteelStoreShapeState TCaSteelAssistantShape::GetSteelShapeState() const { throw kvld::Exception("Not Implement"); }

int TCaSteelAssistantShape::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<SteelShape";
    AppendAttr(head, "ID", std::to_string(GetIDValue()));
    AppendAttr(head, "SteelShapeType", ClassName());
    // False puts the data before the graphic. The end tag comes from GetElementName, which must
    // match this head.
    WriteClosed(Stream, head + ">", false);
    return 0;
}

void TCaSteelAssistantShape::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // The parent's reading is not called, so the section and component paths stay untouched.
    SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
}

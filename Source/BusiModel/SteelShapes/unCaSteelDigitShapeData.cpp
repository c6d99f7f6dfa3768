/*
 * Keeps a steel symbol's points and extended data together and stores both inside one
 * SteelShapeData element. The constructor gives the base class a steel digit point list, and
 * copying, saving and reading reach the points through GetPoints. When reading, the point list is
 * handled here, while the extended data goes to the base class.
 */
#include "BusiModel/SteelShapes/unCaSteelDigitShapeData.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaExtendShapeData.h"
#include "BusiModel/SteelShapes/unCaSteelDigitPoint.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaSteelDigitShapeData, TCaDigitizerShapeData, kvld::NewModelObject<TCaSteelDigitShapeData>, {})

namespace {
constexpr std::string_view kPointListTag = "SteelPointList";
}

TCaSteelDigitShapeData::TCaSteelDigitShapeData() : TCaDigitizerShapeData(kvld::NewObject<TCaSteelDigitPointList>()) {}

void TCaSteelDigitShapeData::Assign(TObject* Source)
{
    // The cast gives null for a null source and for one of another class, so both leave this
    // object unchanged.
    auto* other = dynamic_cast<TCaSteelDigitShapeData*>(Source);
    if (!other || other == this)
        return;
    SetIDValue(other->GetIDValue());
    GetPoints()->Assign(other->GetPoints());
}

int TCaSteelDigitShapeData::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<SteelShapeData";
    AppendAttr(head, "ID", std::to_string(GetIDValue()));
    WriteText(Stream, head + ">");
    // If a child raises while being written, the closing tag still goes out before the exception
    // travels on, so the element does not stay open in the stream.
    try {
        WriteChild(Stream, GetPoints(), {});
        WriteChild(Stream, GetExtendShapeData(), {});
    } catch (...) {
        WriteText(Stream, "</SteelShapeData>");
        throw;
    }
    WriteText(Stream, "</SteelShapeData>");
    return 0;
}

void TCaSteelDigitShapeData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string text;
    // A missing or non-numeric ID, such as "abc", leaves the present ID in place.
    std::uint32_t id = 0;
    if (Attributes.TryGetValue("ID", text) && kvld::TryStrToUInt32(text, id))
        SetIDValue(id);
}

void TCaSteelDigitShapeData::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                         TObject*& Child)
{
    if (kvld::SameText(Name, kPointListTag)) {
        ReadPointListChild(*GetPoints(), Attributes, Child);
    } else if (kvld::SameText(Name, "ExShapeData")) {
        TCaDigitizerShapeData::CreateChild(Name, Attributes, Code, Child);
    }
}

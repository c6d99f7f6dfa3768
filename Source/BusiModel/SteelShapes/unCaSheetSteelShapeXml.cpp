// Storage of a sheet steel shape: its "Shape" element with the graphic's
// "SteelShapeGraphic" and the data's "SteelShapeData".
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/SteelShapes/unCaSteelDigitShapeData.h"
#include "BusiModel/SteelShapes/unCaSteelDigitShapeGraphic.h"
#include "BusiModel/SteelShapes/unCaSteelDigitizerShapeList.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

namespace {

constexpr std::string_view kGraphicTag = "SteelShapeGraphic";
// The colour of a symbol whose stored colour cannot be read.
constexpr kvld::TColor32 kDefaultSymbolColor = 32768;

} // namespace

int TCaSteelDigitizerShape::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<Shape";
    AppendAttr(head, "ID", std::to_string(GetIDValue()));
    AppendAttr(head, "SteelShapeType", ClassName());
    AppendAttr(head, "SSIP", FSectionShapeIdPath.view());
    AppendAttr(head, "BPCIP", FBPCompIDPath.view());
    // True writes the graphic before the data. CreateChild goes by name, so it reads them in
    // either order.
    WriteClosed(Stream, head + ">", true);
    return 0;
}

void TCaSteelDigitizerShape::WriteClosed(kvld::TStream* Stream, const std::string& Head, bool GraphicFirst)
{
    WriteText(Stream, Head);
    // GetElementName is virtual, so a derived shape closes with its own name. Head must have
    // opened that same name.
    const std::string tail = "</" + GetElementName() + ">";
    // If a child fails, the end tag is still written before the error goes on, so the shape's own
    // element is closed.
    try {
        if (GraphicFirst)
            WriteGraphic(Stream);
        WriteShapeData(Stream);
        if (!GraphicFirst)
            WriteGraphic(Stream);
    } catch (...) {
        WriteText(Stream, tail);
        throw;
    }
    WriteText(Stream, tail);
}

void TCaSteelDigitizerShape::WriteGraphic(kvld::TStream* Stream)
{
    // GetGraphic makes an empty graphic when none is set, so there is one to write here. A graphic
    // that is no steel graphic passes empty texts for the steel attributes.
    TCaShapeGraphic* graphic = GetGraphic();
    auto* steel = dynamic_cast<TCaSteelDigitShapeGraphic*>(graphic);
    std::string text = "<SteelShapeGraphic";
    AppendAttr(text, "SteelGraphicType", graphic->ClassName());
    AppendAttr(text, "Category", steel ? steel->GetCategory() : std::string());
    AppendAttr(text, "SubClass", steel ? steel->GetSubClass() : std::string());
    AppendAttr(text, "DGC", std::to_string(graphic->GetColor()));
    AppendAttr(text, "SteelType", steel ? steel->GetSteelKind() : std::string());
    AppendAttr(text, "CustD", steel ? steel->GetSpanText() : std::string());
    // The sheet symbols keep no drawing properties of their own.
    WriteText(Stream, text + "><SteelPropertyParamList></SteelPropertyParamList></SteelShapeGraphic>");
}

void TCaSteelDigitizerShape::WriteShapeData(kvld::TStream* Stream) { WriteChild(Stream, FShapeData, {}); }

void TCaSteelDigitizerShape::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
    // A missing path becomes empty, so no earlier value survives the reading.
    FSectionShapeIdPath = Attributes.GetValueOr("SSIP", "");
    FBPCompIDPath = Attributes.GetValueOr("BPCIP", "");
}

void TCaSteelDigitizerShape::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                         TObject*& Child)
{
    if (kvld::SameText(Name, "SteelShapeData")) {
        TObject* none = nullptr;
        // The empty name hands over the attributes of the data's own element. Child is the data
        // the shape already owns, not a new object.
        FShapeData->StartElement({}, Attributes, none);
        Child = FShapeData;
        return;
    }
    if (!kvld::SameText(Name, kGraphicTag))
        return;
    // Required, though the class is chosen by the bar it draws.
    static_cast<void>(Attributes.GetValueFromName("SteelGraphicType"));
    const std::string category = Attributes.GetValueOr("Category", "");
    const std::string subClass = Attributes.GetValueOr("SubClass", "");
    const std::string steelType = Attributes.GetValueOr("SteelType", "");
    // When no class is found the current graphic stays, and GetGraphic below makes an empty one if
    // there is none. The class must be set before the colour and the span text, since replacing
    // the graphic would lose them.
    SetGraphicClass(GetSteelShapeGraphicFactory().FindForSymbol(category, subClass, steelType));

    std::int64_t color = 0;
    // Read in 64 bits because a colour with its top byte set, such as 4278190080, is beyond a
    // signed 32-bit integer.
    const bool hasColor = kvld::TryStrToInt64(Attributes.GetValueOr("DGC", ""), color);
    GetGraphic()->SetColor(hasColor ? static_cast<kvld::TColor32>(color) : kDefaultSymbolColor);
    if (auto* steel = dynamic_cast<TCaSteelDigitShapeGraphic*>(GetGraphic()))
        steel->SetSpanText(Attributes.GetValueOr("CustD", ""));
    // The graphic's children (its drawing properties) come to the shape,
    // which takes none of them.
}

int TCaSteelDigitizerShape::EndElement(std::string_view Name, int& Action)
{
    // The end tags of elements whose Child was left unset, such as the graphic's, may arrive here
    // too and must not end the shape.
    if (!kvld::SameText(Name, GetElementName()))
        return saxContinue;
    // The name is the virtual one, so a derived shape ends at its own tag.
    Action = saxActionPop;
    // Under an owner that is not such a list the shape is popped without being reported.
    if (auto* list = dynamic_cast<TCaSteelDigitizerShapeList*>(GetOwner()))
        list->ShapeRead(this);
    return saxContinue;
}

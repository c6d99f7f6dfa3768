/*
 * Copies, writes and reads the circle's three numbers as attributes on top of what the base extend
 * data does.
 */
#include "BusiModel/LineArea/unCaAreaRoundData.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"

KVLD_DEFINE_CLASS(TCaAreaRoundData, TCaExtendShapeData, kvld::NewModelObject<TCaAreaRoundData>, {})

void TCaAreaRoundData::Assign(TObject* Source)
{
    TCaExtendShapeData::Assign(Source);
    // The base part is copied first, whatever Source is; the three numbers follow only from
    // another object of this class.
    if (auto* other = dynamic_cast<TCaAreaRoundData*>(Source); other && other != this) {
        FRD = other->FRD;
        FCX = other->FCX;
        FCY = other->FCY;
    }
}

void TCaAreaRoundData::AppendOwnAttributes(std::string& Text)
{
    AppendAttr(Text, "RD", XmlFloatToStr(FRD));
    AppendAttr(Text, "CX", XmlFloatToStr(FCX));
    AppendAttr(Text, "CY", XmlFloatToStr(FCY));
}

void TCaAreaRoundData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // A missing or unreadable attribute gives 0 and replaces the former value.
    const auto read = [&](std::string_view Name) {
        std::string text;
        double value = 0;
        return Attributes.TryGetValue(Name, text) && TryXmlStrToFloat(text, value) ? value : 0.0;
    };
    FRD = read("RD");
    FCX = read("CX");
    FCY = read("CY");
}

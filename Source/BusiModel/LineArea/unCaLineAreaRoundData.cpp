/*
 * Adds one number, RD, to what the line-area data copies, writes and reads; each override runs the
 * base first and then handles RD alone.
 */
#include "BusiModel/LineArea/unCaLineAreaRoundData.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"

KVLD_DEFINE_CLASS(TCaLineAreaRoundData, TCaLineAreaData, kvld::NewModelObject<TCaLineAreaRoundData>, {})

void TCaLineAreaRoundData::Assign(TObject* Source)
{
    TCaLineAreaData::Assign(Source);
    if (auto* other = dynamic_cast<TCaLineAreaRoundData*>(Source); other && other != this)
        FRD = other->FRD;
}

void TCaLineAreaRoundData::AppendOwnAttributes(std::string& Text)
{
    TCaLineAreaData::AppendOwnAttributes(Text);
    AppendAttr(Text, "RD", XmlFloatToStr(FRD));
}

void TCaLineAreaRoundData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaLineAreaData::ReadAttributes(Attributes);
    std::string text;
    double value = 0;
    // FRD is set on either outcome, so an object that is read again does not keep its former
    // radius: "2.5" gives 2.5, "abc" gives 0.
    FRD = Attributes.TryGetValue("RD", text) && TryXmlStrToFloat(text, value) ? value : 0;
}

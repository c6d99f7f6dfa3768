#include "BusiModel/Geometry/unCaPointMid.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaPointMid, TCaPoint, kvld::NewModelObject<TCaPointMid>, {})

namespace {

std::int32_t ReadIntOrZero(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    std::string text;
    std::int32_t value = 0;
    if (!Attributes.TryGetValue(Name, text) || !kvld::TryStrToInt(text, value))
        return 0;
    return value;
}

void AddMid(TCaPointList& List, double X, double Y, int PrevI, int NextI, std::uint8_t APT)
{
    auto* mid = static_cast<TCaPointMid*>(List.GetPoint(List.AddXY(&TCaPointMid::StaticClassInfo(), X, Y)));
    mid->SetPrevI(PrevI);
    mid->SetNextI(NextI);
    mid->SetAPT(APT);
}

} // namespace

std::string TCaPointMid::GetXmlAttributes()
{
    std::string text = TCaPoint::GetXmlAttributes();
    AppendAttr(text, "PrevI", XmlIntToStr(FPrevI));
    AppendAttr(text, "NextI", XmlIntToStr(FNextI));
    AppendAttr(text, "APT", XmlIntToStr(FAPT));
    return text;
}

void TCaPointMid::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaPoint::ReadAttributes(Attributes);
    FPrevI = ReadIntOrZero(Attributes, "PrevI");
    FNextI = ReadIntOrZero(Attributes, "NextI");
    FAPT = static_cast<std::uint8_t>(ReadIntOrZero(Attributes, "APT"));
}

int TCaPointMid::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "Point") || kvld::SameText(Name, "MPt"))
        Action = saxActionPop;
    return saxContinue;
}

namespace kvld {

void BuildOutlineMidPoints(const TCaPointList& Outline, TCaPointList& MidPoints)
{
    MidPoints.Clear();
    const int n = Outline.GetCount();
    if (n < 2)
        return;
    if (n > 2) {
        const GPointF c = Outline.GetCenter();
        AddMid(MidPoints, c.X, c.Y, 0, 0, 1);
    }
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        const TCaPoint* a = Outline.GetPoint(i);
        const TCaPoint* b = Outline.GetPoint(j);
        AddMid(MidPoints, (a->GetX() + b->GetX()) / 2, (a->GetY() + b->GetY()) / 2, i, j, 0);
    }
}

bool IsMidPointSnapTarget(const TCaPointMid& Mid, int CurrentVertex)
{
    if (CurrentVertex < 0)
        return true;
    return Mid.GetAPT() == 0 && Mid.GetPrevI() != CurrentVertex && Mid.GetNextI() != CurrentVertex;
}

} // namespace kvld

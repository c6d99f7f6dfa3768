#include "BusiModel/Shapes/unCaSlopeBoardData.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"

#include <cmath>
#include <utility>

KVLD_DEFINE_CLASS(TCaSlopeBoardData, TCaPersistentBaseItem, kvld::NewModelObject<TCaSlopeBoardData>, {})

namespace {

struct TNumberField {
    const char* Code;
    double TCaSlopeBoardData::*Field;
};

struct TPointField {
    char Letter;
    TSlopePoint3D TCaSlopeBoardData::*Point;
};

constexpr TPointField kPoints[] = {
    {'H', &TCaSlopeBoardData::H},
    {'T', &TCaSlopeBoardData::T},
    {'L', &TCaSlopeBoardData::L},
    {'R', &TCaSlopeBoardData::R},
};

double ReadNumber(const TCaSAXAttributes& Attributes, std::string_view Code)
{
    std::string value;
    double number = 0;
    return Attributes.TryGetValue(Code, value) && TryXmlStrToFloat(value, number) ? number : 0;
}

bool ReadFlag(const TCaSAXAttributes& Attributes, std::string_view Code, bool Missing)
{
    std::string value;
    return Attributes.TryGetValue(Code, value) ? XmlStrToBool(value) : Missing;
}

} // namespace

void TCaSlopeBoardData::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaSlopeBoardData*>(Source);
    if (!other || other == this)
        return;
    A = other->A;
    B = other->B;
    C = other->C;
    D = other->D;
    IFE = other->IFE;
    Elev = other->Elev;
    Quo = other->Quo;
    DA = other->DA;
    CD = other->CD;
    AS = other->AS;
    H = other->H;
    T = other->T;
    L = other->L;
    R = other->R;
}

int TCaSlopeBoardData::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<SlopeBoardData";
    AppendAttr(text, "a", XmlFloatToStr(A));
    AppendAttr(text, "b", XmlFloatToStr(B));
    AppendAttr(text, "c", XmlFloatToStr(C));
    AppendAttr(text, "d", XmlFloatToStr(D));
    AppendAttr(text, "IFE", XmlBoolToStr(IFE));
    AppendAttr(text, "elev", XmlFloatToStr(Elev));
    AppendAttr(text, "quo", XmlFloatToStr(Quo));
    AppendAttr(text, "DA", XmlBoolToStr(DA));
    AppendAttr(text, "CD", XmlBoolToStr(CD));
    AppendAttr(text, "AS", XmlFloatToStr(AS));
    for (const auto& [letter, point] : kPoints) {
        const TSlopePoint3D& p = this->*point;
        AppendAttr(text, std::string{letter, 'X'}, XmlFloatToStr(p.X));
        AppendAttr(text, std::string{letter, 'Y'}, XmlFloatToStr(p.Y));
        AppendAttr(text, std::string{letter, 'Z'}, XmlFloatToStr(p.Z));
    }
    text += "></SlopeBoardData>";
    WriteText(Stream, text);
    return 0;
}

void TCaSlopeBoardData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    static constexpr TNumberField numbers[] = {
        {"a", &TCaSlopeBoardData::A},       {"b", &TCaSlopeBoardData::B},     {"c", &TCaSlopeBoardData::C},
        {"d", &TCaSlopeBoardData::D},       {"elev", &TCaSlopeBoardData::Elev}, {"quo", &TCaSlopeBoardData::Quo},
        {"AS", &TCaSlopeBoardData::AS},
    };
    for (const auto& [code, field] : numbers)
        this->*field = ReadNumber(Attributes, code);
    IFE = ReadFlag(Attributes, "IFE", false);
    DA = ReadFlag(Attributes, "DA", false);
    CD = ReadFlag(Attributes, "CD", true);
    for (const auto& [letter, point] : kPoints) {
        TSlopePoint3D& p = this->*point;
        p.X = ReadNumber(Attributes, std::string{letter, 'X'});
        p.Y = ReadNumber(Attributes, std::string{letter, 'Y'});
        p.Z = ReadNumber(Attributes, std::string{letter, 'Z'});
    }
}

double kvld::SlopeFactor(double DX, double DY, double DZ)
{
    const double plan = std::sqrt(DX * DX + DY * DY);
    if (DZ == 0 || plan == 0)
        return 1.0;
    return std::sqrt(DX * DX + DY * DY + DZ * DZ) / plan;
}

kvld::TSlopePlane kvld::PlaneThroughPoints(const TSlopePoint3D& P1, const TSlopePoint3D& P2, const TSlopePoint3D& P3)
{
    TSlopePlane plane;
    plane.B = -((P3.X - P1.X) * (P1.Z - P2.Z) + (P2.X - P1.X) * (P3.Z - P1.Z)) /
              ((P3.X - P1.X) * (P1.Y - P2.Y) + (P2.X - P1.X) * (P3.Y - P1.Y));
    const TSlopePoint3D& q = std::fabs(P1.X - P2.X) > 1e-10 ? P2 : P3;
    plane.A = ((P1.Y - q.Y) * plane.B + (P1.Z - q.Z)) / (q.X - P1.X);
    plane.D = -(plane.A * P1.X + plane.B * P1.Y + P1.Z);
    return plane;
}

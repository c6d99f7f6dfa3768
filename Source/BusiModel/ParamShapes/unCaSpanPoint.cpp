/*
 * Works out the circle and the number of steps for an arc span from its two ends and this middle
 * point, and stores the point as XML attributes. The angle step FDPP is held in degrees and turned
 * into radians only for the arc. The edge index is copied by Assign but not written to the XML.
 */
#include "BusiModel/ParamShapes/unCaSpanPoint.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaSpanPoint, TCaDigitizerPoint, kvld::NewModelObject<TCaSpanPoint>, {})

bool TCaSpanPoint::GetArcInfo(const GPointF& Start, const GPointF& End, double& CX, double& CY, double& Radius,
                              double& StartAngle, double& MiddleAngle, double& Step, int& Count) const
{
    constexpr double kFullTurn = 2 * std::numbers::pi;
    const GPointF middle{GetX(), GetY()};
    if (!GetCircumcenter(Start.X, Start.Y, middle.X, middle.Y, End.X, End.Y, CX, CY))
        return false;
    Radius = GetDistanceXY(Start.X, Start.Y, CX, CY);
    const double sweep = GetVectorsAngle(Start.X - CX, Start.Y - CY, End.X - CX, End.Y - CY);
    StartAngle = GetVectorsAngle(1, 0, Start.X - CX, Start.Y - CY);
    MiddleAngle = GetVectorsAngle(Start.X - middle.X, Start.Y - middle.Y, End.X - middle.X, End.Y - middle.Y);
    Step = FDPP * std::numbers::pi / 180;
    // Written as a negation so that a NaN step fails too.
    if (!(Step > 0) || !std::isfinite(sweep) || !std::isfinite(MiddleAngle))
        return false;
    // The angle at the middle point decides which of the two arcs is walked. For a sweep of 92
    // degrees and a step of 5, it is either 268 / 5, cut to 53, or 92 / 5, cut to 18.
    const double walked = MiddleAngle < std::numbers::pi ? (kFullTurn - sweep) / Step : sweep / Step;
    // Converting a double beyond the int range is undefined, so the limit is tested before the
    // cast.
    if (!(walked < 2147483647.0))
        return false;
    Count = static_cast<int>(std::trunc(walked));
    return Count != 0;
}

void TCaSpanPoint::Assign(TObject* Source)
{
    const auto* other = dynamic_cast<const TCaSpanPoint*>(Source);
    if (!other)
        return;
    SetX(other->GetX());
    SetY(other->GetY());
    FEdgeIndex = other->FEdgeIndex;
    FDPP = other->FDPP;
}

std::string TCaSpanPoint::GetXmlAttributes()
{
    std::string text;
    AppendAttr(text, "PointType", ClassName());
    AppendAttr(text, "X", XmlFloatToStr(GetX()));
    AppendAttr(text, "Y", XmlFloatToStr(GetY()));
    AppendAttr(text, "DPP", XmlFloatToStr(FDPP));
    return text;
}

void TCaSpanPoint::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // Each required: a missing one or one that is no number fails the read.
    const auto required = [&](std::string_view Code) { return kvld::StrToFloat(Attributes.GetValueFromName(Code)); };
    // All three are parsed before the first is set, so a failed read leaves the point unchanged.
    const double x = required("X");
    const double y = required("Y");
    const double dpp = required("DPP");
    SetX(x);
    SetY(y);
    FDPP = dpp;
}

int TCaSpanPoint::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    // An empty name means the attributes are the point's own.
    if (!Name.empty())
        return -1;
    ReadAttributes(Attributes);
    return saxContinue;
}

int TCaSpanPoint::EndElement(std::string_view Name, int& Action)
{
    // The owning span chooses the element name, so each of the three must end the point.
    if (kvld::SameText(Name, "SP") || kvld::SameText(Name, "AP") || kvld::SameText(Name, "EP"))
        Action = saxActionPop;
    return saxContinue;
}

/*
 * Derives midpoints from a point list as plain specs, then stores them as TCaPointMid objects.
 * PrevI and NextI are the indices of the two vertices a midpoint lies between; APT is 1 for the
 * centre of the whole shape and 0 for a segment midpoint. IsMidPointSnapTarget reads these values
 * back to choose among the points.
 */
#include "BusiModel/Geometry/unCaPointMid.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaPointMid, TCaPoint, kvld::NewModelObject<TCaPointMid>, {})

namespace {

// Missing and unreadable numbers both become 0, so a point without APT loads as a segment
// midpoint.
std::int32_t ReadIntOrZero(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    std::string text;
    std::int32_t value = 0;
    if (!Attributes.TryGetValue(Name, text) || !kvld::TryStrToInt(text, value))
        return 0;
    return value;
}

// Compares in order and without tolerance; a point of another class also counts as a difference.
bool Holds(const TCaPointList& List, const std::vector<kvld::TMidPointSpec>& Specs)
{
    if (List.GetCount() != static_cast<int>(Specs.size()))
        return false;
    for (int i = 0; i < List.GetCount(); ++i) {
        const auto* mid = dynamic_cast<const TCaPointMid*>(List.GetPoint(i));
        const kvld::TMidPointSpec& spec = Specs[static_cast<std::size_t>(i)];
        if (!mid || mid->GetX() != spec.X || mid->GetY() != spec.Y || mid->GetPrevI() != spec.PrevI ||
            mid->GetNextI() != spec.NextI || mid->GetAPT() != spec.APT)
            return false;
    }
    return true;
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
    // Only the low eight bits are kept: 257 would load as 1.
    FAPT = static_cast<std::uint8_t>(ReadIntOrZero(Attributes, "APT"));
}

int TCaPointMid::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "Point") || kvld::SameText(Name, "MPt"))
        Action = saxActionPop;
    return saxContinue;
}

namespace kvld {

void AssignMidPoints(TCaPointList& MidPoints, const std::vector<TMidPointSpec>& Specs)
{
    // An unchanged list is left untouched, since Clear would free its points, drop the current
    // point and mark it modified.
    if (Holds(MidPoints, Specs))
        return;
    MidPoints.Clear();
    for (const TMidPointSpec& spec : Specs) {
        // AddXY answers the new index, which GetPoint turns into the object; the cast relies on
        // the class passed here.
        auto* mid = static_cast<TCaPointMid*>(
            MidPoints.GetPoint(MidPoints.AddXY(&TCaPointMid::StaticClassInfo(), spec.X, spec.Y)));
        mid->SetPrevI(spec.PrevI);
        mid->SetNextI(spec.NextI);
        mid->SetAPT(spec.APT);
    }
}

// Treats the points as an open line. (0,0),(4,0),(4,2) gives the centre (2,1), then (2,0) for 0-1
// and (4,1) for 1-2.
std::vector<TMidPointSpec> PolylineMidPoints(const TCaPointList* Points)
{
    std::vector<TMidPointSpec> specs;
    if (!Points || Points->GetCount() < 2)
        return specs;
    const GPointF centre = Points->GetCenter();
    specs.push_back({centre.X, centre.Y, 0, 0, 1});
    for (int i = 0; i + 1 < Points->GetCount(); ++i) {
        const TCaPoint* a = Points->GetPoint(i);
        const TCaPoint* b = Points->GetPoint(i + 1);
        specs.push_back({(a->GetX() + b->GetX()) / 2, (a->GetY() + b->GetY()) / 2, i, i + 1, 0});
    }
    return specs;
}

void BuildOutlineMidPoints(const TCaPointList& Outline, TCaPointList& MidPoints)
{
    std::vector<TMidPointSpec> specs;
    const int n = Outline.GetCount();
    if (n > 2) {
        const GPointF c = Outline.GetCenter();
        specs.push_back({c.X, c.Y, 0, 0, 1});
    }
    for (int i = 0; n >= 2 && i < n; ++i) {
        // Wraps to the first vertex to close the outline. Three vertices give a centre and three
        // midpoints; two give no centre and the same midpoint twice, as 0-1 and 1-0.
        const int j = i + 1 < n ? i + 1 : 0;
        const TCaPoint* a = Outline.GetPoint(i);
        const TCaPoint* b = Outline.GetPoint(j);
        specs.push_back({(a->GetX() + b->GetX()) / 2, (a->GetY() + b->GetY()) / 2, i, j, 0});
    }
    AssignMidPoints(MidPoints, specs);
}

// A negative CurrentVertex admits all midpoints, the centre included. Otherwise the centre and the
// segments touching that vertex drop out: with four vertices and CurrentVertex 1, segments 2-3 and
// 3-0 remain.
bool IsMidPointSnapTarget(const TCaPointMid& Mid, int CurrentVertex)
{
    if (CurrentVertex < 0)
        return true;
    return Mid.GetAPT() == 0 && Mid.GetPrevI() != CurrentVertex && Mid.GetNextI() != CurrentVertex;
}

} // namespace kvld

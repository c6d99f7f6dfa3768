/*
 * Keeps a sheet's working area as two corner points, and normalises, merges, compares, sorts and
 * stores such areas. Merge and IsNested take the begin point as the smaller corner without
 * checking it; Assign ensures that for a copy, whereas reading from XML keeps the corners as
 * stored. During reading, the workspace passes the attributes of the two corner elements straight
 * to its own points.
 */
#include "BusiModel/BluePrint/unCaWorkspaceData.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TWSPoint, TCaPersistentBaseItem, kvld::NewModelObject<TWSPoint>, {})
KVLD_DEFINE_CLASS(TCaWorkspaceData, TCaPersistentBaseItem, kvld::NewModelObject<TCaWorkspaceData>, {})
KVLD_DEFINE_CLASS(TCaWorkspaceDataList, TObjectList, kvld::NewModelObject<TCaWorkspaceDataList>, {})

namespace {

double ReadFloat(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    std::string value;
    return Attributes.TryGetValue(Name, value) ? XmlStrToFloat(value) : 0.0;
}

// -1, 0 or 1; values at most kSortTolerance apart are equal.
int CompareCoordinate(double A, double B)
{
    // A difference of exactly 10 still counts as equal: 100 and 110 give 0, 100 and 111 give -1.
    if (std::fabs(A - B) <= TCaWorkspaceDataList::kSortTolerance)
        return 0;
    return A < B ? -1 : 1;
}

} // namespace

// ---- TWSPoint -----------------------------------------------------------------

void TWSPoint::Assign(TObject* Source)
{
    if (auto* source = dynamic_cast<TWSPoint*>(Source)) {
        X = source->X;
        Y = source->Y;
    }
}

int TWSPoint::SaveToStream(kvld::TStream* Stream)
{
    // One name serves both the start and the end tag, so the two agree whatever name the writer
    // has given the point.
    const std::string name = GetElementName();
    std::string text = "<" + name;
    AppendAttr(text, "X", XmlFloatToStr(X));
    AppendAttr(text, "Y", XmlFloatToStr(Y));
    text += "></" + name + ">";
    WriteText(Stream, text);
    return 0;
}

int TWSPoint::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    if (Name.empty()) {
        X = ReadFloat(Attributes, "X");
        Y = ReadFloat(Attributes, "Y");
    }
    return saxContinue;
}

int TWSPoint::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "BeginPoint") || kvld::SameText(Name, "EndPoint"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- TCaWorkspaceData -----------------------------------------------------------

void TCaWorkspaceData::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaWorkspaceData*>(Source);
    if (!source)
        return;
    HasWorkspace = source->HasWorkspace;
    const TWSPoint& b = source->FBeginPoint;
    const TWSPoint& e = source->FEndPoint;
    // All four values are worked out before any is written, so a workspace can be assigned to
    // itself. Corners (50, 10) and (20, 80) become begin (20, 10) and end (50, 80). The screen
    // rectangles and CAD corners are not copied.
    const double x1 = std::min(b.X, e.X), x2 = std::max(b.X, e.X);
    const double y1 = std::min(b.Y, e.Y), y2 = std::max(b.Y, e.Y);
    FBeginPoint.X = x1;
    FBeginPoint.Y = y1;
    FEndPoint.X = x2;
    FEndPoint.Y = y2;
}

void TCaWorkspaceData::Merge(const TCaWorkspaceData* Other)
{
    if (!Other)
        return;
    // Merging (5, -5)-(20, 8) into (0, 0)-(10, 10) gives (0, -5)-(20, 10). Other's flag is not
    // looked at, so an unset workspace, all zeros, stretches the rectangle to the origin.
    FBeginPoint.X = std::min(FBeginPoint.X, Other->FBeginPoint.X);
    FBeginPoint.Y = std::min(FBeginPoint.Y, Other->FBeginPoint.Y);
    FEndPoint.X = std::max(FEndPoint.X, Other->FEndPoint.X);
    FEndPoint.Y = std::max(FEndPoint.Y, Other->FEndPoint.Y);
}

bool TCaWorkspaceData::IsNested(const TCaWorkspaceData* Other) const
{
    if (!Other)
        return false;
    const TWSPoint &ob = Other->FBeginPoint, &oe = Other->FEndPoint;
    // Strict here but not below, so with a shared edge the answer depends on which rectangle is
    // asked: (10, 10)-(20, 20) is not nested with (10, 0)-(30, 30), but the larger one asked about
    // the smaller says True. Identical rectangles count as nested.
    const bool aroundThis =
        ob.X < FBeginPoint.X && ob.Y < FBeginPoint.Y && oe.X > FEndPoint.X && oe.Y > FEndPoint.Y;
    const bool holdsOther =
        ob.X >= FBeginPoint.X && ob.Y >= FBeginPoint.Y && oe.X <= FEndPoint.X && oe.Y <= FEndPoint.Y;
    return aroundThis || holdsOther;
}

int TCaWorkspaceData::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<WorkspaceData";
    AppendAttr(head, "HasWorkspace", XmlBoolToStr(HasWorkspace));
    WriteText(Stream, head + ">");
    WriteChild(Stream, &FBeginPoint, "BeginPoint");
    WriteChild(Stream, &FEndPoint, "EndPoint");
    WriteText(Stream, "</WorkspaceData>");
    return 0;
}

int TCaWorkspaceData::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    TObject* none = nullptr;
    if (Name.empty()) {
        std::string value;
        HasWorkspace = Attributes.TryGetValue("HasWorkspace", value) && XmlStrToBool(value);
    } else if (kvld::SameText(Name, "BeginPoint")) {
        // The empty name tells the point that the attributes are its own; under the name
        // "BeginPoint" it would ignore them. The last argument only fills the parameter, as the
        // point hands back no child.
        FBeginPoint.StartElement({}, Attributes, none);
    } else if (kvld::SameText(Name, "EndPoint")) {
        FEndPoint.StartElement({}, Attributes, none);
    }
    return saxContinue;
}

// ---- TCaWorkspaceDataList -------------------------------------------------------

void TCaWorkspaceDataList::Sort()
{
    TObjectList::Sort([](TObject* A, TObject* B) {
        auto* a = dynamic_cast<TCaWorkspaceData*>(A);
        auto* b = dynamic_cast<TCaWorkspaceData*>(B);
        return a && b ? CompareBeginPoints(*a, *b, true) : 0;
    });
}

int TCaWorkspaceDataList::CompareBeginPoints(const TCaWorkspaceData& A, const TCaWorkspaceData& B, bool RowFirst)
{
    const TWSPoint& a = A.BeginPoint();
    const TWSPoint& b = B.BeginPoint();
    // The second coordinate decides only when the first is equal within the tolerance. With
    // RowFirst, begin points (500, 100) and (20, 108) tie on Y, and X then gives 1, so the second
    // comes first although its Y is larger.
    const int first = RowFirst ? CompareCoordinate(a.Y, b.Y) : CompareCoordinate(a.X, b.X);
    return first != 0 ? first : RowFirst ? CompareCoordinate(a.X, b.X) : CompareCoordinate(a.Y, b.Y);
}

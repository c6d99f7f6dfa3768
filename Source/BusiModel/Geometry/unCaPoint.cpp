#include "BusiModel/Geometry/unCaPoint.h"

#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaGeometerRules.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaPoint, TCaPersistentBaseItem, kvld::NewModelObject<TCaPoint>, {})
KVLD_DEFINE_CLASS(TCaPointMemenTo, TCaMemenTo, kvld::NewOnHeap<TCaPointMemenTo>, {})

namespace {

constexpr int kDefaultPointSize = 4;

// A required coordinate: the stored spellings of the non-finite values, else a
// strict number; anything else fails the reading.
double ReadRequiredFloat(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    const std::string text = Attributes.GetValueFromName(Name);
    double value = 0;
    return TryXmlStrToFloat(text, value) ? value : kvld::StrToFloat(text);
}

IList* OwnerList(TCaBaseItem& Item) { return AsIntf<IList>(Item.GetOwner()); }

TCaPoint* PointAt(IList& List, int Index) { return dynamic_cast<TCaPoint*>(List.GetItem(Index)); }

} // namespace

// ---- Coordinates and scales -------------------------------------------------

double TCaPoint::GetScaledX() { return ScaleX(GetX()); }
double TCaPoint::GetScaledY() { return ScaleY(GetY()); }
double TCaPoint::ScaleX(double Value) { return Value * GetHorizontalScale(); }
double TCaPoint::ScaleY(double Value) { return Value * GetVerticalScale(); }

double TCaPoint::GetHorizontalScale() { return kvld::HorzScaleOf(FindBluePrint()); }

double TCaPoint::GetVerticalScale() { return kvld::VertScaleOf(FindBluePrint()); }

double TCaPoint::GetSheetX()
{
    ICaBluePrint* sheet = FindBluePrint();
    return sheet ? sheet->ImageToModelX(GetX()) : GetX();
}

double TCaPoint::GetSheetY()
{
    ICaBluePrint* sheet = FindBluePrint();
    return sheet ? sheet->ImageToModelY(GetY()) : GetY();
}

void TCaPoint::MoveBy(double DX, double DY)
{
    SetX(GetX() + DX);
    SetY(GetY() + DY);
}

void TCaPoint::Offset(double DX, double DY)
{
    SetX(GetX() + DX);
    SetY(GetY() + DY);
}

// ---- Item and persistence ---------------------------------------------------

void TCaPoint::Assign(TObject* Source)
{
    TCaPersistentBaseItem::Assign(Source);
    if (auto* source = dynamic_cast<TCaPoint*>(Source)) {
        SetX(source->GetX());
        SetY(source->GetY());
        SetZ(source->GetZ());
    }
}

bool TCaPoint::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaPoint*>(Other);
    return other && other->GetX() == GetX() && other->GetY() == GetY();
}

void TCaPoint::BeforeRemove(TObject*) {}

std::string TCaPoint::GetXmlAttributes()
{
    std::string text;
    AppendAttr(text, "PointType", ClassName());
    AppendAttr(text, "X", XmlFloatToStr(GetX()));
    AppendAttr(text, "Y", XmlFloatToStr(GetY()));
    AppendAttr(text, "Z", XmlFloatToStr(GetZ()));
    return text;
}

void TCaPoint::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetX(ReadRequiredFloat(Attributes, "X"));
    SetY(ReadRequiredFloat(Attributes, "Y"));
    std::string z;
    SetZ(Attributes.TryGetValue("Z", z) ? XmlStrToFloat(z) : 0.0);
}

std::string TCaPoint::GetElementName() { return ElementNameOr("Point"); }

int TCaPoint::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string text = "<" + name;
    text += GetXmlAttributes();
    text += "></";
    text += name;
    text += '>';
    WriteText(Stream, text);
    return 0;
}

int TCaPoint::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "Point") || kvld::SameText(Name, "ParaPoint"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- Queries ----------------------------------------------------------------

double TCaPoint::GetDistance(TCaPoint* Other)
{
    return Other ? GetDistanceXY(GetX(), GetY(), Other->GetX(), Other->GetY()) : 0.0;
}

double TCaPoint::GetScaledDistance(TCaPoint* Other)
{
    return Other ? GetDistanceXY(GetScaledX(), GetScaledY(), Other->GetScaledX(), Other->GetScaledY()) : 0.0;
}

int TCaPoint::GetIndex()
{
    IList* list = OwnerList(*this);
    return list ? list->IndexOf(this) : -1;
}

TCaPoint* TCaPoint::GetNextPoint()
{
    IList* list = OwnerList(*this);
    return list ? PointAt(*list, list->IndexOf(this) + 1) : nullptr;
}

TCaPoint* TCaPoint::GetPrevPoint()
{
    IList* list = OwnerList(*this);
    return list ? PointAt(*list, list->IndexOf(this) - 1) : nullptr;
}

TCaPoint* TCaPoint::GetNextPointCyclic()
{
    IList* list = OwnerList(*this);
    if (!list)
        return nullptr;
    const int next = list->IndexOf(this) + 1;
    return PointAt(*list, next >= list->GetCount() ? 0 : next);
}

TCaPoint* TCaPoint::GetPrevPointCyclic()
{
    IList* list = OwnerList(*this);
    if (!list)
        return nullptr;
    const int prev = list->IndexOf(this) - 1;
    return PointAt(*list, prev < 0 ? list->GetCount() - 1 : prev);
}

bool TCaPoint::IsFirst()
{
    IList* list = OwnerList(*this);
    return !list || list->IndexOf(this) == 0;
}

bool TCaPoint::IsLast()
{
    IList* list = OwnerList(*this);
    return !list || list->GetCount() == list->IndexOf(this) + 1;
}

ICaBluePrint* TCaPoint::FindBluePrint() { return kvld::FindOwnerBluePrint(GetOwner()); }

bool TCaPoint::IsNear(float PX, float PY, float Scale)
{
    using kvld::geo::CompareWithin;
    const float d = static_cast<float>(GetPointHitSize()) / Scale;
    const double x = GetX();
    const double y = GetY();
    return CompareWithin(PX, x - d, 0.01) >= 0 && CompareWithin(PX, x + d, 0.01) <= 0 &&
           CompareWithin(PY, y - d, 0.01) >= 0 && CompareWithin(PY, y + d, 0.01) <= 0;
}

// ---- Changes ----------------------------------------------------------------

void TCaPoint::MirrorAboutX(double V) { SetX(2 * V - GetX()); }

void TCaPoint::MirrorAboutY(double V) { SetY(2 * V - GetY()); }

void TCaPoint::MirrorByLine(double K, double B)
{
    const double x = GetX();
    const double y = GetY();
    const double d = K * K + 1;
    SetX(2 * (x + K * y - K * B) / d - x);
    SetY(2 * (K * x + K * K * y + B) / d - y);
}

void TCaPoint::RotateAndOffset(double CX, double CY, double Angle, double DX, double DY)
{
    double s = 0;
    double c = 0;
    GetSinCos(Angle, s, c);
    const double x = GetX() - CX;
    const double y = GetY() - CY;
    SetX(CX + x * c - y * s + DX);
    SetY(CY + y * c + x * s + DY);
}

void TCaPoint::SetZFromPlane(double A, double B, double C, double D)
{
    SetZ(C == 0 ? 0.0 : -(A * GetX() + B * GetY() + D) / C);
}

// ---- Memento ----------------------------------------------------------------

void TCaPointMemenTo::SaveState(TObject* Object)
{
    auto* point = dynamic_cast<TCaPoint*>(Object);
    if (!point)
        return;
    FX = point->GetX();
    FY = point->GetY();
    FZ = point->GetZ();
    FPointClass = &point->ClassInfo();
    FIndex = point->GetIndex();
}

void TCaPointMemenTo::RestoreState(TObject* Object)
{
    auto* point = dynamic_cast<TCaPoint*>(Object);
    if (!point)
        return;
    point->FX = FX;
    point->FY = FY;
    point->FZ = FZ;
}

// ---- Hit size, sheet search, registration -----------------------------------

int GetPointHitSize() { return kDefaultPointSize; }

kvld::TRect GetPointHitRect(double X, double Y)
{
    const int s = GetPointHitSize();
    const int x = static_cast<int>(kvld::Round(X));
    const int y = static_cast<int>(kvld::Round(Y));
    return {x - s, y - s, x + s, y + s};
}

namespace kvld {

ICaBluePrint* FindOwnerBluePrint(TObject* Start)
{
    for (TObject* current = Start; current;) {
        auto* item = FastCast<IBaseItem>(current);
        TObject* owner = item ? item->GetOwner() : nullptr;
        if (!owner)
            return nullptr;
        if (auto* sheet = FastCast<ICaBluePrint>(current))
            return sheet;
        current = owner;
    }
    return nullptr;
}

} // namespace kvld

#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"

#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManagerIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"

KVLD_DEFINE_CLASS(TCaCustomSteelDigitizerShapeData, TCaDigitizerShapeData,
                  kvld::NewModelObject<TCaCustomSteelDigitizerShapeData>, {})
KVLD_DEFINE_CLASS(TCaCustomSteelDigitizerShape, TCaDigitizerShape, kvld::NewModelObject<TCaCustomSteelDigitizerShape>,
                  {})
KVLD_DEFINE_CLASS(TCaBaseSteelExtendShapeData, TCaExtendShapeData, kvld::NewModelObject<TCaBaseSteelExtendShapeData>,
                  {})
KVLD_DEFINE_CLASS(TCaCustomSteelShapeGraphic, TCaDigitizerShapeGraphic, nullptr, {})

namespace {

constexpr double kDefaultDiameter = 20;
constexpr std::string_view kDefaultSteelLevel = "B";

// The first owner above Object offering T; the walk stops at an owner that is
// no model item.
template <class T> T* FindOwnerOffering(const TObject* Object)
{
    const TCaBaseItem* item = kvld::BaseItemOf(Object);
    TObject* owner = item ? item->GetOwner() : nullptr;
    while (owner) {
        if (auto* found = kvld::FastCast<T>(owner))
            return found;
        const TCaBaseItem* next = kvld::BaseItemOf(owner);
        if (!next)
            return nullptr;
        owner = next->GetOwner();
    }
    return nullptr;
}

} // namespace

ICaSteelShapeManager* FindSteelShapeManagerAbove(const TObject* Object)
{
    return FindOwnerOffering<ICaSteelShapeManager>(Object);
}

// ---- Shape data ------------------------------------------------------------

void TCaCustomSteelDigitizerShapeData::Assign(TObject* Source)
{
    TCaDigitizerShapeData::Assign(Source);
    if (auto* other = kvld::FastCast<TCaCustomSteelDigitizerShapeData>(Source); other && other != this) {
        FDiameter = other->FDiameter;
        FSteelLevel = other->FSteelLevel.view();
    }
}

int TCaCustomSteelDigitizerShapeData::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<ShapeData";
    AppendAttr(head, "ID", std::to_string(GetIDValue()));
    AppendLockAttributes(head);
    AppendAttr(head, "Diameter", XmlFloatToStr(FDiameter));
    AppendAttr(head, "SteelLevel", FSteelLevel.view());
    WriteText(Stream, head + ">");
    try {
        WriteChild(Stream, GetPoints(), "PointList");
        WriteChild(Stream, GetExtendShapeData(), {});
    } catch (...) {
        WriteText(Stream, "</ShapeData>");
        throw;
    }
    WriteText(Stream, "</ShapeData>");
    return 0;
}

void TCaCustomSteelDigitizerShapeData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // ID and Locked as any plan-shape data; the rest all or nothing.
    TCaDigitizerShapeData::ReadAttributes(Attributes);
    std::string lockedPoint;
    std::string angle;
    std::string diameter;
    std::string level;
    double angleValue = 0;
    double diameterValue = 0;
    const bool complete = Attributes.TryGetValue("LockedPoint", lockedPoint) && Attributes.TryGetValue("RA", angle) &&
                          TryXmlStrToFloat(angle, angleValue) && Attributes.TryGetValue("Diameter", diameter) &&
                          TryXmlStrToFloat(diameter, diameterValue) && Attributes.TryGetValue("SteelLevel", level);
    SetLockedPoint(complete && XmlStrToBool(lockedPoint));
    SetRotateAngle(complete ? angleValue : 0);
    FDiameter = complete ? diameterValue : kDefaultDiameter;
    FSteelLevel = complete ? std::string_view(level) : kDefaultSteelLevel;
}

// ---- Shape -----------------------------------------------------------------

TCaCustomSteelDigitizerShape::TCaCustomSteelDigitizerShape()
    : TCaDigitizerShape(kvld::NewObject<TCaCustomSteelDigitizerShapeData>())
{
}

TCaCustomSteelDigitizerShapeData* TCaCustomSteelDigitizerShape::GetSteelData() const
{
    return kvld::FastCast<TCaCustomSteelDigitizerShapeData>(GetShapeData());
}

void TCaCustomSteelDigitizerShape::SetSteelIndex(std::int32_t Index)
{
    FSIX = Index;
    if (auto* graphic = kvld::FastCast<TCaCustomSteelShapeGraphic>(GetShapeGraphic()))
        graphic->SetSteelIndex(Index);
}

double TCaCustomSteelDigitizerShape::GetDiameter() const
{
    const auto* data = GetSteelData();
    return data ? data->GetDiameter() : kDefaultDiameter;
}

void TCaCustomSteelDigitizerShape::SetDiameter(double Value)
{
    if (auto* data = GetSteelData())
        data->SetDiameter(Value);
}

std::string TCaCustomSteelDigitizerShape::GetSteelLevel() const
{
    const auto* data = GetSteelData();
    return data ? data->GetSteelLevel() : std::string(kDefaultSteelLevel);
}

void TCaCustomSteelDigitizerShape::SetSteelLevel(std::string_view Value)
{
    if (auto* data = GetSteelData())
        data->SetSteelLevel(Value);
}

bool TCaCustomSteelDigitizerShape::ManagerNeedsRecalc() const
{
    ICaSteelShapeManager* manager = FindSteelShapeManager();
    return manager && manager->GetRecalcAll();
}

int TCaCustomSteelDigitizerShape::Recalculate()
{
    if (!NeedsRecalc())
        return 0;
    auto* graphic = kvld::FastCast<TCaCustomSteelShapeGraphic>(GetShapeGraphic());
    const int result = graphic ? graphic->Recalculate() : 0;
    FNeedReCalc = true;
    return result;
}

bool TCaCustomSteelDigitizerShape::RefersToSteel(std::int32_t Index)
{
    if (static_cast<std::uint32_t>(FSIX) < static_cast<std::uint32_t>(Index))
        return false;
    auto* data = kvld::FastCast<TCaBaseSteelExtendShapeData>(
        GetSteelData() ? GetSteelData()->GetExtendShapeData() : nullptr);
    return data && data->RefersToSteel(Index);
}

void TCaCustomSteelDigitizerShape::AssignSteelIndexFromOwner()
{
    if (ICaSteelIndexSource* source = FindOwnerOffering<ICaSteelIndexSource>(this))
        SetSteelIndex(static_cast<std::int32_t>(source->NextID()));
}

void TCaCustomSteelDigitizerShape::SetOwner(TObject* Owner)
{
    TCaDigitizerShape::SetOwner(Owner);
    AssignSteelIndexFromOwner();
}

void TCaCustomSteelDigitizerShape::Assign(TObject* Source)
{
    TCaDigitizerShape::Assign(Source);
    if (auto* other = kvld::FastCast<TCaCustomSteelDigitizerShape>(Source); other && other != this) {
        FSIX = other->FSIX;
        FValid = other->FValid;
        FNeedReCalc = other->FNeedReCalc;
        FCornerHoop = other->FCornerHoop;
    }
}

void TCaCustomSteelDigitizerShape::Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View)
{
    if (FValid)
        GetShapeGraphic()->Draw(Bitmap, Plain, View);
}

int TCaCustomSteelDigitizerShape::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetXmlTag();
    if (name.empty())
        return 0;
    std::string head = "<" + name + "  ";
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "SIX", std::to_string(FSIX));
    AppendAttr(head, "Valid", XmlBoolToStr(FValid));
    AppendAttr(head, "NeedReCalc", XmlBoolToStr(FNeedReCalc));
    AppendAttr(head, "ShapeType", ClassName());
    WriteText(Stream, head + ">");
    try {
        WriteChild(Stream, GetShapeData(), "ShapeData");
        WriteChild(Stream, GetShapeGraphic(), "ShapeGraphic");
    } catch (...) {
        WriteText(Stream, "</" + name + ">");
        throw;
    }
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaCustomSteelDigitizerShape::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetID(kvld::RequiredIDAttr(Attributes));
    RegisterIDPath();
    FSIX = kvld::RequiredIntAttr(Attributes, "SIX");
    FValid = XmlStrToBool(Attributes.GetValueFromName("Valid"));
    std::string text;
    FNeedReCalc = !Attributes.TryGetValue("NeedReCalc", text) || XmlStrToBool(text);
}

void TCaCustomSteelDigitizerShape::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                               TObject*& Child)
{
    if (!kvld::SameText(Name, "ShapeData") && !kvld::SameText(Name, "ShapeGraphic"))
        return;
    FReadingGraphic = true;
    try {
        TCaDigitizerShape::CreateChild(Name, Attributes, Code, Child);
    } catch (...) {
        FReadingGraphic = false;
        throw;
    }
    FReadingGraphic = false;
}

// ---- Extended data ---------------------------------------------------------

int TCaBaseSteelExtendShapeData::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<ExShapeData";
    AppendAttr(head, "ExtendType", ClassName());
    AppendOwnAttributes(head);
    WriteText(Stream, head + "></ExShapeData>");
    return 0;
}

// ---- Graphic ---------------------------------------------------------------

kvld::TColor32 TCaCustomSteelShapeGraphic::GetDrawColor() { return GetSelected() ? kvld::kSteelBlue : kvld::kSteelWhite; }

kvld::TColor32 TCaCustomSteelShapeGraphic::GetTextColor() { return kvld::kSteelWhite; }

void TCaCustomSteelShapeGraphic::InstallExtendShapeData()
{
    auto* data = kvld::FastCast<TCaDigitizerShapeData>(GetData());
    if (!data)
        return;
    if (const auto* shape = kvld::FastCast<const TCaCustomSteelDigitizerShape>(data->GetOwner());
        shape && shape->IsReadingGraphic())
        return;
    std::unique_ptr<TCaBaseSteelExtendShapeData> fresh = CreateExtendShapeData();
    if (!fresh || &data->GetExtendShapeData()->ClassInfo() == &fresh->ClassInfo())
        return;
    data->SetExtendShapeData(std::move(fresh));
}

double TCaCustomSteelShapeGraphic::GetSteelDiameter() const
{
    const auto* data = kvld::FastCast<const TCaCustomSteelDigitizerShapeData>(GetData());
    return data ? data->GetDiameter() : kDefaultDiameter;
}

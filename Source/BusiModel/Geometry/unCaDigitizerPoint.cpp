#include "BusiModel/Geometry/unCaDigitizerPoint.h"

#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaPointFactory.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaDigitizerPoint, TCaPoint, kvld::NewModelObject<TCaDigitizerPoint>, {})
KVLD_DEFINE_CLASS(TCaDigitizerPointMemenTo, TCaPointMemenTo, kvld::NewOnHeap<TCaDigitizerPointMemenTo>, {})
KVLD_DEFINE_CLASS(TCaDigitizerPointList, TCaPointList, kvld::NewModelObject<TCaDigitizerPointList>, {})

namespace {

// A stored ID replaces the one the item took when it was attached; the project
// then knows the item by the stored ID's path only.
void TakeStoredIDOf(TCaBaseItem& Item, std::uint32_t ID)
{
    if (Item.GetIDValue() != 0 && Item.GetOwner())
        Item.UnregisterIDPath();
    Item.SetIDValue(ID);
    Item.RegisterIDPath();
}

bool ReadUInt32(const TCaSAXAttributes& Attributes, std::string_view Name, std::uint32_t& Value)
{
    std::string text;
    return Attributes.TryGetValue(Name, text) && kvld::TryStrToUInt32(text, Value);
}

bool ReadFloat(const TCaSAXAttributes& Attributes, std::string_view Name, double& Value)
{
    std::string text;
    return Attributes.TryGetValue(Name, text) && TryXmlStrToFloat(text, Value);
}

bool ReadInt(const TCaSAXAttributes& Attributes, std::string_view Name, std::int32_t& Value)
{
    std::string text;
    return Attributes.TryGetValue(Name, text) && kvld::TryStrToInt(text, Value);
}

} // namespace

// ---- Point ------------------------------------------------------------------

void TCaDigitizerPoint::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaDigitizerPoint*>(Source);
    if (!source)
        return;
    TCaPoint::Assign(Source);
    FArc = source->FArc;
    FDPP = source->FDPP;
    FSN = source->FSN;
    FPAS = source->FPAS;
}

bool TCaDigitizerPoint::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaDigitizerPoint*>(Other);
    return other && other->GetX() == GetX() && other->GetY() == GetY() && other->FArc == FArc &&
           other->FDPP == FDPP && other->FSN == FSN && other->FPAS == FPAS;
}

std::string TCaDigitizerPoint::StoredAttributes(bool WithZ)
{
    std::string text;
    AppendAttr(text, "ID", std::to_string(GetIDValue()));
    AppendAttr(text, "PointType", ClassName());
    AppendAttr(text, "X", XmlFloatToStr(GetX()));
    AppendAttr(text, "Y", XmlFloatToStr(GetY()));
    if (WithZ)
        AppendAttr(text, "Z", XmlFloatToStr(GetZ()));
    AppendAttr(text, "ARC", XmlBoolToStr(FArc));
    AppendAttr(text, "DPP", XmlFloatToStr(FDPP));
    AppendAttr(text, "SN", XmlIntToStr(FSN));
    AppendAttr(text, "PAS", XmlIntToStr(FPAS));
    return text;
}

std::string TCaDigitizerPoint::GetXmlAttributes() { return StoredAttributes(true); }

bool TCaDigitizerPoint::ReadStoredAttributes(const TCaSAXAttributes& Attributes, bool WithZ)
{
    std::uint32_t id = 0;
    if (!ReadUInt32(Attributes, "ID", id))
        return false;
    TakeStoredID(id);
    double value = 0;
    if (!ReadFloat(Attributes, "X", value))
        return false;
    SetX(value);
    if (!ReadFloat(Attributes, "Y", value))
        return false;
    SetY(value);
    if (WithZ) {
        if (!ReadFloat(Attributes, "Z", value))
            return false;
        SetZ(value);
    }
    std::string text;
    if (!Attributes.TryGetValue("ARC", text))
        return false;
    FArc = XmlStrToBool(text);
    if (!ReadFloat(Attributes, "DPP", value))
        return false;
    FDPP = value;
    std::int32_t number = 0;
    if (!ReadInt(Attributes, "SN", number))
        return false;
    FSN = number;
    if (!ReadInt(Attributes, "PAS", number) || number < 0 || number > 255)
        return false;
    FPAS = static_cast<std::uint8_t>(number);
    return true;
}

int TCaDigitizerPoint::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    if (!Name.empty())
        return -1;
    ReadStoredAttributes(Attributes, true);
    return saxContinue;
}

void TCaDigitizerPoint::TakeStoredID(std::uint32_t ID) { TakeStoredIDOf(*this, ID); }

ICaDigitizerShape* TCaDigitizerPoint::GetShape() const
{
    return kvld::FindOwnerIntf<ICaDigitizerShape>(GetOwner());
}

// ---- Memento ----------------------------------------------------------------

void TCaDigitizerPointMemenTo::SaveState(TObject* Object)
{
    auto* point = dynamic_cast<TCaDigitizerPoint*>(Object);
    if (!point)
        return;
    TCaPointMemenTo::SaveState(Object);
    FID = point->GetIDValue();
    FIDPath = point->GetIDPath();
    FArc = point->FArc;
    FDPP = point->FDPP;
    FSN = point->FSN;
    FPAS = point->FPAS;
    auto* shape = dynamic_cast<ICaIDItem*>(point->GetShape());
    FShapeIDPath = shape ? shape->GetIDPath() : std::string();
}

void TCaDigitizerPointMemenTo::RestoreState(TObject* Object)
{
    auto* point = dynamic_cast<TCaDigitizerPoint*>(Object);
    if (!point)
        return;
    TCaPointMemenTo::RestoreState(Object);
    point->FArc = FArc;
    point->FDPP = FDPP;
    point->FSN = FSN;
    point->FPAS = FPAS;
    point->SetIDValue(FID);
}

// ---- List -------------------------------------------------------------------

void TCaDigitizerPointList::WriteElement(kvld::TStream* Stream)
{
    const std::string name = XmlEscape(GetElementName());
    std::string head = "<" + name;
    AppendAttr(head, "ID", std::to_string(GetIDValue()));
    head += '>';
    WriteText(Stream, head);
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetPoint(i), "Point");
    WriteText(Stream, "</" + name + ">");
}

int TCaDigitizerPointList::SaveToStream(kvld::TStream* Stream)
{
    WriteElement(Stream);
    return 0;
}

int TCaDigitizerPointList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty()) {
        std::uint32_t id = 0;
        if (ReadUInt32(Attributes, "ID", id))
            TakeStoredIDOf(*this, id);
        else
            RegisterIDPath();
    } else if (kvld::SameText(Name, "Point")) {
        StartPointChild(Attributes, TCaDigitizerPoint::StaticClassInfo(), Child);
    }
    return saxContinue;
}

void TCaDigitizerPointList::StartPointChild(const TCaSAXAttributes& Attributes, const kvld::TClassInfo& PointClass,
                                            TObject*& Child)
{
    std::string type;
    Attributes.TryGetValue("PointType", type);
    std::unique_ptr<TCaPoint> point;
    if (!type.empty())
        point.reset(GetPointFactory().CreatePoint(type));
    if (point && point->InheritsFrom(PointClass))
        point->SetOwner(this);
    else
        point.reset(CreatePoint(&PointClass));
    TCaPoint* added = point.get();
    AppendOwned(point.release());
    TObject* none = nullptr;
    added->StartElement({}, Attributes, none);
    Child = added;
}

namespace kvld {

void RegisterDigitizerPointClasses()
{
    GetPointFactory().RegisterPointClass(TCaDigitizerPoint::StaticClassInfo(),
                                         &TCaDigitizerPointMemenTo::StaticClassInfo());
}

void UnregisterDigitizerPointClasses()
{
    GetPointFactory().UnregisterPointClass(TCaDigitizerPoint::StaticClassInfo());
}

} // namespace kvld

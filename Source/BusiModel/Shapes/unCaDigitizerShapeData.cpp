/*
 * Keeps a shape's points, peg points, parasitic point and extended data together, and copies,
 * finds, writes and reads them as one unit. Saving and CreateChild share the element names, so a
 * name changed in one must change in the other. The extended data is the one part that can be
 * absent: SetExtendShapeData replaces or drops it, and GetExtendShapeData fills the gap when it is
 * next asked for.
 */
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaExtendShapeData.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaDigitizerShapeData, TCaShapeData, kvld::NewModelObject<TCaDigitizerShapeData>, {})

TCaDigitizerShapeData::TCaDigitizerShapeData() : TCaDigitizerShapeData(kvld::NewObject<TCaDigitizerPointList>()) {}

// The public constructor delegates here with a new vertex list and a derived kind passes its own,
// so the parts are made and given their owner in one place.
TCaDigitizerShapeData::TCaDigitizerShapeData(TCaDigitizerPointList* Points)
    : TCaShapeData(Points), FPegPoints(kvld::NewObject<TCaDigitizerPointList>()),
      FParaPoint(kvld::NewObject<TCaBaseParasiticPoint>()), FExtendData(kvld::NewObject<TCaExtendShapeData>())
{
    FPegPoints->SetOwner(this);
    FParaPoint->SetOwner(this);
    FExtendData->SetOwner(this);
}

TCaDigitizerShapeData::~TCaDigitizerShapeData()
{
    SetExtendShapeData(nullptr);
    // The field is cleared before the delete, so code reached while the list is being destroyed
    // finds nullptr and not a half-destroyed object. The vertex list is not freed here, as it was
    // handed to the base class.
    TCaDigitizerPointList* pegs = FPegPoints;
    FPegPoints = nullptr;
    delete pegs;
    TCaBaseParasiticPoint* para = FParaPoint;
    FParaPoint = nullptr;
    delete para;
}

TCaExtendShapeData* TCaDigitizerShapeData::GetExtendShapeData()
{
    if (!FExtendData) {
        FExtendData = kvld::NewObject<TCaExtendShapeData>();
        FExtendData->SetOwner(this);
    }
    return FExtendData;
}

void TCaDigitizerShapeData::SetExtendShapeData(std::unique_ptr<TCaExtendShapeData> Data)
{
    // The new data is in place before the old is deleted, so the field never points at a freed
    // object.
    TCaExtendShapeData* old = FExtendData;
    FExtendData = Data.release();
    if (FExtendData)
        FExtendData->SetOwner(this);
    delete old;
}

// This and the four getters below can create the plain extended data as a side effect of reading.
TCaDigitizerPointList* TCaDigitizerShapeData::GetLeftSidePointList() { return GetExtendShapeData()->GetLeftSidePointList(); }
TCaDigitizerPointList* TCaDigitizerShapeData::GetRightSidePointList()
{
    return GetExtendShapeData()->GetRightSidePointList();
}
TCaFillUpPointList* TCaDigitizerShapeData::GetFillUpPointList() { return GetExtendShapeData()->GetFillUpPointList(); }
TCaDigitizerPointList* TCaDigitizerShapeData::GetExtendPointList() { return GetExtendShapeData()->GetExtendPointList(); }
TCaDigitizerExtendAreaList* TCaDigitizerShapeData::GetExtendAreaList() { return GetExtendShapeData()->GetExtendAreaList(); }

void TCaDigitizerShapeData::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaDigitizerShapeData*>(Source);
    if (!other || other == this)
        return;
    GetPoints()->Assign(other->GetPoints());
    FPegPoints->Assign(other->FPegPoints);
    FParaPoint->Assign(other->FParaPoint);
    SetLocked(other->GetLocked());
    SetLockedPoint(other->GetLockedPoint());

    // The field is read directly because the getter would create data in the source and hide that
    // it had none.
    TCaExtendShapeData* theirs = other->FExtendData;
    if (!theirs) {
        SetExtendShapeData(nullptr);
    } else if (FExtendData && kvld::SameText(FExtendData->ClassName(), theirs->ClassName())) {
        FExtendData->Assign(theirs);
    } else {
        // The previous data is freed even if the factory returns nothing; the field then stays
        // null until the getter makes a plain one.
        SetExtendShapeData(GetExtendShapeDataFactory().CreateByName(theirs->ClassName()));
        if (FExtendData)
            FExtendData->Assign(theirs);
    }
}

TObject* TCaDigitizerShapeData::FindByIDPath(std::string_view Path)
{
    const std::string id = GetID();
    if (Path == id)
        return this;
    // With the ID "12", the path "12\7" passes "7" on, while "123" fails because a backslash must
    // follow the ID. The size test comes first so that the character at id.size() exists.
    if (Path.size() > id.size() && Path.substr(0, id.size()) == id && Path[id.size()] == '\\') {
        const std::string_view rest = Path.substr(id.size() + 1);
        // The parasitic point is the data's own child: a host finds it by this path.
        if (rest == FParaPoint->GetID())
            return FParaPoint;
        return GetPoints()->FindByIDPath(rest);
    }
    return nullptr;
}

int TCaDigitizerShapeData::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<ShapeData";
    AppendAttr(head, "ID", std::to_string(GetIDValue()));
    AppendLockAttributes(head);
    WriteText(Stream, head + ">");
    // The start tag is already written, so a failing child still gets the closing tag before the
    // exception goes on to the caller.
    try {
        WriteChild(Stream, FPegPoints, "PegPointList");
        WriteChild(Stream, GetPoints(), "PointList");
        WriteChild(Stream, FParaPoint, "ParaPoint");
        // Called through the getter, so saving creates and writes a plain extended data when the
        // field is null.
        WriteChild(Stream, GetExtendShapeData(), {});
    } catch (...) {
        WriteText(Stream, "</ShapeData>");
        throw;
    }
    WriteText(Stream, "</ShapeData>");
    return 0;
}

void TCaDigitizerShapeData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string text;
    std::uint32_t id = 0;
    if (Attributes.TryGetValue("ID", text) && kvld::TryStrToUInt32(text, id)) {
        // The old path is withdrawn while the old ID is still set; after SetIDValue the data no
        // longer knows it.
        if (GetIDValue() != 0 && GetOwner())
            UnregisterIDPath();
        SetIDValue(id);
    }
    RegisterIDPath();
    ReadLockAttributes(Attributes);
}

void TCaDigitizerShapeData::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                        TObject*& Child)
{
    if (kvld::SameText(Name, "PegPointList")) {
        ReadPointListChild(*FPegPoints, Attributes, Child);
    } else if (kvld::SameText(Name, "ParaPoint")) {
        // The point takes the attributes at once and then becomes Child itself; whatever
        // StartElement puts in none is dropped.
        TObject* none = nullptr;
        FParaPoint->StartElement({}, Attributes, none);
        Child = FParaPoint;
    } else if (kvld::SameText(Name, "ExShapeData")) {
        std::string type;
        Attributes.TryGetValue("ExtendType", type);
        // A kind not registered reads as the plain kind, which takes nothing.
        SetExtendShapeData(type.empty() ? nullptr : GetExtendShapeDataFactory().CreateByName(type));
        // The getter guarantees an object here even when the line above installed nullptr.
        TCaExtendShapeData* data = GetExtendShapeData();
        TObject* none = nullptr;
        data->StartElement({}, Attributes, none);
        Child = data;
    } else {
        // "PointList" is not matched above, so the vertices are left to the base class.
        TCaShapeData::CreateChild(Name, Attributes, Code, Child);
    }
}

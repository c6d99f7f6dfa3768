/*
 * Keeps a line area's two values and three point lists, and copies, writes and reads them. The
 * lists are made in the constructor and stay the same objects until the destructor; assigning and
 * reading only refill them. The child names in WriteOwnChildren and CreateChild must agree, or a
 * stored list is not read back.
 */
#include "BusiModel/Shapes/unCaLineAreaData.h"
#include "BusiModel/Shapes/unCaShapeDataMemento.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaLineAreaData, TCaExtendShapeData, kvld::NewModelObject<TCaLineAreaData>, {})

namespace {

template <class T> T* OwnedList(TObject* Owner)
{
    T* list = kvld::NewObject<T>();
    list->SetOwner(Owner);
    return list;
}

template <class T> void FreeList(T*& List)
{
    // The member is set to null before the delete, so code reached from the list's destructor
    // finds nullptr instead of a dying list.
    T* list = List;
    List = nullptr;
    delete list;
}

} // namespace

TCaLineAreaData::TCaLineAreaData()
    : FLSPoints(OwnedList<TCaDigitizerPointList>(this)), FRSPoints(OwnedList<TCaDigitizerPointList>(this)),
      FFUPoints(OwnedList<TCaFillUpPointList>(this))
{
}

TCaLineAreaData::~TCaLineAreaData()
{
    FreeList(FFUPoints);
    FreeList(FRSPoints);
    FreeList(FLSPoints);
}

void TCaLineAreaData::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaLineAreaData*>(Source);
    // Another kind of data, or the object itself, changes nothing.
    if (!other || other == this)
        return;
    TCaExtendShapeData::Assign(Source);
    FPX = other->FPX;
    FBL = other->FBL;
    // The pointers are not copied, so each object goes on owning its own lists.
    FLSPoints->Assign(other->FLSPoints);
    FRSPoints->Assign(other->FRSPoints);
    FFUPoints->Assign(other->FFUPoints);
}

void TCaLineAreaData::AppendOwnAttributes(std::string& Text)
{
    AppendAttr(Text, "PX", XmlFloatToStr(FPX));
    AppendAttr(Text, "BL", XmlIntToStr(FBL));
}

void TCaLineAreaData::WriteOwnChildren(kvld::TStream* Stream)
{
    WriteChild(Stream, FLSPoints, "LSPointList");
    WriteChild(Stream, FRSPoints, "RSPointList");
    WriteChild(Stream, FFUPoints, "FUPointList");
}

void TCaLineAreaData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string text;
    double value = 0;
    FPX = Attributes.TryGetValue("PX", text) && TryXmlStrToFloat(text, value) ? value : 0;
    std::int32_t kind = 0;
    // A missing BL gives 0, not the 2 a new object starts with; "3" gives 3 and "x" gives 0.
    FBL = Attributes.TryGetValue("BL", text) && kvld::TryStrToInt(text, kind) ? kind : 0;
}

void TCaLineAreaData::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    // An unknown name leaves Child as the caller set it.
    if (kvld::SameText(Name, "LSPointList"))
        ReadListChild(*FLSPoints, Attributes, Child);
    else if (kvld::SameText(Name, "RSPointList"))
        ReadListChild(*FRSPoints, Attributes, Child);
    else if (kvld::SameText(Name, "FUPointList"))
        ReadListChild(*FFUPoints, Attributes, Child);
}

const kvld::TClassInfo& TCaLineAreaData::GetMementoClass() { return TCaLineAreaDataMemenTo::StaticClassInfo(); }

#include "BusiModel/Steel/unCaSteelLineData.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaSteelLineData, TCaExtendShapeData, kvld::NewModelObject<TCaSteelLineData>, {})
KVLD_DEFINE_CLASS(TCaSteelLineDataMemenTo, TCaMemenTo, kvld::NewOnHeap<TCaSteelLineDataMemenTo>, {})

// The list exists before the data is complete, so that every accessor finds it.
TCaSteelLineData::TCaSteelLineData() : FPoints(kvld::NewObject<TCaDigitizerPointList>())
{
    FPoints->SetOwner(this);
}

TCaSteelLineData::~TCaSteelLineData()
{
    TCaDigitizerPointList* points = FPoints;
    FPoints = nullptr;
    delete points;
}

const kvld::TClassInfo& TCaSteelLineData::GetMementoClass()
{
    return TCaSteelLineDataMemenTo::StaticClassInfo();
}

void TCaSteelLineData::Assign(TObject* Source)
{
    TCaExtendShapeData::Assign(Source);
    if (auto* other = dynamic_cast<TCaSteelLineData*>(Source); other && other != this)
        FPoints->Assign(other->FPoints);
}

void TCaSteelLineData::WriteOwnChildren(kvld::TStream* Stream)
{
    WriteChild(Stream, FPoints, "DPL");
}

void TCaSteelLineData::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (kvld::SameText(Name, "DPL"))
        ReadListChild(*FPoints, Attributes, Child);
}

TCaSteelLineDataMemenTo::TCaSteelLineDataMemenTo() : FPoints(kvld::MakeObject<TCaDigitizerPointList>()) {}

TCaSteelLineDataMemenTo::~TCaSteelLineDataMemenTo() = default;

void TCaSteelLineDataMemenTo::SaveState(TObject* Object)
{
    if (auto* data = dynamic_cast<TCaSteelLineData*>(Object))
        FPoints->Assign(data->GetExtendPointList());
}

void TCaSteelLineDataMemenTo::RestoreState(TObject* Object)
{
    if (auto* data = dynamic_cast<TCaSteelLineData*>(Object))
        data->GetExtendPointList()->Assign(FPoints.get());
}

void kvld::RegisterSteelLineDataClasses()
{
    GetExtendShapeDataFactory().RegisterClass(TCaSteelLineData::StaticClassInfo());
}

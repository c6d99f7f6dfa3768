#include "BusiModel/Steel/unCaPointListExtendData.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaPointListExtendData, TCaExtendShapeData, nullptr, {})
KVLD_DEFINE_CLASS(TCaPointListExtendDataMemenTo, TCaMemenTo, nullptr, {})

// The list exists before the data is complete, so that every accessor finds it.
TCaPointListExtendData::TCaPointListExtendData(TCaDigitizerPointList* Points, std::string_view Tag)
    : FPoints(Points), FTag(Tag)
{
    FPoints->SetOwner(this);
}

TCaPointListExtendData::~TCaPointListExtendData()
{
    TCaDigitizerPointList* points = FPoints;
    FPoints = nullptr;
    delete points;
}

void TCaPointListExtendData::Assign(TObject* Source)
{
    TCaExtendShapeData::Assign(Source);
    if (auto* other = dynamic_cast<TCaPointListExtendData*>(Source);
        other && other != this && &other->ClassInfo() == &ClassInfo())
        FPoints->Assign(other->FPoints);
}

void TCaPointListExtendData::WriteOwnChildren(kvld::TStream* Stream)
{
    WriteChild(Stream, FPoints, FTag);
}

void TCaPointListExtendData::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                         TObject*& Child)
{
    if (kvld::SameText(Name, FTag))
        ReadListChild(*FPoints, Attributes, Child);
}

TCaPointListExtendDataMemenTo::TCaPointListExtendDataMemenTo(std::unique_ptr<TCaDigitizerPointList> Points,
                                                             const kvld::TClassInfo& DataClass)
    : FPoints(std::move(Points)), FDataClass(DataClass)
{
}

TCaPointListExtendDataMemenTo::~TCaPointListExtendDataMemenTo() = default;

TCaPointListExtendData* TCaPointListExtendDataMemenTo::DataOf(TObject* Object) const
{
    auto* data = dynamic_cast<TCaPointListExtendData*>(Object);
    return data && data->InheritsFrom(FDataClass) ? data : nullptr;
}

void TCaPointListExtendDataMemenTo::SaveState(TObject* Object)
{
    if (TCaPointListExtendData* data = DataOf(Object))
        FPoints->Assign(data->GetOwnPoints());
}

void TCaPointListExtendDataMemenTo::RestoreState(TObject* Object)
{
    if (TCaPointListExtendData* data = DataOf(Object))
        data->GetOwnPoints()->Assign(FPoints.get());
}

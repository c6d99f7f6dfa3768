#include "BusiModel/Project/unCaEarthWorkBaseDataList.h"

#include "BusiModel/Project/kvldSettingRows.h"
#include "BusiModel/Project/unCaBaseParamSettingList.h"
#include "BusiModel/Project/unCaSetSlopeList.h"
#include "BusiModel/Project/unCaSlotConstructWorkingFaceList.h"

namespace unCaEarthWorkBaseDataList {

KVLD_DEFINE_CLASS(TCaBaseParamSettingList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaBaseParamSettingList>, {})

int TCaBaseParamSettingList::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteListElement(*this, Stream, "BaseParam");
    return 0;
}

void TCaBaseParamSettingList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                          TObject*& Child)
{
    if (auto* row = kvld::ReadListRow<TCaBaseParamSettingItem>(*this, Name, "BaseParam", Attributes))
        Child = row;
}

int TCaBaseParamSettingList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "EarthCubage") || kvld::SameText(Name, "BaseConstruct"))
        Action = saxActionPop;
    return saxContinue;
}

} // namespace unCaEarthWorkBaseDataList

KVLD_DEFINE_CLASS(TCaEarthWorkBaseDataList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaEarthWorkBaseDataList>, {})

TCaEarthWorkBaseDataList::TCaEarthWorkBaseDataList()
    : kvld::TSettingsStorage(this, "土方基础数据.xml"), FEarthCubage(kvld::MakeObject<TParamList>()),
      FSetSlopeList(kvld::MakeObject<TCaSetSlopeList>()), FBaseConstruct(kvld::MakeObject<TParamList>()),
      FSlotConstructList(kvld::MakeObject<TCaSlotConstructWorkingFaceList>())
{
    FEarthCubage->SetOwner(this);
    FSetSlopeList->SetOwner(this);
    FBaseConstruct->SetOwner(this);
    FSlotConstructList->SetOwner(this);
}

TCaEarthWorkBaseDataList::~TCaEarthWorkBaseDataList() = default;

int TCaEarthWorkBaseDataList::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    WriteText(Stream, "<" + name + ">");
    WriteChild(Stream, FEarthCubage.get(), "EarthCubage");
    WriteChild(Stream, FSetSlopeList.get(), "SetSlopeList");
    WriteChild(Stream, FBaseConstruct.get(), "BaseConstruct");
    WriteChild(Stream, FSlotConstructList.get(), "SlotConstructList");
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaEarthWorkBaseDataList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                           TObject*& Child)
{
    TCaDefaultBaseItemList* list = nullptr;
    if (kvld::SameText(Name, "EarthCubage"))
        list = FEarthCubage.get();
    else if (kvld::SameText(Name, "SetSlopeList"))
        list = FSetSlopeList.get();
    else if (kvld::SameText(Name, "BaseConstruct"))
        list = FBaseConstruct.get();
    else if (kvld::SameText(Name, "SlotConstructList"))
        list = FSlotConstructList.get();
    kvld::ReadOwnedList(list, Attributes, Child);
}

void TCaEarthWorkBaseDataList::Clear()
{
    FEarthCubage->Clear();
    FBaseConstruct->Clear();
    FSlotConstructList->Clear();
    FSetSlopeList->Clear();
    TCaDefaultBaseItemList::Clear();
}

int TCaEarthWorkBaseDataList::LoadFromFile(const std::filesystem::path& FileName)
{
    Clear();
    return LoadThroughStorage(FileName);
}

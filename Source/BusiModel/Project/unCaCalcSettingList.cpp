#include "BusiModel/Project/unCaCalcSettingList.h"

#include "BusiModel/Project/kvldSettingRows.h"
#include "BusiModel/Project/unCaBaseParamSettingList.h"
#include "BusiModel/Project/unCaWallSettingList.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaCalcSettingList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaCalcSettingList>, {})

TCaCalcSettingList::TCaCalcSettingList()
    : kvld::TSettingsStorage(this, "计算设置.xml"), FWallSettingList(kvld::MakeObject<TCaWallSettingList>()),
      FBaseParamSettingList(kvld::MakeObject<TCaBaseParamSettingList>())
{
    FWallSettingList->SetOwner(this);
    FBaseParamSettingList->SetOwner(this);
}

TCaCalcSettingList::~TCaCalcSettingList() = default;

int TCaCalcSettingList::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    WriteText(Stream, "<" + name + ">");
    WriteChild(Stream, FWallSettingList.get(), "WallList");
    WriteChild(Stream, FBaseParamSettingList.get(), "BaseParamList");
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaCalcSettingList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                     TObject*& Child)
{
    TCaDefaultBaseItemList* list = nullptr;
    if (kvld::SameText(Name, "WallList"))
        list = FWallSettingList.get();
    else if (kvld::SameText(Name, "BaseParamList"))
        list = FBaseParamSettingList.get();
    kvld::ReadOwnedList(list, Attributes, Child);
}

void TCaCalcSettingList::Clear()
{
    FWallSettingList->Clear();
    FBaseParamSettingList->Clear();
    TCaDefaultBaseItemList::Clear();
}

int TCaCalcSettingList::LoadFromFile(const std::filesystem::path& FileName)
{
    Clear();
    return LoadThroughStorage(FileName);
}

TCaWallThickSettingList* TCaCalcSettingList::GetWallThickSettingList() const
{
    return FWallSettingList->GetWallThickSettingList();
}

TCaTabWallSettingList* TCaCalcSettingList::GetTabWallSettingList() const
{
    return FWallSettingList->GetTabWallSettingList();
}

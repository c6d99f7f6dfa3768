#include "BusiModel/Project/unCaCalcSettingParamList.h"

#include "BusiModel/Project/kvldSettingRows.h"
#include "BusiModel/Project/unCaCalcSettingParam.h"

KVLD_DEFINE_CLASS(TCaCalcSettingParamList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaCalcSettingParamList>, {})

TCaCalcSettingParamList::TCaCalcSettingParamList() : kvld::TSettingsStorage(this, "土建计算设置.xml") {}

void TCaCalcSettingParamList::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaCalcSettingParamList*>(Source);
    if (!other || other == this)
        return;
    Clear();
    for (int i = 0; i < other->GetCount(); ++i) {
        auto row = kvld::MakeObject<TCaCalcSettingParam>();
        row->Assign(other->GetItem(i));
        row->SetOwner(this);
        Add(row.release());
    }
}

int TCaCalcSettingParamList::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteListElement(*this, Stream, "CalSetting");
    return 0;
}

void TCaCalcSettingParamList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                          TObject*& Child)
{
    if (auto* row = kvld::ReadListRow<TCaCalcSettingParam>(*this, Name, "CalSetting", Attributes))
        Child = row;
}

int TCaCalcSettingParamList::LoadFromFile(const std::filesystem::path& FileName)
{
    Clear();
    return LoadThroughStorage(FileName);
}

TCaCalcSettingParam* TCaCalcSettingParamList::GetRow(int Index) const
{
    return dynamic_cast<TCaCalcSettingParam*>(GetItem(Index));
}

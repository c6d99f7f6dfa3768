#include "BusiModel/Steel/unCaProtectiveThickList.h"

#include "BusiModel/Steel/kvldSteelState.h"

#include "BusiModel/Components/kvldComponentsState.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <optional>

KVLD_DEFINE_CLASS(TCaProtectiveThickItem, TCaPersistentBaseItem, kvld::NewModelObject<TCaProtectiveThickItem>, {})
KVLD_DEFINE_CLASS(TCaProtectiveThickList, TCaPersistentBaseItem, kvld::NewModelObject<TCaProtectiveThickList>, {})

namespace {

constexpr std::string_view kDefaultThick = "30";
constexpr std::string_view kDefaultEnvironment = "一";

// The row's cover of a component kind; none for a kind without one.
std::optional<std::string> KindCover(const TCaProtectiveThickItem& Row, std::string_view Category, std::string_view SubClass)
{
    using kvld::SameText;
    if (SameText(Category, "柱"))
        return Row.GetPillarThick();
    if (SameText(Category, "墙"))
        return SameText(SubClass, "端柱") || SameText(SubClass, "暗柱") ? Row.GetPillarThick() : Row.GetWallThick();
    if (SameText(Category, "梁"))
        return SameText(SubClass, "连梁") || SameText(SubClass, "暗梁") ? Row.GetWallThick() : Row.GetGirderThick();
    if (SameText(Category, "板"))
        return Row.GetBoardThick();
    if (SameText(Category, "基础工程"))
        return Row.GetBaseCompThick();
    return std::nullopt;
}

} // namespace

TCaProtectiveThickItem::TCaProtectiveThickItem()
{
    for (const kvld::TRowField& field : Fields())
        *field.FText = kDefaultThick;
    FEntironmentType = kDefaultEnvironment;
}

std::array<kvld::TRowField, 6> TCaProtectiveThickItem::Fields()
{
    return {{{"PillarThick", &FPillarThick},
             {"GirderThick", &FGirderThick},
             {"BoardThick", &FBoardThick},
             {"WallThick", &FWallThick},
             {"BaseCompThick", &FBaseCompThick},
             {"EntironmentType", &FEntironmentType}}};
}

void TCaProtectiveThickItem::Assign(TObject* Source)
{
    TCaPersistentBaseItem::Assign(Source);
    auto* other = dynamic_cast<TCaProtectiveThickItem*>(Source);
    if (!other || other == this)
        return;
    const auto from = other->Fields();
    const auto to = Fields();
    for (std::size_t i = 0; i < to.size(); ++i)
        *to[i].FText = from[i].FText->view();
}

int TCaProtectiveThickItem::SaveToStream(kvld::TStream* Stream) { return kvld::WriteRowElement(*this, Stream, Fields()); }

void TCaProtectiveThickItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    for (const kvld::TRowField& field : Fields())
        *field.FText = kvld::AttrOr(Attributes, field.FCode,
                                   field.FText == &FEntironmentType ? kDefaultEnvironment : kDefaultThick);
}

TCaProtectiveThickList::TCaProtectiveThickList() : FStorageData(kvld::MakeObject<TCaStorageData>())
{
    FEntironmentType = kDefaultEnvironment;
}

TCaProtectiveThickList::~TCaProtectiveThickList() { ClearEntries(); }

void TCaProtectiveThickList::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaProtectiveThickList*>(Source);
    if (!other || other == this)
        return;
    kvld::CopyEntries(*this, this, *other, [] { return kvld::NewObject<TCaProtectiveThickItem>(); });
    FConcreteLevel = other->FConcreteLevel.view();
    FExtendLength = other->FExtendLength.view();
    FEntironmentType = other->FEntironmentType.view();
}

int TCaProtectiveThickList::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string head = "<" + name;
    AppendAttr(head, "ID", GetID());
    WriteText(Stream, head + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, EntryAt(i), "ProtectiveThick");
    // Escaped like every other value, so that any text reads back as written.
    std::string extend = "<ExtendThick";
    AppendAttr(extend, "ConcreteLevel", FConcreteLevel.view());
    AppendAttr(extend, "ExtendLenth", FExtendLength.view());
    AppendAttr(extend, "EntironmentType", FEntironmentType.view());
    WriteText(Stream, extend + "></ExtendThick></" + name + ">");
    return 0;
}

void TCaProtectiveThickList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                         TObject*& Child)
{
    if (kvld::SameText(Name, "ProtectiveThick")) {
        Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaProtectiveThickItem>(); },
                                   &Code);
    } else if (kvld::SameText(Name, "ExtendThick")) {
        FExtendLength = Attributes.GetValueFromName("ExtendLenth");
        FConcreteLevel = Attributes.GetValueFromName("ConcreteLevel");
        FEntironmentType = kvld::AttrOr(Attributes, "EntironmentType", kDefaultEnvironment);
    }
}

TCaProtectiveThickItem* TCaProtectiveThickList::FindRow(std::string_view EntironmentType) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaProtectiveThickItem* row = EntryAt(i); row->GetEntironmentType() == EntironmentType)
            return row;
    return nullptr;
}

int TCaProtectiveThickList::SaveToFile(const std::filesystem::path& FileName)
{
    const auto path = kvld::PathWithSeparators(FileName);
    FFilePath = path.string();
    return FStorageOper.SaveToFile(path);
}

int TCaProtectiveThickList::LoadFromFile(const std::filesystem::path& FileName)
{
    Clear();
    const auto path = kvld::PathWithSeparators(FileName);
    FFilePath = path.parent_path().string();
    return FStorageOper.LoadFromFile(path);
}

bool TCaProtectiveThickList::GetModified() { return FStorageData->GetIsModified(); }

void TCaProtectiveThickList::SetModified(bool Value) { FStorageData->SetIsModified(Value); }

int TCaProtectiveThickList::SaveToFolder(const std::filesystem::path& Folder)
{
    return SaveToFile(kvld::PathWithSeparators(Folder) / GetFileName());
}

void TCaProtectiveThickList::BackupFiles(const std::filesystem::path& Folder)
{
    FStorageOper.BackupFile(kvld::PathWithSeparators(Folder) / GetFileName());
}

void TCaProtectiveThickList::RestoreBackupFiles(const std::filesystem::path& Folder)
{
    FStorageOper.RestoreBackupFiles(kvld::PathWithSeparators(Folder) / GetFileName());
}

TCaProtectiveThickList* GlobalProtectiveThickList() { return kvld::SteelState().FCoverList.get(); }

void SetGlobalProtectiveThickList(std::unique_ptr<TCaProtectiveThickList> List) { kvld::SteelState().FCoverList = std::move(List); }

void kvld::InstallCoverEnvironmentReader()
{
    ComponentsState().FCoverEnvironmentType = [] {
        const TCaProtectiveThickList* table = GlobalProtectiveThickList();
        return table ? table->GetEntironmentType() : std::string();
    };
}

void TCaProtectiveThickList::GetCover(std::string_view Category, std::string_view SubClass, std::string& Cover,
                                      std::string_view ConcreteGrade) const
{
    Cover = "0";
    const TCaProtectiveThickItem* row = FindRow(GetEntironmentType());
    if (!row)
        return;
    std::optional<std::string> kind = KindCover(*row, Category, SubClass);
    if (!kind)
        return;
    Cover = *kind;
    const std::string level = GetConcreteLevel();
    if (ConcreteGrade.find('C') == std::string_view::npos || level.find('C') == std::string::npos)
        return;
    double given = 0;
    double threshold = 0;
    if (kvld::TryStrToFloat(ConcreteGrade.substr(1), given) && kvld::TryStrToFloat(std::string_view(level).substr(1), threshold)
        && given <= threshold)
        Cover = kvld::FloatToStr(kvld::StrToFloat(Cover) + kvld::StrToFloat(GetExtendLength()));
}

/*
 * Keeps a tree of guide items that is filled from saved elements, from another tree or from one
 * record of a bill database. Reading starts an item with an empty element name for its own
 * attributes, then once for each nested "GI", and saving writes the same nesting back. A database
 * lookup first turns a library name into a folder and a file, then queries that file by list code.
 * Items are built under a smart pointer and given up to the owning list only after it has accepted
 * them.
 */
#include "BusiModel/Foundation/unCaGuidItem.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Database/kvldDataSet.h"
#include "Library/Database/unBaseDBFactory.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldProps.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// DBVer is listed without a setter, so it can't be set through this table; StartElement and Assign
// write the field directly.
const kvld::TPropInfo kGuidItemProps[] = {
    kvld::Prop<&TCaGuidItem::GetListCode, &TCaGuidItem::SetListCode>("ListCode"),
    kvld::Prop<&TCaGuidItem::GetSumCode, &TCaGuidItem::SetSumCode>("SumCode"),
    kvld::Prop<&TCaGuidItem::GetUnits, &TCaGuidItem::SetUnits>("Units"),
    kvld::Prop<&TCaGuidItem::GetDBVer>("DBVer"),
    kvld::Prop<&TCaGuidItem::GetSpec, &TCaGuidItem::SetSpec>("Spec"),
};

constexpr std::string_view kOpenError = "无法打开系统数据库。";

// A guide item read from its element, owned by Owner; appended only once its
// attributes were read, so that a failed read leaves nothing behind.
TCaGuidItem* ReadChildItem(TCaDefaultBaseItemList& Owner, const TCaSAXAttributes& Attributes)
{
    auto item = kvld::MakeObject<TCaGuidItem>();
    item->SetOwner(&Owner);
    TObject* none = nullptr;
    // The empty name selects the branch that reads the item's own attributes. That branch never
    // sets Child, so none stays null.
    item->StartElement({}, Attributes, none);
    Owner.Add(item.get());
    // Ownership is given up only after Add has returned; if Add throws, the pointer still frees
    // the item. The caller gets a pointer to an item the list holds and must not free it.
    return item.release();
}

// Copies of the source's guide items, appended in order.
void CopyGuidItems(TCaDefaultBaseItemList& Target, const TCaDefaultBaseItemList& Source)
{
    for (int i = 0; i < Source.GetCount(); ++i) {
        auto item = kvld::MakeObject<TCaGuidItem>();
        // Assign calls this function again for the entry's own entries, so the whole subtree is
        // copied, not just one level.
        item->Assign(Source.GetItem(i));
        item->SetOwner(&Target);
        Target.Add(item.get());
        item.release();
    }
}
} // namespace

std::optional<std::filesystem::path> kvld::BillLibraryFolder(std::string_view Name)
{
    const std::filesystem::path root = LibraryRootFolder() / "清单定额库" / "清单库";
    if (!Name.empty()) {
        std::error_code error;
        for (const std::filesystem::directory_entry& entry : SortedEntries(root))
            if (IsFolder(entry) && std::filesystem::is_regular_file(entry.path() / "Default.INI", error) &&
                ReadDefaultIniCode(entry.path() / "Default.INI") == Name)
                return entry.path();
    }
    // Checked only after the search by CODE, so a name with a separator can still match a
    // library's CODE; it is just never joined to the root as a path. The folder returned below is
    // not checked for existence.
    if (Name.empty() || Name == "." || Name == ".." || Name.find_first_of("/\\") != std::string_view::npos)
        return std::nullopt;
    return root / std::filesystem::path(std::string(Name));
}

std::optional<std::filesystem::path> kvld::BillDatabaseFile(std::string_view LibraryName)
{
    std::optional<std::filesystem::path> folder = BillLibraryFolder(LibraryName);
    if (folder)
        *folder /= "清单数据库.FDB";
    return folder;
}

KVLD_DEFINE_CLASS(TCaGuidItem, TCaDefaultBaseItemList, kvld::NewModelObject<TCaGuidItem>, kGuidItemProps)
KVLD_DEFINE_CLASS(TCaGuidItemList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaGuidItemList>, {})

// ---- TCaGuidItem ------------------------------------------------------------

bool TCaGuidItem::LoadFromDatabase(std::string_view DatabaseFile, std::string_view ListCode)
{
    TBaseDB* db = TUniDACFactory::GetInstance().GetDB(DatabaseFile);
    if (!db)
        throw kvld::Exception(std::string(kOpenError));
    std::unique_ptr<kvld::TDataSet> dataSet =
        db->Query(R"(select * from "Listing" where "No" = ?)", {kvld::TVariant(std::string(ListCode))});
    if (!dataSet)
        throw kvld::Exception("无法查询系统数据库。");
    // The data set is closed and freed with the pointer, whichever way we leave.
    if (dataSet->RecordCount() == 0) {
        // Sets Code, not ListCode: FListCode keeps its value, so IndexOfListCode does not find a
        // newly added item by the code that was looked up.
        SetCode(ListCode);
        return false;
    }
    if (dataSet->RecordCount() > 1)
        return false;
    // All three fields are read into locals before any setter runs, so a field that fails to read
    // leaves the item as it was.
    std::string no, name, unit;
    try {
        no = dataSet->FieldByName("No").AsString();
        name = dataSet->FieldByName("Name").AsString();
        unit = dataSet->FieldByName("Unit").AsString();
    } catch (const std::exception&) {
        throw kvld::Exception("读取数据库属性错误。");
    }
    SetListCode(no);
    SetName(name);
    SetUnits(unit);
    return true;
}

void TCaGuidItem::Assign(TObject* Source)
{
    // Copying an item onto itself would free the entries it copies from.
    if (Source == this)
        return;
    TCaDefaultBaseItemList::Assign(Source);
    auto* source = dynamic_cast<TCaGuidItem*>(Source);
    if (!source)
        return;
    FListCode = source->FListCode.view();
    FSumCode = source->FSumCode.view();
    FUnits = source->FUnits.view();
    FDBVer = source->FDBVer.view();
    // Must come before the copying, which only appends; otherwise entries already here would stay
    // in front of the copies.
    Clear();
    CopyGuidItems(*this, *source);
}

int TCaGuidItem::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<GI";
    // The attribute names here and in StartElement must stay the same, or saved items can't be
    // read back.
    AppendAttr(head, "LCODE", GetListCode());
    AppendAttr(head, "NM", GetName());
    AppendAttr(head, "Units", GetUnits());
    AppendAttr(head, "SCODE", GetSumCode());
    AppendAttr(head, "DBV", GetDBVer());
    AppendAttr(head, "Spec", GetSpec());
    head += '>';
    WriteText(Stream, head);
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), {});
    WriteText(Stream, "</GI>");
    return 0;
}

int TCaGuidItem::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty()) {
        SetListCode(Attributes.GetValueFromName("LCODE"));
        SetName(Attributes.GetValueFromName("NM"));
        SetUnits(Attributes.GetValueFromName("Units"));
        SetSumCode(Attributes.GetValueFromName("SCODE"));
        FDBVer = Attributes.GetValueFromName("DBV");
        std::string spec;
        // Without the attribute the current Spec stays, so elements written without it still load.
        if (Attributes.TryGetValue("Spec", spec))
            SetSpec(spec);
    } else if (kvld::SameText(Name, "GI")) {
        Child = ReadChildItem(*this, Attributes);
    }
    return saxContinue;
}

// ---- TCaGuidItemList --------------------------------------------------------

TCaGuidItem* TCaGuidItemList::AddByListCode(std::string_view ListCode, std::string_view LibraryFolder)
{
    if (ListCode.empty())
        return nullptr;
    auto owned = kvld::MakeObject<TCaGuidItem>();
    TCaGuidItem* item = owned.get();
    item->SetOwner(this);
    Add(item);
    // Released before the load, because the list already holds the item: if the load throws, the
    // smart pointer must not free it as well.
    owned.release();
    const std::optional<std::filesystem::path> file = kvld::BillDatabaseFile(LibraryFolder);
    if (!file)
        throw kvld::Exception(std::string(kOpenError));
    // The result is ignored, so the caller also gets an item when no record or several were found,
    // with its list code, name and units not filled in.
    item->LoadFromDatabase(file->string(), ListCode);
    return item;
}

int TCaGuidItemList::IndexOfListCode(std::string_view ListCode) const
{
    // Entries that are not guide items are skipped but still counted, so the answer is a position
    // in the whole list.
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaGuidItem* item = GetGuidItem(i); item && item->GetListCode() == ListCode)
            return i;
    return -1;
}

TCaGuidItem* TCaGuidItemList::GetGuidItem(int Index) const { return dynamic_cast<TCaGuidItem*>(GetItem(Index)); }

void TCaGuidItemList::Assign(TObject* Source)
{
    // The type is checked before the inherited Assign, so a source of another class changes
    // nothing here, whereas TCaGuidItem still takes over the inherited part.
    auto* source = dynamic_cast<TCaGuidItemList*>(Source);
    if (!source || source == this)
        return;
    TCaDefaultBaseItemList::Assign(Source);
    Clear();
    CopyGuidItems(*this, *source);
}

int TCaGuidItemList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<GILST >");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), {});
    WriteText(Stream, "</GILST>");
    return 0;
}

int TCaGuidItemList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // Only "GI" is handled; the list reads no attributes of its own, and other names leave Child
    // untouched.
    if (kvld::SameText(Name, "GI"))
        Child = ReadChildItem(*this, Attributes);
    return saxContinue;
}

/*
 * Looks up which parameters to read for a component category and sub-class, from entries loaded
 * out of an XML file. CreateChild turns each "Item" element into an entry, and FindParams searches
 * those entries in file order and remembers hits in FCache. The cache holds plain pointers into
 * the entries, so the two have to be emptied together, as Clear does. File work goes through
 * FStorageOper, with GetFileName added to the folder by the save and backup methods.
 */
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Statistics/unCaComponentRuleParam.h"
#include "BusiModel/Statistics/unCaRuleParamList.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <string>

KVLD_DEFINE_CLASS(TCaComponentFartherSummaryParamList, TCaPersistentBaseItem,
                  kvld::NewModelObject<TCaComponentFartherSummaryParamList>, {})

void TCaComponentFartherSummaryParamList::Clear()
{
    // The cached pointers refer to parameter lists inside the entries, so they are dropped before
    // the entries are freed; a pointer left behind would dangle.
    FCache.ClearAll();
    FEntries.Clear();
}

TCaComponentRuleParam* TCaComponentFartherSummaryParamList::GetEntry(int Index) const
{
    return dynamic_cast<TCaComponentRuleParam*>(FEntries.GetItem(Index));
}

TCaComponentRuleParam* TCaComponentFartherSummaryParamList::AddEntry()
{
    auto entry = kvld::MakeObject<TCaComponentRuleParam>();
    entry->SetOwner(this);
    FEntries.Add(entry.get());
    return entry.release();
}

TCaRuleParamList* TCaComponentFartherSummaryParamList::FindParams(std::string_view Category,
                                                                  std::string_view SubClass)
{
    // Category "A" with sub-class "B" is stored under "AB".
    const std::string key = std::string(Category) + std::string(SubClass);
    if (auto* cached = dynamic_cast<TCaRuleParamList*>(FCache.FindItem(key)))
        return cached;
    // The first admitting entry wins, so entry order matters. Entries appended later cannot change
    // a cached hit, and a miss is searched again on the next call.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaComponentRuleParam* entry = GetEntry(i); entry && entry->GetCategoryList().Admits(Category, SubClass)) {
            FCache.Add(key, &entry->GetParamList());
            return &entry->GetParamList();
        }
    return nullptr;
}

int TCaComponentFartherSummaryParamList::SaveToFolder(const std::filesystem::path& Folder)
{
    return FStorageOper.SaveToFile(Folder / GetFileName());
}

void TCaComponentFartherSummaryParamList::BackupFiles(const std::filesystem::path& Folder)
{
    FStorageOper.BackupFile(Folder / GetFileName());
}

void TCaComponentFartherSummaryParamList::RestoreBackupFiles(const std::filesystem::path& Folder)
{
    FStorageOper.RestoreBackupFiles(Folder / GetFileName());
}

int TCaComponentFartherSummaryParamList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<FartherSummaryRuleList>");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetEntry(i), "Item");
    WriteText(Stream, "</FartherSummaryRuleList>");
    return 0;
}

void TCaComponentFartherSummaryParamList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes,
                                                      int&, TObject*& Child)
{
    if (!kvld::SameText(Name, "Item"))
        return;
    TCaComponentRuleParam* entry = AddEntry();
    TObject* none = nullptr;
    // The entry takes in the attributes of its own element here; setting Child then directs the
    // nested elements to it.
    entry->StartElement({}, Attributes, none);
    Child = entry;
}

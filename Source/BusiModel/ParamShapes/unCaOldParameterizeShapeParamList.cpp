#include "BusiModel/ParamShapes/unCaOldParameterizeShapeParamList.h"

#include "BusiModel/Foundation/kvldStoreReading.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaOldParamCodeList, TCaPersistentBaseItem, kvld::NewModelObject<TCaOldParamCodeList>, {})
KVLD_DEFINE_CLASS(TCaOldParameterizeShapeParam, TCaPersistentBaseItem,
                  kvld::NewModelObject<TCaOldParameterizeShapeParam>, {})
KVLD_DEFINE_CLASS(TCaOldParameterizeShapeParamList, TCaPersistentBaseItem,
                  kvld::NewModelObject<TCaOldParameterizeShapeParamList>, {})

// ---- Code list ---------------------------------------------------------------------------

int TCaOldParamCodeList::AddCode(std::string_view Code)
{
    FCodes.emplace_back(Code);
    return Count() - 1;
}

int TCaOldParamCodeList::IndexOfCode(std::string_view Code) const
{
    const auto found = std::ranges::find_if(FCodes, [Code](const std::string& C) { return kvld::SameText(C, Code); });
    return found == FCodes.end() ? -1 : static_cast<int>(found - FCodes.begin());
}

int TCaOldParamCodeList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, kvld::ParamListText(FCodes));
    return 0;
}

void TCaOldParamCodeList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*&)
{
    if (!kvld::SameText(Name, "Param"))
        return;
    const std::string code = Attributes.GetValueFromName("Code");
    if (IndexOfCode(code) < 0)
        AddCode(code);
}

// ---- Entry -------------------------------------------------------------------------------

TCaOldParameterizeShapeParam::TCaOldParameterizeShapeParam()
    : FCategoryList(kvld::MakeObject<TCaParameterizeCategoryList>()),
      FParamCodes(kvld::MakeObject<TCaOldParamCodeList>())
{
    FCategoryList->SetOwner(this);
    InitHook();
    InitDefaultCodes();
}

TCaOldParameterizeShapeParam::~TCaOldParameterizeShapeParam() = default;

void TCaOldParameterizeShapeParam::InitDefaultCodes()
{
    AddCode("底标高");
    AddCode("顶标高");
}

bool TCaOldParameterizeShapeParam::Matches(std::string_view Category, std::string_view SubClass) const
{
    return FCategoryList->Admits(Category, SubClass);
}

int TCaOldParameterizeShapeParam::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteCodeEntry(*this, Stream, "Item", FCategoryList.get(), FParamCodes.get());
    return 0;
}

void TCaOldParameterizeShapeParam::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                               TObject*& Child)
{
    if (kvld::SameText(Name, "CategoryList")) {
        FCategoryList->Clear();
        kvld::HandOverElement(*FCategoryList, Attributes, Child);
    } else if (kvld::SameText(Name, "ParamList")) {
        FParamCodes->Clear();
        kvld::HandOverElement(*FParamCodes, Attributes, Child);
    }
}

int TCaOldParameterizeShapeParam::EndElement(std::string_view Name, int& Action)
{
    return kvld::EndCodeEntry(Name, Action);
}

// ---- Table -------------------------------------------------------------------------------

TCaOldParameterizeShapeParamList::TCaOldParameterizeShapeParamList()
    : TCodeTableStorage(this, "参数图相关参数.xml"), FCache(TObjectHash::kDefaultBucketCount)
{
}

TCaOldParameterizeShapeParamList::~TCaOldParameterizeShapeParamList() = default;

TCaOldParameterizeShapeParam* TCaOldParameterizeShapeParamList::GetItem(int Index) const
{
    return Index >= 0 && Index < Count() ? FItems[static_cast<std::size_t>(Index)].get() : nullptr;
}

TCaOldParameterizeShapeParam* TCaOldParameterizeShapeParamList::AddItem()
{
    FItems.push_back(kvld::MakeObject<TCaOldParameterizeShapeParam>());
    FItems.back()->SetOwner(this);
    return FItems.back().get();
}

TCaOldParameterizeShapeParam* TCaOldParameterizeShapeParamList::Add(std::string_view Category,
                                                                    std::string_view SubClass,
                                                                    const std::vector<std::string>& Codes)
{
    TCaOldParameterizeShapeParam* item = AddItem();
    TCaParameterizeCategory* category = item->GetCategoryList()->FindOrAddCategory(Category);
    if (!SubClass.empty())
        category->FindOrAddSubClass(SubClass);
    item->GetParamCodes()->Clear();
    for (const std::string& code : Codes)
        item->AddCode(code);
    return item;
}

void TCaOldParameterizeShapeParamList::Clear()
{
    // The cache points into the entries.
    FCache.Clear();
    FItems.clear();
}

TCaOldParamCodeList* TCaOldParameterizeShapeParamList::FindItemCodes(std::string_view Category,
                                                                     std::string_view SubClass) const
{
    for (const auto& item : FItems)
        if (item->Matches(Category, SubClass))
            return item->GetParamCodes();
    return nullptr;
}

TCaOldParamCodeList* TCaOldParameterizeShapeParamList::FindParamCodeList(std::string_view Category,
                                                                         std::string_view SubClass)
{
    const std::string key = std::string(Category) + std::string(SubClass);
    if (auto* cached = static_cast<TCaOldParamCodeList*>(FCache.ValueOf(key)))
        return cached;
    TCaOldParamCodeList* found = FindItemCodes(Category, SubClass);
    if (found)
        FCache.Add(key, found);
    return found;
}

bool TCaOldParameterizeShapeParamList::Lists(std::string_view Category, std::string_view SubClass,
                                             std::string_view Code)
{
    const TCaOldParamCodeList* codes = FindParamCodeList(Category, SubClass);
    return codes && codes->IndexOfCode(Code) >= 0;
}

int TCaOldParameterizeShapeParamList::LoadFromFile(const std::filesystem::path& FileName)
{
    // What a broken file gave is not kept: a half-read table would redirect
    // some codes and not others.
    return kvld::LoadWholeFile(StorageOper(), FileName, [this] { Clear(); });
}

int TCaOldParameterizeShapeParamList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<ParameterizeShapeParamList>");
    for (const auto& item : FItems)
        WriteChild(Stream, item.get(), "Item");
    WriteText(Stream, "</ParameterizeShapeParamList>");
    return 0;
}

void TCaOldParameterizeShapeParamList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                                   TObject*& Child)
{
    if (kvld::SameText(Name, "Item"))
        kvld::HandOverElement(*AddItem(), Attributes, Child);
}

#include "BusiModel/Params/unCaDeductionCalcParamList.h"

#include "BusiModel/Foundation/kvldStoreReading.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/kvldParamsState.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaParamCodeList, TCaPersistentBaseItem, kvld::NewModelObject<TCaParamCodeList>, {})
KVLD_DEFINE_CLASS(TCaComponentDeductionCalcParam, TCaPersistentBaseItem,
                  kvld::NewModelObject<TCaComponentDeductionCalcParam>, {})
KVLD_DEFINE_CLASS(TCaComponentDeductionCalcParamList, TCaPersistentBaseItem,
                  kvld::NewModelObject<TCaComponentDeductionCalcParamList>, {})

namespace {

bool CaseLess(const std::string& A, std::string_view B) { return kvld::CompareText(A, B) < 0; }

} // namespace

// ---- Code set ----------------------------------------------------------------------------

int TCaParamCodeList::IndexOf(std::string_view Code) const
{
    const auto at = std::lower_bound(FCodes.begin(), FCodes.end(), Code, CaseLess);
    return at != FCodes.end() && kvld::SameText(*at, Code) ? static_cast<int>(at - FCodes.begin()) : -1;
}

int TCaParamCodeList::Add(std::string_view Code)
{
    const auto at = std::lower_bound(FCodes.begin(), FCodes.end(), Code, CaseLess);
    if (at != FCodes.end() && kvld::SameText(*at, Code))
        return static_cast<int>(at - FCodes.begin());
    return static_cast<int>(FCodes.emplace(at, Code) - FCodes.begin());
}

int TCaParamCodeList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, kvld::ParamListText(FCodes));
    return 0;
}

void TCaParamCodeList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*&)
{
    if (kvld::SameText(Name, "Param"))
        Add(Attributes.GetValueFromName("Code"));
}

// ---- Entry -------------------------------------------------------------------------------

TCaComponentDeductionCalcParam::TCaComponentDeductionCalcParam()
    : FCategoryList(kvld::MakeObject<TCaParameterizeCategoryList>()), FParamList(kvld::MakeObject<TCaParamCodeList>())
{
    FCategoryList->SetOwner(this);
    FParamList->SetOwner(this);
    // The hooks of the entry's own class; a derived class adds its own after
    // its construction.
    TCaComponentDeductionCalcParam::InitParams();
    TCaComponentDeductionCalcParam::AddDefaultParams();
}

TCaComponentDeductionCalcParam::~TCaComponentDeductionCalcParam() = default;

void TCaComponentDeductionCalcParam::AddDefaultParams()
{
    for (const char* code : {"底标高", "顶标高", "线宽"})
        AddParamCode(code);
}

bool TCaComponentDeductionCalcParam::Matches(std::string_view Category, std::string_view SubClass) const
{
    return FCategoryList->Admits(Category, SubClass);
}

int TCaComponentDeductionCalcParam::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteCodeEntry(*this, Stream, GetElementName(), FCategoryList.get(), FParamList.get());
    return 0;
}

void TCaComponentDeductionCalcParam::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                                 TObject*& Child)
{
    if (kvld::SameText(Name, "CategoryList")) {
        FCategoryList->Clear();
        kvld::HandOverElement(*FCategoryList, Attributes, Child);
    } else if (kvld::SameText(Name, "ParamList")) {
        kvld::HandOverElement(*FParamList, Attributes, Child);
    }
}

int TCaComponentDeductionCalcParam::EndElement(std::string_view Name, int& Action)
{
    return kvld::EndCodeEntry(Name, Action);
}

// ---- Table -------------------------------------------------------------------------------

TCaComponentDeductionCalcParamList::TCaComponentDeductionCalcParamList()
    : TCodeTableStorage(this, "扣减计算相关参数.xml"), FDefaultItem(kvld::MakeObject<TCaComponentDeductionCalcParam>())
{
    FDefaultItem->SetOwner(this);
}

TCaComponentDeductionCalcParamList::~TCaComponentDeductionCalcParamList() = default;

TCaComponentDeductionCalcParam* TCaComponentDeductionCalcParamList::GetItem(int Index) const
{
    return Index >= 0 && Index < Count() ? FItems[static_cast<std::size_t>(Index)].get() : nullptr;
}

TCaComponentDeductionCalcParam* TCaComponentDeductionCalcParamList::AddItem()
{
    FItems.push_back(kvld::MakeObject<TCaComponentDeductionCalcParam>());
    FItems.back()->SetOwner(this);
    return FItems.back().get();
}

void TCaComponentDeductionCalcParamList::Clear()
{
    // The cache points into the entries.
    FCache.clear();
    FItems.clear();
    FDefaultItem = kvld::MakeObject<TCaComponentDeductionCalcParam>();
    FDefaultItem->SetOwner(this);
}

TCaParamCodeList& TCaComponentDeductionCalcParamList::FindParamCodes(std::string_view Category,
                                                                    std::string_view SubClass) const
{
    for (const auto& item : FItems)
        if (item->Matches(Category, SubClass))
            return *item->GetParamList();
    return *FDefaultItem->GetParamList();
}

const TCaParamCodeList& TCaComponentDeductionCalcParamList::GetParamCodes(std::string_view Category,
                                                                         std::string_view SubClass)
{
    // The separator keeps ("AB", "C") and ("A", "BC") apart.
    std::string key(Category);
    key += '\x1f';
    key += SubClass;
    if (const auto found = FCache.find(key); found != FCache.end())
        return *found->second;
    const TCaParamCodeList& codes = FindParamCodes(Category, SubClass);
    FCache.emplace(std::move(key), &codes);
    return codes;
}

int TCaComponentDeductionCalcParamList::LoadFromFile(const std::filesystem::path& FileName)
{
    // Entries read before a fault would answer some kinds and not others.
    Clear();
    try {
        return StorageOper().LoadFromFile(FileName);
    } catch (const kvld::EReadError&) {
        Clear();
        throw;
    }
}

int TCaComponentDeductionCalcParamList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<DeductionCalcParamList>");
    WriteChild(Stream, FDefaultItem.get(), "DefaultItem");
    for (const auto& item : FItems)
        WriteChild(Stream, item.get(), "Item");
    WriteText(Stream, "</DeductionCalcParamList>");
    return 0;
}

void TCaComponentDeductionCalcParamList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                                     TObject*& Child)
{
    if (kvld::SameText(Name, "DefaultItem"))
        kvld::HandOverElement(*FDefaultItem, Attributes, Child);
    else if (kvld::SameText(Name, "Item"))
        kvld::HandOverElement(*AddItem(), Attributes, Child);
}

TCaComponentDeductionCalcParamList& GetComponentDeductionCalcParamList()
{
    return *kvld::ParamsState().FComponentDeductionCalcParams;
}

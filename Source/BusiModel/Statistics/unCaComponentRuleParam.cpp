/*
 * Pairs a category list with the parameter list that applies to it, and reads and writes both as
 * parts of one "Item". Both parts are created in the constructor and live as long as the entry, so
 * the getters can return references without a null check.
 */
#include "BusiModel/Statistics/unCaComponentRuleParam.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Statistics/unCaRuleParamList.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaComponentRuleParam, TCaPersistentBaseItem, kvld::NewModelObject<TCaComponentRuleParam>, {})

TCaComponentRuleParam::TCaComponentRuleParam()
    : FCategoryList(kvld::MakeObject<TCaParameterizeCategoryList>()), FParamList(kvld::MakeObject<TCaRuleParamList>())
{
    FCategoryList->SetOwner(this);
    FParamList->SetOwner(this);
}

// Defined here because the header only forward-declares the two part types, and unique_ptr needs
// them complete to delete them.
TCaComponentRuleParam::~TCaComponentRuleParam() = default;

int TCaComponentRuleParam::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<Item>");
    WriteChild(Stream, FCategoryList.get(), "CategoryList");
    WriteChild(Stream, FParamList.get(), "ParamList");
    WriteText(Stream, "</Item>");
    return 0;
}

void TCaComponentRuleParam::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                        TObject*& Child)
{
    TCaPersistentBaseItem* part = nullptr;
    if (kvld::SameText(Name, "CategoryList")) {
        FCategoryList->Clear();
        part = FCategoryList.get();
    } else if (kvld::SameText(Name, "ParamList")) {
        part = FParamList.get();
    } else {
        // An unknown element leaves Child as the caller set it.
        return;
    }
    TObject* none = nullptr;
    part->StartElement({}, Attributes, none);
    // Child only borrows the part; the entry's unique_ptr keeps owning it.
    Child = part;
}

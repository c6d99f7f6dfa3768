#pragma once
// One entry of the secondary summaries' parameter file ("Item"): the component
// categories and sub-classes it applies to and the parameters read from such a
// component.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <memory>

class TCaParameterizeCategoryList;
class TCaRuleParamList;

class TCaComponentRuleParam : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaComponentRuleParam, TCaPersistentBaseItem)

public:
    TCaComponentRuleParam();
    ~TCaComponentRuleParam() override;

    TCaParameterizeCategoryList& GetCategoryList() const { return *FCategoryList; }
    TCaRuleParamList& GetParamList() const { return *FParamList; }

    std::string GetElementName() override { return "Item"; }
    // "<Item>", the category list, the parameter list, "</Item>".
    int SaveToStream(kvld::TStream* Stream) override;
    // "CategoryList" empties the category list and hands it the element;
    // "ParamList" goes to the parameter list.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    std::unique_ptr<TCaParameterizeCategoryList> FCategoryList;
    std::unique_ptr<TCaRuleParamList> FParamList;
};

#pragma once
// The input parameters of a definition's templates for the new-definition
// page: one name row per template parameter list, its input parameters one
// level deeper, the child lists as subtrees. A row's value is read once from
// the list or parameter it stands for and written through to it.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Library/DataView/unBaseDataView.h"

#include <string>
#include <string_view>

class TCaTemplateParamList;

namespace unCaCompSysInputView {

class TCaBasePageViewItem : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaBasePageViewItem, TCaDefaultBaseItemList)

public:
    int GetLevel() override { return FLevel; }
    void SetLevel(int Value) { FLevel = Value; }
    TObject* GetDataObject() const { return FDataObject; }
    void SetDataObject(TObject* Value) { FDataObject = Value; }
    // The cached value: read from the data object on first use.
    std::string GetParamExpr() const;
    void SetParamExpr(std::string_view Value);
    // The published property "ParamExpr" the grid stores through.
    void PropSetParamExpr(const std::string& Value) { SetParamExpr(Value); }

private:
    int FLevel = 0;
    TObject* FDataObject = nullptr;
    mutable std::string FParamExpr;
    mutable bool FRead = false;
};

} // namespace unCaCompSysInputView

class TCaCompSysInputView : public TBaseDataView {
    KVLD_CLASS(TCaCompSysInputView, TBaseDataView)

public:
    ~TCaCompSysInputView() override;
    // 0; no rows unless the owner is a template parameter list.
    int DataBind() override;

protected:
    void ReleaseRow(TObject* Object) override;

private:
    void AddList(TCaTemplateParamList& List, int Level);
};

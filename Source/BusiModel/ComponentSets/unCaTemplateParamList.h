#pragma once
// The input parameters of a definition's templates, gathered into a tree for
// the definition's properties frame: one list per template name, one input
// parameter per parameter the user types in. The frame edits the values and
// hands the tree back to the definition. Not stored.
#include "BusiModel/Components/unCaTemplateParamValuesIntf.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaCompParam;
class TCaTemplateComponent;

class TCaCompSysInputParam : public TCaBaseItem {
    KVLD_CLASS(TCaCompSysInputParam, TCaBaseItem)

public:
    TCaCompSysInputParam() = default;

    std::string GetParamCode() const { return FParamCode; }
    void SetParamCode(std::string_view Value) { FParamCode = Value; }
    std::string GetParamExpr() const { return FParamExpr; }
    void SetParamExpr(std::string_view Value) { FParamExpr = Value; }
    std::string GetUnits() const { return FUnits; }
    void SetUnits(std::string_view Value) { FUnits = Value; }
    // The parameter it was taken from (not owned).
    TCaCompParam* GetDataObject() const { return FDataObject; }
    void SetDataObject(TCaCompParam* Value) { FDataObject = Value; }

private:
    std::string FParamCode;
    std::string FParamExpr;
    std::string FUnits;
    TCaCompParam* FDataObject = nullptr;
};

class TCaTemplateParamList : public TCaDefaultBaseItemList, public ICaTemplateParamValues {
    KVLD_CLASS(TCaTemplateParamList, TCaDefaultBaseItemList)

public:
    TCaTemplateParamList() = default;

    // Builds the tree of Template and its sub-templates.
    void Build(TCaTemplateComponent* Template);
    // The first sub-list built from a template of Template's name; nil when none.
    TCaTemplateParamList* FindSubListByName(TCaTemplateComponent* Template) const;
    // The first sub-list whose GUIDs hold GUID; nil when none.
    TCaTemplateParamList* FindSubListByGUID(std::string_view GUID) const override;
    TCaTemplateParamList* GetSubList(int Index) const;
    TCaCompSysInputParam* FindParam(std::string_view Code) const;
    bool HasParam(std::string_view Code) const { return FindParam(Code) != nullptr; }
    bool HasTemplateGUID(std::string_view GUID) const override;
    const std::vector<std::string>& GetTemplateGUIDs() const { return FTemplateGUIDs; }
    const std::vector<std::unique_ptr<TCaCompSysInputParam>>& GetInputParams() const { return FInputParams; }
    int GetInputCount() const override { return static_cast<int>(FInputParams.size()); }
    std::string GetInputCode(int Index) const override { return FInputParams.at(Index)->GetParamCode(); }
    std::string GetInputExpr(int Index) const override { return FInputParams.at(Index)->GetParamExpr(); }
    // Sub-lists removed, GUIDs and input parameters emptied.
    void Clear() override;

    // The definition's new name ("构件名称").
    std::string GetParamExpr() const override { return FParamExpr; }
    void SetParamExpr(std::string_view Value) { FParamExpr = Value; }
    std::string GetParamCode() const { return "构件名称"; }
    std::string GetTemplateName() const { return FTemplateName; }
    bool GetHasSlope() const { return FHasSlope; }
    bool GetIsMain() const { return FIsMain; }
    bool GetIsParamListCoverComp() const override { return FIsParamListCoverComp; }
    void SetIsParamListCoverComp(bool Value) { FIsParamListCoverComp = Value; }
    bool GetIsMaterialCoverComp() const override { return FIsMaterialCoverComp; }
    void SetIsMaterialCoverComp(bool Value) { FIsMaterialCoverComp = Value; }
    std::string GetCompCategory() const { return FCompCategory; }
    std::string GetCompSubClass() const { return FCompSubClass; }
    std::string GetCompSpec() const { return FCompSpec; }

private:
    void CollectParams(TCaTemplateComponent* Template);

    bool FIsParamListCoverComp = false;
    bool FIsMaterialCoverComp = false;
    std::vector<std::string> FTemplateGUIDs;
    std::string FTemplateName;
    std::string FParamExpr;
    bool FHasSlope = false;
    std::vector<std::unique_ptr<TCaCompSysInputParam>> FInputParams;
    bool FIsMain = false;
    std::string FCompCategory;
    std::string FCompSubClass;
    std::string FCompSpec;
};

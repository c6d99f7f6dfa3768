#pragma once
// An atlas entry (图集): one standard detail a hand-entered component follows,
// such as a stair type. It names the CAD drawing of the detail, holds the named
// parameters the user fills in by picking their labels in that drawing, the
// input steel rows and the input parameters with their formulas. As a scope it
// answers its parameters' values by name ("参数") and reaches its input
// parameters ("图集").
#include "BusiModel/Expression/unCaExprTransHandlerIntf.h"
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Params/kvldCatalogLists.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Params/unCaInputCompSteelInfo.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaAtlasParam : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaAtlasParam, TCaPersistentBaseItem)

public:
    TCaAtlasParam() = default;

    // The display name, such as "踏步宽"; held as the item name.
    std::string GetParamName() const { return GetName(); }
    std::string GetCode() const override { return FCode.str(); }
    void SetCode(std::string_view Value) override { FCode = Value; }
    std::string GetValueText() const { return FValue.str(); }
    void SetValueText(std::string_view Value) { FValue = Value; }
    // The drawing entity that shows the parameter; -1 when none.
    int GetCadHandle() const { return FCadHandle; }
    void SetCadHandle(int Value) { FCadHandle = Value; }

    // Name, value, code and handle.
    void Assign(TObject* Source) override;
    // Name, value and code, not the handle.
    bool Equals(TObject* Other) override;
    std::string GetElementName() override { return ElementNameOr("AP"); }
    // <AP ParamType="TCaAtlasParam" PN PC PV CADEH/>
    int SaveToStream(kvld::TStream* Stream) override;
    // PN, PC, PV (missing: empty) and CADEH, required (not a number: -1).
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    kvld::PageString FCode;
    kvld::PageString FValue;
    int FCadHandle = -1;
};

class TCaAtlasParamList : public TCaBaseItemNotify, public kvld::THookedEntryList<TCaAtlasParam> {
    KVLD_CLASS(TCaAtlasParamList, TCaBaseItemNotify)

public:
    TCaAtlasParamList() = default;
    ~TCaAtlasParamList() override { ClearEntries(); }

    // The value of the first parameter of exactly that name; a number is rounded
    // to the project's precision for "ParamValue" in "mm" (two decimals without
    // a rule). Empty when no parameter has the name.
    std::string GetParamValueText(std::string_view Name);
    // Exactly that code; nullptr when none.
    TCaAtlasParam* FindParamByCode(std::string_view Code) const;
    // The first parameter shown by that drawing entity; nullptr when none.
    TCaAtlasParam* FindParamByLabelHandle(int Handle) const;

    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    std::string GetElementName() override { return ElementNameOr("APLIST"); }
    int SaveToStream(kvld::TStream* Stream) override;
    // An AP child is made by the class its ParamType names; an unknown class or
    // one that is no atlas parameter skips the element. Other children are refused.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    void EntriesChanged() override { MarkModified(); }
};

class TCaBaseAtlas : public TCaPersistentBaseItem, public ICaExprTransHandler, public ICaScript {
    KVLD_CLASS(TCaBaseAtlas, TCaPersistentBaseItem)

public:
    TCaBaseAtlas();

    TObject* GetSelfObject() override { return this; }

    // The component sub-class the entry serves.
    std::string GetCG() const { return FCG.str(); }
    void SetCG(std::string_view Value) { FCG = Value; }
    std::string GetCADFileName() const { return FCADFileName.str(); }
    void SetCADFileName(std::string_view Value) { FCADFileName = Value; }
    // The class name of the steel analysis that builds its bars.
    std::string GetAC() const { return FAC.str(); }
    void SetAC(std::string_view Value) { FAC = Value; }

    TCaInputCompSteelInfoList& GetSteelInfoList() { return FSteelInfoList; }
    TCaAtlasParamList& GetAtlasParamList() { return FAtlasParamList; }
    TCaInputCompParamList& GetInputParamList() { return FInputParamList; }

    // A bracketed field shows the value of the atlas parameter of that name.
    void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                      bool WithValue, std::string_view Unit, bool Expand) override;
    // The atlas parameter of that name, read as a number.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    // Its value text; true when that reads as a number.
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    // "参数": the entry itself; "图集": its input parameters; nothing else.
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // The name comes from the base; CG, the file name, AC and the three lists.
    void Assign(TObject* Source) override;
    // CG, the file name, AC and the three lists, not the name.
    bool Equals(TObject* Other) override;
    std::string GetElementName() override { return ElementNameOr("Atlas"); }
    // <Atlas NM CG CADFN AC><ICSILIST/><APLIST/><ICPLIST/></Atlas>
    int SaveToStream(kvld::TStream* Stream) override;
    // The four attributes (a failure part-way empties the file name).
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // ICSILIST is read into the steel rows; APLIST and ICPLIST are emptied and
    // read; other children are refused.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    kvld::PageString FCG;
    kvld::PageString FCADFileName;
    kvld::PageString FAC;
    TCaInputCompSteelInfoList FSteelInfoList;
    TCaAtlasParamList FAtlasParamList;
    TCaInputCompParamList FInputParamList;
};

namespace kvld {

// Registers the atlas parameter with the item factory.
void RegisterAtlasClasses();

} // namespace kvld

#pragma once
// The input steel rows of an atlas entry: one row per bar a hand-entered
// component gets, with the bar's code, its notation, its length and count
// formulas and the handle by which the atlas drawing shows it. The fields the
// atlas steel analysis derives from the notation are kept beside them and are
// not stored.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Params/kvldCatalogLists.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaInputCompSteelInfo : public TCaPersistentBaseItem, public ICaScript {
    KVLD_CLASS(TCaInputCompSteelInfo, TCaPersistentBaseItem)

public:
    TCaInputCompSteelInfo() = default;

    std::string GetSteelCode() const { return FSteelCode.str(); }
    void SetSteelCode(std::string_view Value) { FSteelCode = Value; }
    std::string GetSteelInfo() const { return FSteelInfo.str(); }
    void SetSteelInfo(std::string_view Value) { FSteelInfo = Value; }
    std::string GetLengthFormula() const { return FLengthFormula.str(); }
    void SetLengthFormula(std::string_view Value) { FLengthFormula = Value; }
    std::string GetCountFormula() const { return FCountFormula.str(); }
    void SetCountFormula(std::string_view Value) { FCountFormula = Value; }
    // An integer key as text, shared with the atlas parameters' handles.
    std::string GetCadHandle() const { return FCadHandle.str(); }
    void SetCadHandle(std::string_view Value) { FCadHandle = Value; }
    std::string GetSteelBelong() const { return FSteelBelong.str(); }
    void SetSteelBelong(std::string_view Value) { FSteelBelong = Value; }

    // Derived from the notation before a calculation; not stored.
    std::string GetSteelLevel() const { return FSteelLevel.str(); }
    void SetSteelLevel(std::string_view Value) { FSteelLevel = Value; }
    std::string GetSteelDiameter() const { return FSteelDiameter.str(); }
    void SetSteelDiameter(std::string_view Value) { FSteelDiameter = Value; }
    std::string GetSteelRadical() const { return FSteelRadical.str(); }
    void SetSteelRadical(std::string_view Value) { FSteelRadical = Value; }
    std::string GetSteelSpacing() const { return FSteelSpacing.str(); }
    void SetSteelSpacing(std::string_view Value) { FSteelSpacing = Value; }
    bool GetCountByFormula() const { return FCountByFormula; }
    void SetCountByFormula(bool Value) { FCountByFormula = Value; }

    // ---- The bar a row makes, and the row as the scope "单筋" of its formulas
    // (unCaInputCompSteelInfoScope.cpp) ----
    std::string GetSteelPicNum() const { return FSteelPicNum.str(); }
    void SetSteelPicNum(std::string_view Value) { FSteelPicNum = Value; }
    std::string GetSteelJoinType() const { return FSteelJoinType.str(); }
    void SetSteelJoinType(std::string_view Value) { FSteelJoinType = Value; }
    std::string GetCompSubClass() const { return FCompSubClass.str(); }
    void SetCompSubClass(std::string_view Value) { FCompSubClass = Value; }
    TObject* GetSelfObject() override { return this; }
    // "直径", "间距" and "锚固": the anchorage factor of the grade ("一级钢锚固",
    // "二级钢锚固", "三级钢锚固"), asked of the nearest owner's scope, times the
    // diameter (0 when it is no number).
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    // "单筋" is the row itself; other scopes are the owner's.
    ICaScript* GetNamespaceObject(std::string_view Name) override;
    // What a formula shows for the variable: "错误" for an unknown one.
    std::string GetVarDisplayText(std::string_view Name);

    // The base fields, the stored texts, grade, diameter, count, spacing and the
    // count flag.
    void Assign(TObject* Source) override;
    // The stored texts.
    bool Equals(TObject* Other) override;
    std::string GetElementName() override { return ElementNameOr("ICSI"); }
    // <ICSI ST SE LE CE CADEH SB/>
    int SaveToStream(kvld::TStream* Stream) override;
    // Every attribute is optional; a missing one leaves the field empty.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    kvld::PageString FSteelCode;
    kvld::PageString FSteelInfo;
    kvld::PageString FLengthFormula;
    kvld::PageString FCountFormula;
    kvld::PageString FCadHandle;
    kvld::PageString FSteelBelong;
    kvld::PageString FSteelLevel;
    kvld::PageString FSteelDiameter;
    kvld::PageString FSteelRadical;
    kvld::PageString FSteelSpacing;
    bool FCountByFormula = false;
    kvld::PageString FSteelPicNum;
    kvld::PageString FSteelJoinType;
    kvld::PageString FCompSubClass;

    ICaScript* OwnerScope() const;
    std::string AnchorVariable() const;
    double DiameterOrZero() const;
};

class TCaInputCompSteelInfoList : public TCaBaseItemNotify, public kvld::THookedEntryList<TCaInputCompSteelInfo> {
    KVLD_CLASS(TCaInputCompSteelInfoList, TCaBaseItemNotify)

public:
    TCaInputCompSteelInfoList() = default;
    ~TCaInputCompSteelInfoList() override { ClearEntries(); }

    // The first row whose handle text reads as that integer; nullptr when none.
    TCaInputCompSteelInfo* FindByCadHandle(int Handle) const;
    // The same search by the row's number, as the steel of a hand-entered
    // component asks for it.
    TCaInputCompSteelInfo* FindByNumber(int Number) const { return FindByCadHandle(Number); }

    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    std::string GetElementName() override { return ElementNameOr("ICSILIST"); }
    int SaveToStream(kvld::TStream* Stream) override;
    // Each ICSI child (any case) becomes a row; other children are refused.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    void EntriesChanged() override { MarkModified(); }
};

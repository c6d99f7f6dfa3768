#pragma once
// The steel data of one component kind (element "SD"), between the component's
// steel container and its steel item list: it owns the list, knows the kind it
// was made for, clears the calculated bars before a recalculation and copies the
// bars typed in by the user. The kind classes add their bar generation.
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaExprTransHandlerIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaComponent;

class TCaBaseCompSteelData : public TCaBaseItemNotify, public ICaScript, public ICaExprTransHandler, public ICaCalculate {
    KVLD_CLASS(TCaBaseCompSteelData, TCaBaseItemNotify)

public:
    TCaBaseCompSteelData();
    ~TCaBaseCompSteelData() override;

    TObject* GetSelfObject() override { return this; }

    TCaCompSingleSteelList* GetCompSteelList() { return &FCompSteelList; }
    std::string GetCategory() const { return FCategory.str(); }
    void SetCategory(std::string_view Value) { FCategory = Value; }
    std::string GetSubClass() const { return FSubClass.str(); }
    void SetSubClass(std::string_view Value) { FSubClass = Value; }
    // The floor name of the owning component; empty without one.
    std::string GetFloor() const;
    // The component above the steel container.
    TCaBaseComponent* GetComponent() const;

    virtual std::string GetVariableName(std::string_view Name) const { return std::string(Name); }
    // Whether the bars are calculated; the kind classes keep a flag of their own.
    virtual bool IsCalculated() const { return false; }
    virtual void SetCalculated(bool) {}
    // Takes every bar out of the steel summary line it was added to.
    void RemoveAllFromSummary();
    // Leaves the summaries, deletes every bar the user did not type in and
    // counts as not calculated.
    virtual int ClearCalculated();
    // The bars of the kind for a component; nothing in the base.
    virtual void GenerateSteel(TObject*) {}
    // A bar kind word and the notation its bars are made from.
    struct TKindNotation {
        std::string Kind;
        std::string Notation;
    };
    // Every kind word that has a bar class in the bar factory of the
    // component's category and sub-class, offered with its notation to the
    // analysers of both, in order.
    void OfferKindNotations(TCaComponent& Component, std::span<const TKindNotation> Kinds);
    // For a top component: every kind word offered with an empty notation.
    void GenerateForKinds(TObject* Component, std::span<const std::string_view> Kinds);
    // Hands a girder label to the kind's label list; nothing in the base.
    virtual void ApplyGirderLable(TObject*) {}
    // Assign from Other, then a copy of each of Other's user bars.
    void AssignCompSteelData(TCaBaseCompSteelData& Other);
    // The base item copy.
    void Assign(TObject* Source) override;

    // ICaCalculate: the data's own flag.
    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    int Calculate() override { return 0; }

    // Formulas: the data answers no name of its own; scopes go to the owner.
    bool GetVarValue(std::string_view, double&, std::string&) override { return false; }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    ICaScript* GetNamespaceObject(std::string_view Name) override;
    void TranslateVar(std::string_view Name, std::uint8_t, std::string& Text, std::string&, bool, std::string_view,
                      bool) override
    {
        Text = std::string(Name);
    }

    void SetOwner(TObject* Owner) override;
    TObject* FindChildByID(std::string_view ID) override;
    // Then the data itself, then the rest of a path that starts with its ID.
    TObject* FindByIDPath(std::string_view Path) override;

    // ---- Element "SD" ----
    std::string GetElementName() override { return ElementNameOr("SD"); }
    std::string GetXmlAttributes() override;
    int SaveToStream(kvld::TStream* Stream) override;
    // ID, NM, CD, Category and SubClass are required; CA is not read.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // "SList" goes to the bar list.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // A change leaves the data to be calculated; upward ones travel on.
    bool DispatchMessage(TMessage& Message) override;
    // Writes the start tag with its attributes, the bar list and the end tag;
    // the kind classes write their own children after the list.
    void WriteChildren(kvld::TStream* Stream);

private:
    TCaCompSingleSteelList FCompSteelList;
    kvld::PageString FCategory;
    kvld::PageString FSubClass;
    bool FCalculated = false;
};

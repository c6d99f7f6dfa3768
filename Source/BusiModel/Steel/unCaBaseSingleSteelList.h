#pragma once
// The owning list of the steel items of one component (element "SList"): it
// keeps the bars in order, takes them out of their steel summary when they are
// deleted, builds their section shapes, answers "角筋直径" to the formulas and
// offers the aggregate queries of the steel calculation.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaExprTransHandlerIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaBaseSingleSteelList : public TCaBaseItemNotify,
                               public ICaCalculate,
                               public ICaScript,
                               public ICaExprTransHandler,
                               public kvld::TEntryList<TCaBaseCompSteel> {
    KVLD_CLASS(TCaBaseSingleSteelList, TCaBaseItemNotify)

public:
    TCaBaseSingleSteelList() = default;
    // Frees the bars as they are: whoever frees a list within a project that
    // stays calls Clear first (a project freeing itself frees its summaries).
    ~TCaBaseSingleSteelList() override { ClearEntries(); }

    TObject* GetSelfObject() override { return this; }
    TCaBaseCompSteel* Items(int Index) const { return EntryAt(Index); }

    // ---- List operations ----
    // Add appends a bar without the insert hooks (-1 for anything else); Insert
    // calls them, and an index outside the list appends.
    void Insert(int Index, TObject* Item) override;
    // The bar leaves its steel summary first; an index outside does nothing.
    void Delete(int Index) override;
    // Delete for that bar; Extract keeps it alive. Both raise for a non-bar.
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    // Frees every bar, each taken out of its steel summary line first, so that
    // no line goes on counting a bar that is gone.
    void Clear() override;
    // The first bar of exactly that code; nullptr when none.
    TCaBaseCompSteel* FindByCode(std::string_view Code) const;
    // Deletes the bar of that code; raises when there is none.
    void DeleteByCode(std::string_view Code);
    // Deletes the calculated bars, last to first (every bar in the base).
    virtual void ClearGenerated();
    // Some bar is of that class or a descendant.
    bool HasSteelOfClass(const kvld::TClassInfo& Class) const;
    // Code when no bar has it, else a bracketed form that none has: "ZJ"
    // becomes "ZJ[1]", "KL12" becomes "KL[12]".
    std::string MakeUniqueCode(std::string_view Code) const;
    // Puts the bars in the order the steel lists show them; nothing in the base.
    virtual void SortSteels() {}
    // Calculated bars before user bars, beam bars by their start span; nothing
    // in the base.
    virtual void SortBySpan() {}
    // Calculated bars before user bars, slab bars of one class across their
    // run, distribution bars after the others; nothing in the base.
    virtual void SortBoardSteels() {}

    // ---- Aggregate queries ----
    // The longitudinal bar of the largest diameter (the first of a tie); bars
    // whose diameter is no number are skipped; nullptr when none.
    TCaBaseCompSteel* GetMaxDiameterLongSteel() const;
    // The bar counts of the "侧面纵筋" bars (a count that is no integer adds 0).
    int GetSideBarCount() const;
    // The largest lle of the longitudinal bars (of those tied, "绑扎" in any
    // ASCII case, for the second); 0 when none.
    double GetMaxLapLength() const;
    double GetMaxTiedLapLength() const;
    // The largest main bar diameter of the span (a span number text): top,
    // bottom-through and support bars of beams whose span range holds it, top,
    // bottom and support bars of foundation beams the same, upper and lower
    // bars of pile caps and top and bottom bars of ring beams whatever the
    // span. A span, start or end that is no integer, or a span above 255,
    // counts nothing; 0 when nothing counts.
    double GetMaxMainBarDiameterInSpan(std::string_view Span) const;
    // The bars of exactly that steel type that the notations made.
    int CountNotatedSteel(std::string_view SteelType) const;

    // ---- Calculation ----
    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    // Builds the section shapes of every bar.
    int Calculate() override;

    // ---- Formulas ----
    // "角筋直径": the diameter of the first corner bar (unit "mm").
    virtual bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit);
    virtual std::string GetVariableText(std::string_view Name, std::uint8_t Kind);
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        return GetVariableValue(Name, Value, Unit);
    }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    // Passed on to the owner's scope.
    ICaScript* GetNamespaceObject(std::string_view Name) override;
    void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                      bool WithValue, std::string_view Unit, bool Expand) override;

    // ---- Element "SList" ----
    std::string GetElementName() override { return ElementNameOr("SList"); }
    std::string GetXmlAttributes() override;
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // "CompSteel": a plain bar reads the element.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // A change leaves the list to be calculated; upward ones travel on.
    bool DispatchMessage(TMessage& Message) override;
    // The bar of an object the list was given; raises for a non-bar.
    static TCaBaseCompSteel* CheckedBar(TObject* Item);

    bool FCalculated = false;
    bool FBusy = false;
};

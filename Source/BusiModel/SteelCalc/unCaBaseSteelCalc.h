#pragma once
// The base of every steel calculator: it is handed the bar list of one
// component, calculates the bars one by one (CalcSteel, per kind) and enters
// them into the project's steel summary, dropping those whose length came out
// negative. It evaluates formulas with the current bar as scope, counts
// mechanical joints and laps, reads the steel calculation settings, wraps
// count expressions in their rounding, translates formulas for display and
// hands node references to the node formula interpreters. A calculator lives
// for one run of a steel operation.
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldVariant.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

class ICaProject;
class TCaBaseCompSteel;
class TCaCompSingleSteelList;
class TCaExpr;
class TCaExprTransMaker;

class TCaBaseSteelCalc : public TObject {
    KVLD_CLASS(TCaBaseSteelCalc, TObject)

public:
    using TArguments = std::span<const kvld::TVariant>;

    TCaBaseSteelCalc();
    ~TCaBaseSteelCalc() override;
    TCaBaseSteelCalc(const TCaBaseSteelCalc&) = delete;
    TCaBaseSteelCalc& operator=(const TCaBaseSteelCalc&) = delete;

    // The bar list to calculate; not owned.
    void SetCompSteelList(TCaCompSingleSteelList* List) { FSteelList = List; }
    TCaCompSingleSteelList* GetCompSteelList() const { return FSteelList; }
    // The bar being calculated (or summarised); not owned.
    TCaBaseCompSteel* GetCurSteel() const { return FCurSteel; }

    // Nothing without a list; else BeforeCalc, CalcSteel of every bar, first
    // to last, and FinishCalc.
    virtual void Execute();
    // Calculates the current bar; nothing in the base.
    virtual void CalcSteel() {}
    // Enters the current bar into the project's steel summary; nothing
    // without a project.
    virtual void AddToSummary();
    // Last bar to first: a bar of length 0 or more is summarised, a negative
    // one removed from the list (which frees it).
    virtual void FinishCalc();
    // Runs before the first bar; nothing in the base.
    virtual void BeforeCalc() {}
    // The trimmed Text, or, when it names a node ("…单筋节点!rest"), the
    // formula that the node's interpreter gives the current bar for the rest
    // and Args (beams pass the part word and an empty text); empty when no
    // interpreter is registered for the node.
    virtual void InterpretNode(std::string_view Text, TArguments Args, std::string& Formula);

    // The formula's value with the current bar as scope, in Unit: 0 success,
    // 1 an error of the calculation, 2 a value that is no finite number;
    // Result is "出错" on 1 and 2.
    int Evaluate(std::string_view Formula, std::string_view Unit, kvld::TVariant& Result);
    // The mechanical joints (or, for a lap-tied bar, the laps) of the current
    // bar by the stock length of its grade and diameter; 0 without a bar or a
    // numeric stock length.
    int GetJoinCount();
    // On a non-seismic component every "laE" of the bar's formula becomes
    // "la" and then every "labE" "lab" (with case); a bar without a component
    // is left alone.
    void UseNonSeismicAnchor(TCaBaseCompSteel* Bar);
    // The same replacement on a text, the bar deciding seismic or not.
    std::string UseNonSeismicAnchorText(TCaBaseCompSteel* Bar, std::string_view Text);
    // The project's steel calculation setting of the code (and calculation
    // type, such as "KJL"); empty when none.
    std::string GetCalcSetting(std::string_view Code);
    std::string GetCalcSettingByType(std::string_view Code, std::string_view CalcType);
    // The count expression wrapped by a counting method ("向上取整+1" gives
    // "_Ceil(" Expr ")+1"); empty for another method.
    static std::string WrapRounding(std::string_view Mode, std::string_view Expr);
    // The display form of a formula for the current bar: "[单位换算系数]" as
    // the unit factor, "*" as "×", "/" as "÷", references as their values,
    // each followed by "<" note ">" when WithNotes. Without a current bar the
    // formula as it is (but for the unit factor).
    std::string TranslateFormula(std::string_view Formula, std::string_view Unit, bool WithNotes);
    // The project at the current bar's root, looked up once and kept; nullptr
    // when there is none.
    ICaProject* GetProjectIntf();
    // The factor from the current bar's length unit to the project's unit; 1
    // without a project.
    double GetUnitFactor();

protected:
    void SetCurSteel(TCaBaseCompSteel* Steel) { FCurSteel = Steel; }
    // Makes a bar the current one for the scope's life.
    class TCurSteelScope {
    public:
        TCurSteelScope(TCaBaseSteelCalc& Calc, TCaBaseCompSteel* Steel) : FCalc(Calc), FPrevious(Calc.FCurSteel)
        {
            FCalc.FCurSteel = Steel;
        }
        ~TCurSteelScope() { FCalc.FCurSteel = FPrevious; }
        TCurSteelScope(const TCurSteelScope&) = delete;
        TCurSteelScope& operator=(const TCurSteelScope&) = delete;

    private:
        TCaBaseSteelCalc& FCalc;
        TCaBaseCompSteel* FPrevious;
    };
    // GetJoinCount of a bar; 0 without one.
    int JoinCountOf(TCaBaseCompSteel* Bar);
    // The bar's component answers non-seismic; false without a bar or one.
    static bool OnNonSeismicComponent(TCaBaseCompSteel* Bar);

private:
    TCaCompSingleSteelList* FSteelList = nullptr;
    TCaBaseCompSteel* FCurSteel = nullptr;
    std::unique_ptr<TCaExpr> FExpr;
    std::unique_ptr<TCaExprTransMaker> FTransMaker;
    ICaProject* FProject = nullptr;
    bool FProjectLooked = false;
};

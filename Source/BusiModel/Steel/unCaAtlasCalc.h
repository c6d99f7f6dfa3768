#pragma once
// Bars of hand-entered components described by an atlas: each input steel
// item of the atlas becomes one bar with its length formula, hook, count,
// length, weight and joints, and the bars enter the open project's steel
// summary. The steel analyses that atlases name derive from
// TCaAtlasSteelAnalysis. A calculator serves one run.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <string>
#include <string_view>

class ICaProject;
class TCaBaseCompSteel;
class TCaBaseSingleSteelList;
class TCaInputCompSteelInfo;
class TCaManualInputComp;
class TCaManualInputCompList;

class TCaAtlasSteelAnalysis : public TCaBaseSteelAnalysis {
public:
    using TCaBaseSteelAnalysis::TCaBaseSteelAnalysis;
    // Fills the item's grade, diameter and count or spacing from its notation
    // and sets its component sub-class; false when the notation is not
    // recognised.
    virtual bool AnalyseInputSteel(TCaInputCompSteelInfo& Item) = 0;
};

class TCaAtlasCalc {
public:
    // ---- Runs over the open project (nothing without one) ----
    // Every hand-entered component: its atlas's input parameters, then its own
    // parameters evaluated again; then the list updates its quantities.
    void RecalcAtlasParams();
    // Every hand-entered component whose atlas changed gets its bars and
    // loses the flag.
    void CalcPendingAtlasSteel();
    // The same over the given list.
    void CalcPendingAtlasSteel(TCaManualInputCompList& List);
    // The component's bars made afresh from its atlas rows through the
    // analysis its atlas names (none found: no bars), then SummarizeAtlasSteel.
    // Nothing for a component without a steel list.
    void CalcAtlasSteel(TCaManualInputComp& Component);
    // Every bar of every hand-entered component enters the project's steel
    // summary; a bar of negative length leaves its component instead.
    void SummarizeAtlasSteel();

    // A new bar from the item, appended to List and owned by it.
    TCaBaseCompSteel& BuildBar(TCaInputCompSteelInfo& Item, TCaBaseSingleSteelList& List);

    // The hook a grade "A" bar adds to its formula: "+6.25*[单筋!直径]" for a
    // stair bar over the slab less its covers, else "+12.5*[单筋!直径]".
    static std::string AddPlainBarHook(std::string_view Formula, std::string_view Level, std::string_view SubClass);
    // A stair bar's lap: d times the whole number of d in 1.4 times the anchorage.
    static double StairLapLength(double Diameter, double Anchor);
    // The joints of a bar of Length in stock lengths Stock; a lapped bar
    // (Lap > 0 or Lapped) loses Lap per joint.
    static int JointCount(double Length, double Stock, bool Lapped, double Lap);

    // The lap and joint count of an atlas bar built from Item.
    double GetLapLength(TCaBaseCompSteel& Bar, TCaInputCompSteelInfo& Item);
    int GetJointCount(TCaBaseCompSteel& Bar, TCaInputCompSteelInfo& Item);

private:
    // The open project's list of hand-entered components; nullptr without one.
    TCaManualInputCompList* ManualInputList();

    // The project taken when the run needs it; not owned.
    ICaProject* FProject = nullptr;
    // The bar being entered into the summary; not owned.
    TCaBaseCompSteel* FCurSteel = nullptr;
};

namespace kvld {

// Hands the atlas steel calculation to the hand-entered components, which lie
// below the steel; start-up and tests call it.
void InstallAtlasSteelCalculator();

} // namespace kvld

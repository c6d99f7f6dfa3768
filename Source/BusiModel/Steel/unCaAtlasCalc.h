#pragma once
// Bars of hand-entered components described by an atlas: each input steel
// item of the atlas becomes one bar with its length formula, hook, count,
// length, weight and joints. The steel analyses that atlases name derive from
// TCaAtlasSteelAnalysis.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <string>
#include <string_view>

class TCaBaseCompSteel;
class TCaBaseSingleSteelList;
class TCaInputCompSteelInfo;

class TCaAtlasSteelAnalysis : public TCaBaseSteelAnalysis {
public:
    using TCaBaseSteelAnalysis::TCaBaseSteelAnalysis;
    // Fills the item's grade, diameter and count or spacing from its notation
    // and sets its component sub-class.
    virtual void AnalyseInputSteel(TCaInputCompSteelInfo& Item) = 0;
};

class TCaAtlasCalc {
public:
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
};

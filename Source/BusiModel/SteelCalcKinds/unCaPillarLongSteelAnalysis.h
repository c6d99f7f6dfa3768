#pragma once
// The long-bar analysers of a pillar: corner bars ("角筋"), the middle bars
// of one B side and of one H side, and all long bars at once. Every bar of the
// section gives a main bar of the floor and the dowel that continues it into
// the support below, each with its number, place in the section, joint batch
// and side, outer or inner, by the pillar type.
#include "BusiModel/SteelCalcKinds/unCaPillarSteelAnalysis.h"

class TCaPillarCompLongSteel;

class TCaPillarCornerSteelAnalysis : public TCaPillarSteelAnalysis1 {
public:
    explicit TCaPillarCornerSteelAnalysis(std::string_view Category = "柱", std::string_view SubClass = "砼柱");
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Text) override;
};

// The middle bars of the B sides, or (Horizontal clear) of the H sides: a
// group of n is n bars on each of the two opposite sides.
class TCaPillarSideSteelAnalysis : public TCaPillarSteelAnalysis1 {
public:
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Text) override;

protected:
    TCaPillarSideSteelAnalysis(std::string_view Category, std::string_view SubClass, std::string_view SteelKind,
                               bool BSide);

private:
    bool FBSide;
};

class TCaPillarBLongSteelAnalysis : public TCaPillarSideSteelAnalysis {
public:
    explicit TCaPillarBLongSteelAnalysis(std::string_view Category = "柱", std::string_view SubClass = "砼柱");
};

class TCaPillarHLongSteelAnalysis : public TCaPillarSideSteelAnalysis {
public:
    explicit TCaPillarHLongSteelAnalysis(std::string_view Category = "柱", std::string_view SubClass = "砼柱");
};

class TCaPillarAllLongSteelAnalysis : public TCaPillarSteelAnalysis1 {
public:
    explicit TCaPillarAllLongSteelAnalysis(std::string_view Category = "柱", std::string_view SubClass = "砼柱");
    // A rectangular section: the first four bars are corner bars, the others
    // shared out between the B and H sides by the outline's proportions. A
    // drawn section: every bar placed in it, as main bars and then as dowels.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Text) override;
};

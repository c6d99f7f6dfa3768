#pragma once
// The long-bar notations of construct pillars ("构造柱") in infill walls:
// corner bars, the middle bars of one B or one H side, and all long bars at
// once. Every main bar runs the pillar's height less its exposed lengths (and
// the foundation on the lowest storey), and each group brings the reserved,
// embedded or planted bars of the infill-wall practice.
#include "BusiModel/SteelCalcKinds/unCaPillarSteelAnalysis.h"

#include <functional>
#include <string>
#include <string_view>

class TCaComponent;
class TCaCompSteelInfo;
class TCaPillarCompLongSteel;

namespace kvld {

// The infill-wall practice of the project's settings.
struct TInfillPractice {
    std::string Practice;   // "填充墙构造柱做法"
    std::string AnchorNode; // the node "填充墙构造柱预留钢筋锚固节点", as "节点1"
    bool EmbeddedAtTop = false;
};
TInfillPractice ReadInfillPractice();

// The long-bar analysers' shared part: the pillar they work on and the
// practice read at the start of each call.
class TConstructPillarLongAnalysis : public TCaPillarSteelAnalysis1 {
public:
    // The definition's item of the code takes count, grade (the first "A",
    // else "B", else "C") and diameter of a matching notation, the picture
    // "0001" when it has none, the pillar-height formula and the cover.
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;

protected:
    TConstructPillarLongAnalysis(std::string_view SteelKind, std::string_view BarClassName);

    // Keeps the component and reads the practice; false for another bar class.
    bool Begin(TObject* Component, const kvld::TClassInfo& BarClass);
    // Every long bar of the class not yet filled gets grade, diameter, joint
    // kind and main-bar formula; true when one did.
    bool FillNewBars(TCaBaseSingleSteelList& List, const kvld::TClassInfo* BarClass, std::string_view Grade,
                     std::string_view Diameter);
    // The practice bars of Count bars of the grade and diameter.
    void AddPracticeBars(TCaBaseSingleSteelList& List, std::string_view Count, std::string_view Grade,
                         std::string_view Diameter);
    // For each group of n, PerBar x n bars of the class with the code (its
    // kind word when empty), placed by Place (bar, group, j, n), then filled,
    // and the group's practice bars; true when a bar was filled.
    using TPlace = std::function<void(TCaPillarCompLongSteel&, const TCaCompSteelInfo&, int, int)>;
    bool AddGroups(TObject* Component, const kvld::TClassInfo& BarClass, TObject* Steels, std::string_view Text,
                   int PerBar, std::string_view Code, const TPlace& Place);

    TCaComponent* FComponent = nullptr;
    TInfillPractice FPractice;

private:
    std::string FBarClassName;
};

} // namespace kvld

class TCaConstructPillarCornerSteelAnalysis : public kvld::TConstructPillarLongAnalysis {
public:
    TCaConstructPillarCornerSteelAnalysis();
    // Each group of n: n corner bars at the section's corners.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Text) override;
};

// Each group of n: n bars on each of the two B (or H) sides.
class TCaConstructPillarSideSteelAnalysis : public kvld::TConstructPillarLongAnalysis {
public:
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Text) override;

protected:
    TCaConstructPillarSideSteelAnalysis(std::string_view SteelKind, std::string_view BarClassName, bool BSide);

private:
    bool FBSide;
};

class TCaConstructPillarHLongSteelAnalysis : public TCaConstructPillarSideSteelAnalysis {
public:
    TCaConstructPillarHLongSteelAnalysis();
};

class TCaConstructPillarBLongSteelAnalysis : public TCaConstructPillarSideSteelAnalysis {
public:
    TCaConstructPillarBLongSteelAnalysis();
};

class TCaConstructPillarAllLongSteelAnalysis : public kvld::TConstructPillarLongAnalysis {
public:
    TCaConstructPillarAllLongSteelAnalysis();
    // A rectangular built-in section: the first four bars are corner bars,
    // the others shared out between the B and H sides by the outline; false
    // when the outline gives no spacing. A drawn section: its placed bars.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                          TObject* Steels, std::string_view Text) override;

private:
    // Every bar placed in the drawn section becomes an inner main bar with the
    // shape's number, grade and diameter, and brings its practice bars.
    void AddBarsFromSection(TCaBaseSingleSteelList& List);
};

// The four analysers in the steel analysis factory, the construct-pillar
// steel data under "构造柱"; and out again.
void RegisterConstructPillarSteelAnalysisClasses();
void UnregisterConstructPillarSteelAnalysisClasses();

#pragma once
// The longitudinal bars of ring beams ("圈梁"), lintels ("过梁") and copings
// ("压顶"), read from the component's steel parameters "上部通长筋",
// "下部通长筋" and "侧面纵筋": groups of bars such as 4C20 or 2C20+2C18, each
// group turned into bars whose ends the calculators find later, and the
// definition items of such notations.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TCaBaseRingBeamCompSteel;
class TCaCompSingleSteelList;
class TCaCompSteelInfo;
class TCaComponent;

namespace kvld {

// The group check of the ring-beam long bars: the trimmed notation parsed as
// groups joined by "+", every group with 1 to 30000 bars of an ordinary-steel
// diameter; else Message (none for a parse failure of another kind).
bool ValidateRingBeamGroups(std::string_view Text, std::string& Message);

// A new bar of the class made for Kind (code, count, grade and diameter of
// the group, the joint kind of its own sub-class) in Steels, which owns it.
struct TRingBeamBar {
    std::string_view Kind;
    std::string_view Code;
    std::int16_t Position = 0;
    std::string Count;
};
void AddRingBeamBar(std::unique_ptr<TCaBaseRingBeamCompSteel> Bar, const TRingBeamBar& Fields,
                    const TCaCompSteelInfo& Group, TCaCompSingleSteelList& Steels);

} // namespace kvld

// One group (4A22): the check and the definition item with the anchorage of
// ring-beam side bars.
class TCaQuanGirderSteelAnalysis3 : public TCaBaseSteelAnalysis {
public:
    TCaQuanGirderSteelAnalysis3() : TCaQuanGirderSteelAnalysis3("通长筋") {}

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;

protected:
    explicit TCaQuanGirderSteelAnalysis3(std::string_view SteelKind);
};

// L-shaped diagonal bars at ring-beam corners.
class TCaRingBeamLInclinedSteel : public TCaQuanGirderSteelAnalysis3 {
public:
    TCaRingBeamLInclinedSteel() : TCaQuanGirderSteelAnalysis3("L形斜加筋") {}

    std::string GetErrorMessage() const override;
};

// Top and bottom through bars (2C20+2C18, 4C20/2C22).
class TCaQuanGirderSteelAnalysis4 : public TCaBaseSteelAnalysis {
public:
    TCaQuanGirderSteelAnalysis4() : TCaQuanGirderSteelAnalysis4("梁", "圈梁") {}

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    // The first group under Code, a second one under Code made unique.
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;
    // The bars of "上部通长筋" for "面筋" and of "下部通长筋" for "底筋".
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;
    // The bars of one group; Later for every group after the first.
    virtual void CreateGroupBars(TCaComponent& Component, const TCaCompSteelInfo& Group, bool Later,
                                 TCaCompSingleSteelList& Steels, std::string_view Kind);

protected:
    TCaQuanGirderSteelAnalysis4(std::string_view Category, std::string_view SubClass);
};

// Coping bars: one item per group.
class TCaWallCapFullSteelAnalysis : public TCaQuanGirderSteelAnalysis4 {
public:
    TCaWallCapFullSteelAnalysis() : TCaQuanGirderSteelAnalysis4("零星构件", "压顶") {}

    void CreateGroupBars(TCaComponent& Component, const TCaCompSteelInfo& Group, bool Later,
                         TCaCompSingleSteelList& Steels, std::string_view Kind) override;
};

// Lintel bars: one middle item per group.
class TCaGirderSteelAnalysis4_Guo : public TCaQuanGirderSteelAnalysis4 {
public:
    TCaGirderSteelAnalysis4_Guo() : TCaQuanGirderSteelAnalysis4("梁", "过梁") {}

    void CreateGroupBars(TCaComponent& Component, const TCaCompSteelInfo& Group, bool Later,
                         TCaCompSingleSteelList& Steels, std::string_view Kind) override;
};

// Side bars ("侧面纵筋", 4A12): one item per group.
class TCaQuanGirderSideSteelAnalysis : public TCaBaseSteelAnalysis {
public:
    TCaQuanGirderSideSteelAnalysis() : TCaQuanGirderSideSteelAnalysis("圈梁") {}

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;
    virtual void CreateGroupBars(TCaComponent& Component, const TCaCompSteelInfo& Group,
                                 TCaCompSingleSteelList& Steels, std::string_view Kind);

protected:
    explicit TCaQuanGirderSideSteelAnalysis(std::string_view SubClass);
};

// Lintel side bars.
class TCaGuoGirderSideSteelAnalysis : public TCaQuanGirderSideSteelAnalysis {
public:
    TCaGuoGirderSideSteelAnalysis() : TCaQuanGirderSideSteelAnalysis("过梁") {}

    void CreateGroupBars(TCaComponent& Component, const TCaCompSteelInfo& Group, TCaCompSingleSteelList& Steels,
                         std::string_view Kind) override;
};

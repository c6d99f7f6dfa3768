#pragma once
// The tie, hoop and radial hoop notations of ring beams ("圈梁"), lintels
// ("过梁") and copings ("压顶"), read from the component's steel parameters
// "拉筋", "箍筋" and "L形放射箍筋": their checks, the hoops they lay out by the
// limb count and hoop shape of the component, and the definition's tie item.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseCompSteel;
class TCaComponent;

// Ties (A6, A6@200): the check and the definition's tie item.
class TCaQuanGirderSteelAnalysis1 : public TCaBaseSteelAnalysis {
public:
    TCaQuanGirderSteelAnalysis1() : TCaQuanGirderSteelAnalysis1("圈梁") {}

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    // The item "拉筋" of a definition with side bars and hoops, whatever Code.
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;

protected:
    explicit TCaQuanGirderSteelAnalysis1(std::string_view SubClass);
};

// Lintel ties.
class TCaGirderStretchSteelAnalysis_Guo : public TCaQuanGirderSteelAnalysis1 {
public:
    TCaGirderStretchSteelAnalysis_Guo() : TCaQuanGirderSteelAnalysis1("过梁") {}
};

// Hoops (A10@200(2)): the check and the hoops of the component's "箍筋".
class TCaQuanGirderSteelAnalysis2 : public TCaBaseSteelAnalysis {
public:
    TCaQuanGirderSteelAnalysis2() : TCaQuanGirderSteelAnalysis2("梁", "圈梁") {}

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    // Hoops of BarClass for the kind "箍筋"; false even when they were made,
    // so that the other analysers of the component are asked too.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

    // The component's steel parameter "B" as a whole number; 1 without one.
    static std::int32_t GetHoopShapeNo(TCaComponent& Component);

protected:
    TCaQuanGirderSteelAnalysis2(std::string_view Category, std::string_view SubClass);
    void BuildRingBeamHoops(std::string_view Text, const kvld::TClassInfo& BarClass, TObject* List);

    // The working state of the current call.
    TCaComponent* FComponent = nullptr;
    std::string FLimbs;
    // The hoops built in the current call; the steel list owns them.
    std::vector<TCaBaseCompSteel*> FHoops;
};

// Lintel hoops.
class TCaGirderHoopSteelAnalysis_Guo : public TCaQuanGirderSteelAnalysis2 {
public:
    TCaGirderHoopSteelAnalysis_Guo() : TCaQuanGirderSteelAnalysis2("梁", "过梁") {}
};

// Coping hoops.
class TCaWallCapHoopSteelAnalysis : public TCaQuanGirderSteelAnalysis2 {
public:
    TCaWallCapHoopSteelAnalysis() : TCaQuanGirderSteelAnalysis2("零星构件", "压顶") {}
};

// L-shaped radial hoops at the corners of ring beams (4A10).
class TCaQuanGirderLHoopSteelAnalysis : public TCaBaseSteelAnalysis {
public:
    TCaQuanGirderLHoopSteelAnalysis();

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    // Radial hoops of BarClass for the kind "L形放射箍筋"; false even when
    // they were made.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

private:
    void BuildRadialHoops(std::string_view Text, const kvld::TClassInfo& BarClass, TObject* List);

    TCaComponent* FComponent = nullptr;
    std::string FLimbs;
    std::vector<TCaBaseCompSteel*> FHoops;
};

namespace kvld {

// Grade letters and diameter of a notation that starts with its grade: one
// letter when the rest from the second character reads as a number, else the
// first two; Numeric tells whether either reading gave a number.
struct TLeadingGrade {
    std::string Grade;
    std::string Diameter;
    bool Numeric = false;
};
TLeadingGrade ReadLeadingGrade(std::string_view Text);

// The ring-beam diameter check: the grade-led text gives an ordinary-steel
// diameter of the unit-weight table; else Message.
bool CheckRingBeamDiameter(std::string_view Text, std::string& Message);

} // namespace kvld

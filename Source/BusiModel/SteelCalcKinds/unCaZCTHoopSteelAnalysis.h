#pragma once
// Hoops ("箍筋") and ties ("拉筋") of beam-style pile caps ("梁式配筋"):
// hoops by spacing with their limbs (A10@100(4)) or by count (4A10(2)), laid
// out by the hoop mediator; ties as single-leg hoops (4A6, 4A6@300). Neither
// acts for a cap of another reinforcement form.
#include "BusiModel/SteelCalc/unCaGirderHoopSteelAnalysis.h"
#include "BusiModel/SteelCalc/unCaGirderStretchSteelAnalysis.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseCompSteel;

class TCaZCTHoopSteelAnalysis : public TCaGirderSteelAnalysis4 {
public:
    TCaZCTHoopSteelAnalysis();

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    // True whenever component, kind, class and form fit, even when the
    // notation makes no hoops.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

private:
    // The hoops of the current notation; the steel list owns them.
    std::vector<TCaBaseCompSteel*> FHoops;
    TObject* FComponent = nullptr;
};

class TCaZCTStretchSteelAnalysis : public TCaGirderSteelAnalysis3 {
public:
    TCaZCTStretchSteelAnalysis();

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    // One tie per part of the notation; always false.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

protected:
    // Cap ties come from the notation, not from spans.
    bool MakeSpanTie(const TSpanTie&, TCaCompSingleSteelList&) override { return false; }

private:
    // The tie of the current part; the steel list owns it.
    std::vector<TCaBaseCompSteel*> FHoops;
};

// Whether the component is a drawn component whose section's "配筋形式" is
// "梁式配筋".
namespace kvld {
bool IsBeamStyleCap(TObject* Component);
} // namespace kvld

// The hoop and tie analysers of pile caps; idempotent.
void RegisterZCTHoopSteelAnalysisClasses();

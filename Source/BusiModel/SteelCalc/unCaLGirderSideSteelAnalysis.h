#pragma once
// The side bars ("侧面纵筋") of coupling beams and hidden beams: a count of
// bars (4B12) or a spacing (B12@300) over the beam's height between the
// covers, less the distance the settings keep from the long bars. The first
// half of the bars lie on face 2, the rest on face 1.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaBaseComponent;

class TCaLGirderSideSteelAnalysis : public TCaBaseSteelAnalysis {
public:
    TCaLGirderSideSteelAnalysis() : TCaLGirderSideSteelAnalysis("梁", "连梁") {}

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    // Makes the bars into List; the answer is false even so (the steel data
    // does not ask it).
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

    // The distance of the side bars from the long bars at this spacing, in mm.
    virtual double GetSideBarOffset(TCaBaseComponent* Component, double Spacing) const;
    virtual std::int64_t RoundSideBarCount(double X) const;

protected:
    TCaLGirderSideSteelAnalysis(std::string_view Category, std::string_view SubClass);
};

class TCaAGirderSideSteelAnalysis : public TCaLGirderSideSteelAnalysis {
public:
    TCaAGirderSideSteelAnalysis() : TCaLGirderSideSteelAnalysis("墙", "暗梁") {}

    double GetSideBarOffset(TCaBaseComponent* Component, double Spacing) const override;
    std::int64_t RoundSideBarCount(double X) const override;
};

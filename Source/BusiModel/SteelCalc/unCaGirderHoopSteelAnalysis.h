#pragma once
// Hoops ("箍筋") of a beam: grade, diameter, the spacings of the dense and the
// normal zone and the legs (A10@100/200(2), A10@200(2)). TCaGirderSteelAnalysis4
// checks the notation and is the base of every hoop analyser;
// TCaGirderHoopSteelAnalysis builds the hoops of a drawn beam span by span,
// their layout taken from the legs and the hoop shape of the span's label.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseCompSteel;
class TCaCompSingleSteelList;
class TCaGirderLable;

class TCaGirderSteelAnalysis4 : public TCaBaseSteelAnalysis {
public:
    explicit TCaGirderSteelAnalysis4(std::string_view SubClass = "框架梁");

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    // The example the messages show.
    virtual std::string GetExampleText() const;

protected:
    // Hoop analysers of other kinds with a notation of their own.
    TCaGirderSteelAnalysis4(std::string_view Category, std::string_view SubClass, std::string_view Pattern);
};

class TCaGirderHoopSteelAnalysis : public TCaGirderSteelAnalysis4 {
public:
    using TCaGirderSteelAnalysis4::TCaGirderSteelAnalysis4;

    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

private:
    bool CreateSpanHoops(TCaGirderLable& Collective, TCaGirderLable& Span, const kvld::TClassInfo& BarClass,
                         TCaCompSingleSteelList& Steels);

    // The hoops made for the current span; the steel list owns them.
    std::vector<TCaBaseCompSteel*> FHoops;
};

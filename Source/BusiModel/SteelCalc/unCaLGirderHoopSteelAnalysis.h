#pragma once
// The hoops ("箍筋") and ties ("拉筋") of coupling beams and hidden beams. A
// hoop notation has one spacing and the legs (A10@100(2)); the hoop layout is
// that of the beam's steel parameters "肢数" and "B". A tie notation may lead
// with its rows (4A6@300); a tie without spacings takes twice the beam's hoop
// spacing.
#include "BusiModel/SteelCalc/unCaGirderHoopSteelAnalysis.h"
#include "BusiModel/SteelCalc/unCaGirderStretchSteelAnalysis.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseCompSteel;

class TCaLGirderHoopSteelAnalysis : public TCaGirderSteelAnalysis4 {
public:
    TCaLGirderHoopSteelAnalysis() : TCaLGirderHoopSteelAnalysis("梁", "连梁") {}

    std::string GetExampleText() const override { return "A10@100(2)"; }
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

protected:
    TCaLGirderHoopSteelAnalysis(std::string_view Category, std::string_view SubClass);

private:
    // The hoops made in the current call; the steel list owns them.
    std::vector<TCaBaseCompSteel*> FHoops;
};

class TCaAGirderHoopSteelAnalysis : public TCaLGirderHoopSteelAnalysis {
public:
    TCaAGirderHoopSteelAnalysis() : TCaLGirderHoopSteelAnalysis("墙", "暗梁") {}
};

class TCaLGirderStretchSteelAnalysis : public TCaGirderSteelAnalysis3 {
public:
    TCaLGirderStretchSteelAnalysis() : TCaLGirderStretchSteelAnalysis("梁", "连梁") {}

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

protected:
    TCaLGirderStretchSteelAnalysis(std::string_view Category, std::string_view SubClass);
    // Never used: these ties are not made span by span.
    bool MakeSpanTie(const TSpanTie&, TCaCompSingleSteelList&) override { return false; }

private:
    // The ties made in the current call; the steel list owns them.
    std::vector<TCaGirderCompStretchSteel*> FTies;
};

class TCaAGirderStretchSteelAnalysis : public TCaLGirderStretchSteelAnalysis {
public:
    TCaAGirderStretchSteelAnalysis() : TCaLGirderStretchSteelAnalysis("墙", "暗梁") {}
};

#pragma once
// Ties ("拉筋") of a beam: grade and diameter, optionally the spacings of the
// dense and the normal zone (A6, A6@300, A8@200/400). TCaGirderSteelAnalysis3
// checks the notation and fills the tie item of a definition; it is the base
// of every tie analyser. TCaGirderStretchSteelAnalysis builds one tie bar for
// every span of a drawn beam that has side bars.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <string>
#include <string_view>
#include <vector>

class TCaGirderCompStretchSteel;
class TCaGirderLable;
class TCaCompSingleSteelList;

class TCaGirderSteelAnalysis3 : public TCaBaseSteelAnalysis {
public:
    explicit TCaGirderSteelAnalysis3(std::string_view SubClass = "框架梁");

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;

protected:
    // The ties made for the current span; the steel list owns them.
    std::vector<TCaGirderCompStretchSteel*> FTies;
};

class TCaGirderStretchSteelAnalysis : public TCaGirderSteelAnalysis3 {
public:
    using TCaGirderSteelAnalysis3::TCaGirderSteelAnalysis3;

    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

    // BF, CF or EF when the text starts so, else its first letter of A to E.
    static std::string GetGradeLetters(std::string_view Text);
    static bool IsGradeAndDiameterOnly(std::string_view Text);
    // The spacings after "@" of the text up to its first "(": dense/normal,
    // or one for both; true when both are there.
    static bool GetSpacings(std::string_view Text, std::string& Normal, std::string& Dense);
    // The span's own notation, else the collective label's.
    static std::string GetHoopNotation(const TCaGirderLable& Collective, const TCaGirderLable& Span);
    static std::string GetSideNotation(const TCaGirderLable& Collective, const TCaGirderLable& Span);

private:
    bool CreateSpanTies(TCaGirderLable& Collective, TCaGirderLable& Span, const kvld::TClassInfo& BarClass,
                        TCaCompSingleSteelList& Steels);
};

#pragma once
// Ties ("拉筋") of a beam: grade and diameter, optionally the spacings of the
// dense and the normal zone (A6, A6@300, A8@200/400). TCaGirderSteelAnalysis3
// checks the notation and fills the tie item of a definition; it is the base
// of every tie analyser. TCaGirderStretchSteelAnalysis builds one tie bar for
// every span of a drawn beam that has side bars.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaSteelParamConst.h"

#include <string>
#include <string_view>
#include <vector>

class TCaGirderCompStretchSteel;
class TCaGirderLable;
class TCaCompSingleSteelList;

class TCaGirderSteelAnalysis3 : public TCaBaseSteelAnalysis {
public:
    explicit TCaGirderSteelAnalysis3(std::string_view SubClass = "框架梁");
    // The tie analysers of other kinds of beam-like components.
    TCaGirderSteelAnalysis3(std::string_view Category, std::string_view SubClass);

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    bool ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items) override;

    // BF, CF or EF when the text starts so, else its first letter of A to E.
    static std::string GetGradeLetters(std::string_view Text);
    static bool IsGradeAndDiameterOnly(std::string_view Text);
    // The spacings after "@" of the text up to its first "(": dense/normal,
    // or one for both; true when both are there.
    static bool GetSpacings(std::string_view Text, std::string& Normal, std::string& Dense);
    // The span's own notation, else the collective label's.
    static std::string GetHoopNotation(const TCaGirderLable& Collective, const TCaGirderLable& Span);
    static std::string GetSideNotation(const TCaGirderLable& Collective, const TCaGirderLable& Span);

protected:
    // Tie analysers of other kinds with a notation of their own.
    TCaGirderSteelAnalysis3(std::string_view Category, std::string_view SubClass, std::string_view Pattern);

    // What one span's tie is made of.
    struct TSpanTie {
        std::string Grade;
        std::string Diameter;
        double Dense = 0;
        double Normal = 0;
        int Span = 0;
    };
    // The tie of every span with side bars, by MakeSpanTie; false unless
    // Kind is "拉筋", the bar class is TieClass and the component has a
    // collective label and span labels. The answer is the last span's.
    bool CreateTies(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                    std::string_view TieClass);
    // The span's tie text (else the collective label's) read into Tie; a tie
    // without spacings takes twice the normal spacing of the hoop.
    bool ReadSpanTie(TCaGirderLable& Collective, TCaGirderLable& Span, TSpanTie& Tie) const;
    virtual bool MakeSpanTie(const TSpanTie& Tie, TCaCompSingleSteelList& Steels) = 0;
    // A tie is a single-leg hoop: No. 1 of one leg beside the hoop.
    template <class TTie> static void MakeSingleLeg(TTie& Tie)
    {
        Tie.SetHoopSteelNo("单肢箍(1#)");
        Tie.SetHoopSteelType(hstHSide);
        Tie.SetHoopShapeNo(1);
        Tie.SetOwnerLimbs("1");
        Tie.SetSteelPicNum("0201");
    }
};

class TCaGirderStretchSteelAnalysis : public TCaGirderSteelAnalysis3 {
public:
    using TCaGirderSteelAnalysis3::TCaGirderSteelAnalysis3;

    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

protected:
    bool MakeSpanTie(const TSpanTie& Tie, TCaCompSingleSteelList& Steels) override;

private:
    // The ties made for the current span; the steel list owns them.
    std::vector<TCaGirderCompStretchSteel*> FTies;
};

#pragma once
// The bars of coupling beams ("连梁", category "梁") and hidden beams ("暗梁",
// category "墙"): their long bars of every notation kind, their hoops, whose
// "d" is the diameter of the beam's thickest long bar, the hidden beam's ties
// and its side bars, whose clear length keeps only the last oblique corner
// adjustment. Coupling-beam bars sit in the coupling-beam bar factory, hidden
// beam bars beside the wall bars in the wall bar factory.
#include "BusiModel/Steel/unCaBaseLGirderCompSteel.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kvld {

// A long bar on the bar base TBase of a beam kind and a notation kind word.
template <class TBase> class TLongBarOf : public TBase {
protected:
    TLongBarOf(std::string_view Category, std::string_view SubClass, std::string_view Kind)
    {
        TBase::SetCompCategory(Category);
        TBase::SetCompSubClass(SubClass);
        TBase::SetCompSteelType(Kind);
        TBase::SetSteelType(sstLong);
        TBase::SetSteelBelong("直筋");
    }
};

// The diameter text of the thickest long bar of the bar's list; false without one.
bool ThickestLongBarDiameter(const TCaBaseCompSteel& Bar, std::string& Diameter);

// A hoop on THoop whose "d" is the diameter of the thickest long bar of its
// list; without such a bar it answers as THoop.
template <class THoop> class TLongBarDiameterHoopOf : public THoop {
public:
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        std::string diameter;
        if (SameText(Name, "d") && ThickestLongBarDiameter(*this, diameter) && TryStrToFloat(diameter, Value)) {
            Unit = "mm";
            return true;
        }
        return THoop::GetVariableValue(Name, Value, Unit);
    }
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override
    {
        std::string diameter;
        if (Kind == 3 && SameText(Name, "d") && ThickestLongBarDiameter(*this, diameter))
            return diameter;
        return THoop::GetVariableText(Name, Kind);
    }

protected:
    TLongBarDiameterHoopOf(std::string_view Category, std::string_view SubClass)
    {
        THoop::SetCompCategory(Category);
        THoop::SetCompSubClass(SubClass);
    }
};

} // namespace kvld

#define KVLD_LONG_BAR_CLASS(Cls, Base)                                          \
    class Cls : public kvld::TLongBarOf<Base> {                                 \
        KVLD_CLASS(Cls, kvld::TLongBarOf<Base>)                                 \
                                                                                \
    public:                                                                     \
        Cls();                                                                  \
    }

// Coupling beams: all long bars, top and bottom through bars.
KVLD_LONG_BAR_CLASS(TCaLGirderCompAllLongSteel, TCaBaseLGirderCompSteel);
KVLD_LONG_BAR_CLASS(TCaLGirderCompTopLongSteel, TCaBaseLGirderCompSteel);
KVLD_LONG_BAR_CLASS(TCaLGirderCompBottomLongSteel, TCaBaseLGirderCompSteel);
// Hidden beams: the same kinds on the hidden-beam bar base.
KVLD_LONG_BAR_CLASS(TCaAGirderCompAllLongSteel, TCaBaseAGirderCompSteel);
KVLD_LONG_BAR_CLASS(TCaAGirderCompTopLongSteel, TCaBaseAGirderCompSteel);
KVLD_LONG_BAR_CLASS(TCaAGirderCompBottomLongSteel, TCaBaseAGirderCompSteel);

class TCaLGirderCompHoopSteel : public kvld::TLongBarDiameterHoopOf<TCaGirderCompHoopSteel> {
    KVLD_CLASS(TCaLGirderCompHoopSteel, kvld::TLongBarDiameterHoopOf<TCaGirderCompHoopSteel>)

public:
    TCaLGirderCompHoopSteel();
};

class TCaAGirderCompHoopSteel : public kvld::TLongBarDiameterHoopOf<TCaGirderCompHoopSteel> {
    KVLD_CLASS(TCaAGirderCompHoopSteel, kvld::TLongBarDiameterHoopOf<TCaGirderCompHoopSteel>)

public:
    TCaAGirderCompHoopSteel();
};

class TCaAGirderCompStretchSteel : public TCaGirderCompStretchSteel {
    KVLD_CLASS(TCaAGirderCompStretchSteel, TCaGirderCompStretchSteel)

public:
    TCaAGirderCompStretchSteel();
};

class TCaAGirderCompSideSteel : public TCaGirderCompSideSteel {
    KVLD_CLASS(TCaAGirderCompSideSteel, TCaGirderCompSideSteel)

public:
    TCaAGirderCompSideSteel();

    // The plain clear length with the corner and oblique T-wall additions of
    // both ends; an oblique corner-wall end starts again from the plain length.
    double GetNetLength() override;
};

// The coupling-beam bars in their bar factory and the hidden-beam bars in the
// wall bar factory, under their kind words, with the steel data of both
// kinds; and out again.
void RegisterLGirderCompSteelClasses();
void UnregisterLGirderCompSteelClasses();

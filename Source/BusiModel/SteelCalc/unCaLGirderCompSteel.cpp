/*
 * Gives the bars of both beam kinds their identity words, works out the two values that depend on
 * their surroundings, and enters the classes in their factories. The constructors set the words;
 * ThickestLongBarDiameter serves the hoop template's "d" through the bar's owner list; the side
 * bar's GetNetLength adjusts the clear length by what stands at each end. Registering and
 * unregistering read the same table, so a class added to it is handled both ways.
 */
#include "BusiModel/SteelCalc/unCaLGirderCompSteel.h"

#include "BusiModel/Steel/kvldSteelKindRegistration.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteelData.h"

#include <span>

// TLongBarOf stands without its template argument because, inside the constructor, the name found
// through the base class means that very instantiation. One macro can therefore serve both bar
// bases.
#define KVLD_DEFINE_LONG_BAR_CLASS(Cls, Base, Category, SubClass, Kind)                                   \
    KVLD_DEFINE_CLASS(Cls, Base, kvld::NewModelObject<Cls>, {})                                          \
    Cls::Cls() : TLongBarOf(Category, SubClass, Kind) {}

// Each kind word here is also the word the class is registered under in LGirderKinds, so a bar
// made for a word carries it as its type. Change both places together.
KVLD_DEFINE_LONG_BAR_CLASS(TCaLGirderCompAllLongSteel, TCaBaseLGirderCompSteel, "梁", "连梁", "全部纵筋")
KVLD_DEFINE_LONG_BAR_CLASS(TCaLGirderCompTopLongSteel, TCaBaseLGirderCompSteel, "梁", "连梁", "上部通长筋")
KVLD_DEFINE_LONG_BAR_CLASS(TCaLGirderCompBottomLongSteel, TCaBaseLGirderCompSteel, "梁", "连梁", "下部通长筋")
KVLD_DEFINE_LONG_BAR_CLASS(TCaAGirderCompAllLongSteel, TCaBaseAGirderCompSteel, "墙", "暗梁", "全部纵筋")
KVLD_DEFINE_LONG_BAR_CLASS(TCaAGirderCompTopLongSteel, TCaBaseAGirderCompSteel, "墙", "暗梁", "上部通长筋")
KVLD_DEFINE_LONG_BAR_CLASS(TCaAGirderCompBottomLongSteel, TCaBaseAGirderCompSteel, "墙", "暗梁", "下部通长筋")

KVLD_DEFINE_CLASS(TCaLGirderCompHoopSteel, TCaGirderCompHoopSteel, kvld::NewModelObject<TCaLGirderCompHoopSteel>, {})
KVLD_DEFINE_CLASS(TCaAGirderCompHoopSteel, TCaGirderCompHoopSteel, kvld::NewModelObject<TCaAGirderCompHoopSteel>, {})
KVLD_DEFINE_CLASS(TCaAGirderCompStretchSteel, TCaGirderCompStretchSteel,
                  kvld::NewModelObject<TCaAGirderCompStretchSteel>, {})
KVLD_DEFINE_CLASS(TCaAGirderCompSideSteel, TCaGirderCompSideSteel, kvld::NewModelObject<TCaAGirderCompSideSteel>, {})

bool kvld::ThickestLongBarDiameter(const TCaBaseCompSteel& Bar, std::string& Diameter)
{
    // A bar outside any list, or in a list without long bars, gets false and Diameter stays
    // untouched; the hoop template then answers as its base hoop does.
    const TCaBaseSingleSteelList* list = Bar.GetOwnerList();
    const TCaBaseCompSteel* thickest = list ? list->GetMaxDiameterLongSteel() : nullptr;
    if (!thickest)
        return false;
    Diameter = thickest->GetSteelDiameter();
    return true;
}

TCaLGirderCompHoopSteel::TCaLGirderCompHoopSteel() : TLongBarDiameterHoopOf("梁", "连梁") {}

TCaAGirderCompHoopSteel::TCaAGirderCompHoopSteel() : TLongBarDiameterHoopOf("墙", "暗梁") {}

TCaAGirderCompStretchSteel::TCaAGirderCompStretchSteel()
{
    // No type word is set here, unlike for the side bar below, so the one from the base class
    // stays.
    SetCompCategory("墙");
    SetCompSubClass("暗梁");
}

TCaAGirderCompSideSteel::TCaAGirderCompSideSteel()
{
    SetCompCategory("墙");
    SetCompSubClass("暗梁");
    SetCompSteelType("侧面纵筋");
    SetSteelType(sstLong);
    SetSteelBelong("直筋");
}

// Works in three passes over both ends, start first: corner additions, oblique T-wall additions,
// then oblique corner walls, which overwrite the result. With a plain length of 3000, a corner
// support of 400 at the start and a T-wall length of 150 at the end, the result is 3550.
double TCaAGirderCompSideSteel::GetNetLength()
{
    const double plain = kvld::ShapeClearLength(GetCompIntf());
    double length = plain;
    // The support width counts only if all three conditions hold: a corner end, the outer side and
    // a "暗柱" column. An end without a point is skipped.
    for (const bool atStart : {true, false})
        if (ICaGirderSteelEndPoint* point = Point(atStart); point && point->GetEndKind() == "拐角" &&
                                                             point->GetSideText() == "外侧" &&
                                                             point->GetColumnKind() == "暗柱")
            length += GetSupportWidth(atStart);
    // Unlike the corner case, the side and the column kind play no part here.
    for (const bool atStart : {true, false})
        if (ICaGirderSteelEndPoint* point = Point(atStart); point && point->GetEndKind() == "斜交丁字墙")
            length += GetObliqueTeeLength(atStart);
    // An oblique corner-wall end keeps none of the adjustments before it.
    for (const bool atStart : {true, false}) {
        ICaGirderSteelEndPoint* point = Point(atStart);
        if (!point || point->GetEndKind() != "斜交转角墙")
            continue;
        // Outside adds to the plain length and inside subtracts from it; another side text leaves
        // the length as it stands. With plain 3000, outside 200 at the start gives 3200, and
        // inside 150 at the end then gives 2850, not 3050.
        const std::string side = point->GetSideText();
        if (side == "外侧")
            length = plain + GetObliqueCornerLength(atStart);
        else if (side == "内侧")
            length = plain - GetObliqueCornerLength(atStart);
    }
    return length;
}

// ---- Registration ---------------------------------------------------------------------------

namespace {

std::span<const kvld::TFactorySteelKindRow> LGirderKinds()
{
    TCaBaseCompSteelFactory& coupling = TCaLGirderCompSteelFactory::GetInstance();
    TCaBaseCompSteelFactory& wall = TCaWallCompSteelFactory::GetInstance();
    // Static because the returned span refers to this table after the function has ended. The same
    // kind word may appear twice, as the two rows belong to different factories.
    static const kvld::TFactorySteelKindRow kKinds[] = {
        {coupling, TCaLGirderCompAllLongSteel::StaticClassInfo(), "全部纵筋"},
        {coupling, TCaLGirderCompTopLongSteel::StaticClassInfo(), "上部通长筋"},
        {coupling, TCaLGirderCompBottomLongSteel::StaticClassInfo(), "下部通长筋"},
        {coupling, TCaLGirderCompHoopSteel::StaticClassInfo(), "箍筋"},
        {wall, TCaAGirderCompAllLongSteel::StaticClassInfo(), "全部纵筋"},
        {wall, TCaAGirderCompTopLongSteel::StaticClassInfo(), "上部通长筋"},
        {wall, TCaAGirderCompBottomLongSteel::StaticClassInfo(), "下部通长筋"},
        {wall, TCaAGirderCompHoopSteel::StaticClassInfo(), "箍筋"},
        {wall, TCaAGirderCompStretchSteel::StaticClassInfo(), "拉筋"},
        {wall, TCaAGirderCompSideSteel::StaticClassInfo(), "侧面纵筋"},
    };
    return kKinds;
}

} // namespace

void RegisterLGirderCompSteelClasses()
{
    kvld::RegisterFactorySteelKinds(LGirderKinds());
    RegisterLGirderCompSteelDataClasses();
}

void UnregisterLGirderCompSteelClasses()
{
    kvld::UnregisterFactorySteelKinds(LGirderKinds());
    UnregisterLGirderCompSteelDataClasses();
}

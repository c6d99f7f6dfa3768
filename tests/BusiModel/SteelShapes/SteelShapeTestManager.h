/*
 * Lets shape tests run against a manager without building a real section. Shapes enter through
 * Add, which files them in one of three lists owned by this object, and that owner chain is how a
 * shape gets from its list to the manager. Questions about bar numbers, centres and recalculation
 * are answered from the same lists, while corner points, hoop diameter, seismic state and the
 * recalculate-all flag are plain values set by the test. One counter serves all the lists, so
 * lines added after four bars start at number 5.
 */
#pragma once
// A small stand-in for a section's steel shape manager: it holds a long-bar and
// a steel-line list, numbers the shapes put into them, keeps corner points set
// by the test and answers the shapes' questions from its lists.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/SteelShapes/kvldSteelShapeClasses.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaCustomSteelShapeList.h"
#include "BusiModel/SteelShapes/unCaHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaLongSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManagerIntf.h"

#include <map>
#include <memory>
#include <utility>

namespace kvld::test {

// The persistent base lets this object own the lists; the two interfaces are what shapes use to
// ask about other bars and to draw numbers.
class TSteelShapeTestManager : public TCaPersistentBaseItem, public ICaSteelShapeManager, public ICaSteelIndexSource {
    KVLD_CLASS(TSteelShapeTestManager, TCaPersistentBaseItem)

public:
    TSteelShapeTestManager()
        : FBars(MakeObject<TCaLongSteelList>()), FLines(MakeObject<TCaSteelLineList>()),
          FHoops(MakeObject<TCaHoopSteelList>())
    {
        // Runs for every manager built, and some tests build two, so registering the same classes
        // again has to be harmless.
        RegisterSteelShapeClasses();
        FBars->SetOwner(this);
        FLines->SetOwner(this);
        FHoops->SetOwner(this);
    }
    ~TSteelShapeTestManager() override
    {
        // The lists are released here, while their owner is still complete. Left to member
        // destruction they would outlive FCorners, which is declared after them and so is
        // destroyed first.
        FHoops.reset();
        FLines.reset();
        FBars.reset();
    }

    TCaLongSteelList& Bars() { return *FBars; }
    TCaSteelLineList& Lines() { return *FLines; }
    TCaHoopSteelList& Hoops() { return *FHoops; }
    // Puts the shape into the bar, line or hoop list by its graphic; answers it.
    TCaCustomSteelDigitizerShape* Add(std::unique_ptr<TCaCustomSteelDigitizerShape> Shape)
    {
        // The long-bar list is the fallback for whatever is neither a steel line nor a hoop. A
        // shape that is not a line must already have a graphic, because the hoop test dereferences
        // it.
        TCaCustomSteelShapeList* list = FBars.get();
        if (SteelLineGraphicOf(Shape.get()))
            list = FLines.get();
        else if (Shape->GetShapeGraphic()->Is<TCaHoopSteelShape>())
            list = FHoops.get();
        Shape->SetOwner(list);
        // Taken before release() empties Shape. The list holds the object from then on, so the
        // caller gets a borrowed pointer that lasts as long as the shape stays in its list.
        TCaCustomSteelDigitizerShape* added = Shape.get();
        list->Add(Shape.release());
        return added;
    }
    void SetCorner(int Index, double X, double Y) { FCorners[Index] = {X, Y}; }
    void SetRecalcAll(bool Value) { FRecalcAll = Value; }
    void SetHoopDiameter(double Value) { FHoopDiameter = Value; }
    void SetSeismic(bool Value) { FSeismic = Value; }

    bool GetCornerPoint(int Index, double& X, double& Y) override
    {
        // An index the test never set answers false and leaves X and Y untouched, so callers must
        // look at the result before using them.
        const auto found = FCorners.find(Index);
        if (found == FCorners.end())
            return false;
        std::tie(X, Y) = found->second;
        return true;
    }
    bool GetLongBarCentre(std::int32_t SIX, double& X, double& Y) override
    {
        TCaCustomSteelDigitizerShape* bar = FBars->FindBySIX(SIX);
        // An unknown number and a graphic that is not a long-bar shape both end as null, and the
        // function then answers false.
        auto* graphic = bar ? dynamic_cast<TCaLongSteelShape*>(bar->GetShapeGraphic()) : nullptr;
        return graphic && graphic->TryGetCenter(X, Y);
    }
    bool FindLongBar(std::int32_t SIX, TCaCustomSteelDigitizerShape*& Shape) override
    {
        Shape = FBars->FindBySIX(SIX);
        return Shape != nullptr;
    }
    bool AreFormalCornerBars(const std::vector<std::string>&) override { return false; }
    bool GetRecalcAll() override { return FRecalcAll; }
    bool ShapeNeedsRecalc(std::int32_t SIX) override
    {
        // A false from the list can mean "not needed" or "no such bar", and found tells the two
        // apart. The lines are asked when no bar has the number; hoops are not consulted.
        bool found = false;
        const bool needs = FBars->ShapeNeedsRecalc(SIX, found);
        return found ? needs : FLines->ShapeNeedsRecalc(SIX, found);
    }
    double GetMaxLongDiameter() override { return FBars->GetMaxValidDiameter(); }
    double GetHoopDiameter() override { return FHoopDiameter; }
    bool IsSeismic() override { return FSeismic; }
    // Counting starts at 1, which leaves 0 as the number of a shape that has not entered a
    // manager.
    std::uint32_t NextID() override { return ++FCounter; }

private:
    std::unique_ptr<TCaLongSteelList> FBars;
    std::unique_ptr<TCaSteelLineList> FLines;
    std::unique_ptr<TCaHoopSteelList> FHoops;
    double FHoopDiameter = 0;
    // Seismic is the default, so a test for the other case has to switch it off itself.
    bool FSeismic = true;
    std::map<int, std::pair<double, double>> FCorners;
    std::uint32_t FCounter = 0;
    bool FRecalcAll = false;
};

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TSteelShapeTestManager, TCaPersistentBaseItem, nullptr, {})

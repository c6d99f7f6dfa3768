#pragma once
// What the bars, steel lines and hoops of a section ask the steel shape manager
// that holds them while they place themselves, and the face through which the
// manager hands out shape numbers. The shapes find both on their owner chain.
#include <cstdint>
#include <string>
#include <vector>

class TCaCustomSteelDigitizerShape;

class ICaSteelShapeManager {
public:
    // Reserved; 0.
    virtual int GetReserved() { return 0; }
    // The corner point numbered Index (from 1); false when there is none.
    virtual bool GetCornerPoint(int Index, double& X, double& Y) = 0;
    // The centre of the long bar numbered SIX; false when there is none.
    virtual bool GetLongBarCentre(std::int32_t SIX, double& X, double& Y) = 0;
    virtual bool FindLongBar(std::int32_t SIX, TCaCustomSteelDigitizerShape*& Shape) = 0;
    // A rectangular section whose formal corner bars carry every number given
    // (true for none).
    virtual bool AreFormalCornerBars(const std::vector<std::string>& Numbers) = 0;
    // Every shape counts as needing recalculation.
    virtual bool GetRecalcAll() = 0;
    // The shape numbered SIX needs recalculation; false when no shape has it.
    virtual bool ShapeNeedsRecalc(std::int32_t SIX) = 0;
    virtual double GetMaxLongDiameter() = 0;
    virtual double GetHoopDiameter() = 0;
    virtual bool IsSeismic() = 0;

protected:
    ~ICaSteelShapeManager() = default;
};

// Gives out the numbers of the shapes put into a manager's lists.
class ICaSteelIndexSource {
public:
    virtual std::uint32_t NextID() = 0;
    // Reserved; 0.
    virtual int GetIndexReserved() { return 0; }

protected:
    ~ICaSteelIndexSource() = default;
};

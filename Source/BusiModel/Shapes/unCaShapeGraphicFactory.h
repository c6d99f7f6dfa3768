#pragma once
// The registry through which graphics are created by class name: a shape that
// reads its element or changes its graphic kind asks it for a new graphic of the
// named class over its shape data. Classes are kept sorted by their upper-cased
// names and found by halving.
#include "BusiModel/Shapes/kvldUpperNameRegistry.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"

#include <string>
#include <string_view>
#include <vector>

class TCaShapeGraphicFactory {
public:
    TCaShapeGraphicFactory() = default;
    virtual ~TCaShapeGraphicFactory() = default;

    virtual std::string NormalizeName(std::string_view Name) const;
    virtual int GetCount() const { return FClasses.Count(); }
    // -1 when absent.
    virtual int IndexOfName(std::string_view Name) const;
    // nullptr out of range.
    virtual const kvld::TShapeGraphicClass* GetClass(int Index) const;
    // The sorted index; -1, nothing inserted, when the name is registered already.
    virtual int RegisterClass(const kvld::TShapeGraphicClass* Class);
    virtual void UnregisterClass(const kvld::TShapeGraphicClass* Class);
    virtual const kvld::TShapeGraphicClass* FindClass(std::string_view Name) const;
    // nullptr for nil data or an unknown name.
    virtual TCaShapeGraphic* CreateByName(TCaShapeData* Data, std::string_view Name) const;

private:
    static std::string_view NameOf(const kvld::TShapeGraphicClass& Class)
    {
        return Class.Info ? std::string_view(Class.Info->FName) : std::string_view();
    }
    kvld::TUpperNameRegistry<kvld::TShapeGraphicClass, &TCaShapeGraphicFactory::NameOf> FClasses;
};

// The factory of the current application context.
TCaShapeGraphicFactory& GetShapeGraphicFactory();

namespace kvld {
// The graphic class name of a new plan shape for a component's digitizer type
// (the TDigitizerType code);
// RoundPending is the workspace's pending round-area (or round line-area)
// request, which the caller clears once it is used. Any other value gives
// "TCaShapeNone".
const char* GraphicClassNameFor(int DigitizerType, bool RoundPending);

// Registers the graphic classes of the plan shapes; called at start-up and in
// test set-up. Repeated calls change nothing.
void RegisterShapeGraphicClasses();
} // namespace kvld

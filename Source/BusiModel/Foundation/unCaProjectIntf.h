#pragma once
// What the model items ask of the project at the root of their owner chain.
#include "BusiModel/Foundation/unCaBaseItemIntf.h"

#include <cstdint>
#include <string>
#include <string_view>

class TObject;
class TCaSnapPointList;

// Operation states of a project.
enum TCaProjectOperState : int {
    posIdle = 0,
    posLoadingOrCalculating = 1,
    posSaving = 2,
    posBackingUp = 3,
    posSaveFailed = 4,
    posImportingIfc = 5,
};

// The table of a project's calculation settings that maps defined wall
// thicknesses to the actual ones.
class ICaWallThickTable {
public:
    // The actual thickness text of the first row whose defined thickness is the
    // text in any ASCII case; false when none is.
    virtual bool TryGetActual(std::string_view Defined, std::string& Actual) const = 0;

protected:
    ~ICaWallThickTable() = default;
};

class ICaProject : public virtual ICaIDItem {
public:
    virtual void SetDirty(bool Modified) = 0;
    virtual int GetOperState() const = 0;
    virtual void SetOperState(int State) = 0;
    virtual void RegisterIDPath(std::string_view Path, TObject* Item) = 0;
    virtual void UnregisterIDPath(std::string_view Path) = 0;
    // The project folder, ending in a path separator.
    virtual std::string GetProjectFolder() const = 0;
    // Version text of the main file being read, such as "1.00.0006".
    virtual std::string GetFileVersion() const = 0;
    // The project's unit text ("mm" for a new project).
    virtual std::string GetUnit() const = 0;
    virtual int GetFloorCount() const = 0;
    virtual int GetBasementFloorCount() const = 0;
    // The bill standard year of the project's survey ("2008", "2013"); empty
    // when it names none.
    virtual std::string GetQDYear() const = 0;
    // The seismic grade text of the project's survey; empty when it names none.
    virtual std::string GetKzGrade() const { return {}; }
    // The drawing setting by which components show their point-count hint.
    virtual bool GetShowPxHint() const { return false; }
    // The folder name of the project's bill library below "清单定额库\清单库\".
    virtual std::string GetQDLibName() const = 0;
    // The folder name of the project's quota library below "清单定额库\定额库\".
    virtual std::string GetDELibName() const { return {}; }
    // The option that mirrors quota items joining a bill item into its
    // building-works record.
    virtual bool GetAutoSysJZAndPrjListing() const { return false; }
    // The wall thickness table of the calculation settings; nullptr while the
    // settings are not there.
    virtual const ICaWallThickTable* GetWallThickTable() const = 0;
    // The project's axis-net list, for the drawing sheets' links to it.
    virtual TObject* GetAxisNetListItem() const { return nullptr; }
    // The project's drawing-sheet list; nullptr without one.
    virtual TObject* GetBluePrintListItem() const { return nullptr; }
    // The steel unit-weight list of the project's settings; nullptr without one.
    virtual TObject* GetSteelProportionListItem() const { return nullptr; }
    // The list of its hand-entered components; nullptr without one.
    virtual TObject* GetManualInputCompListItem() const { return nullptr; }
    // The floor number of the second of its building storeys; empty with
    // fewer than two.
    virtual std::string GetSecondStoreyNo() { return {}; }
    // Anchorage lookups of bars, in mm; Diameter is the bar's diameter text,
    // SteelGrade its grade letter ("C"). By kind: the diameter times the
    // anchorage coefficient of the project's material settings for the kind
    // (the seismic form answers the same); 0 for other kinds or a diameter
    // that is no number.
    virtual double GetAnchorLengthByKind(std::string_view, std::string_view, std::string_view, std::string_view,
                                         std::string_view, std::string_view)
    {
        return 0;
    }
    virtual double GetAnchorLengthEByKind(std::string_view, std::string_view, std::string_view, std::string_view,
                                          std::string_view, std::string_view)
    {
        return 0;
    }
    // The coefficient itself (arguments as above), not times the diameter.
    virtual double GetAnchorCoefficient(std::string_view, std::string_view, std::string_view, std::string_view,
                                        std::string_view, std::string_view)
    {
        return 0;
    }
    // The diameter times the basic anchorage table value for the grade (Diameter,
    // SteelGrade, FloorNo, SubClass, Category): at the seismic grade of the
    // kind on that floor, or at "非抗震"; 0 when the table has no whole number.
    virtual double GetBasicAnchorLengthE(std::string_view, std::string_view, std::string_view, std::string_view,
                                         std::string_view)
    {
        return 0;
    }
    virtual double GetBasicAnchorLength(std::string_view, std::string_view, std::string_view, std::string_view,
                                        std::string_view)
    {
        return 0;
    }
    // The snap points of the drawing view on a floor, never saved: where the
    // placed components' outlines cross one another, and where they cross the
    // axes. For no floor (or an object that is none) the floor list's own
    // lists; nullptr without a floor list.
    virtual TCaSnapPointList* GetCompSnapPointsOf(TObject* /*Floor*/) { return nullptr; }
    virtual TCaSnapPointList* GetNetSnapPointsOf(TObject* /*Floor*/) { return nullptr; }
    // The same lists of the project's current floor.
    virtual TCaSnapPointList* GetCompSnapPoints() { return nullptr; }
    virtual TCaSnapPointList* GetNetSnapPoints() { return nullptr; }
    // Whether the components of the project pass their changes on to their steel.
    virtual bool GetFollowSteelChanges() const { return false; }
    // Whether the drawing board shows the name labels of components of that
    // category and sub-class.
    virtual bool IsLabelShown(std::string_view /*Category*/, std::string_view /*SubClass*/) const
    {
        return false;
    }
    // While on, the point components on the drawing board draw no labels.
    virtual bool GetSuppressPointLabels() const { return false; }
    // True while the axis-net list is being moved: the drawing board leaves out
    // hints, labels and section-point circles until it is done.
    virtual bool IsMovingAxisNetList() const { return false; }
    // Whether the line components show the lengths of their pieces when they
    // are not selected (a selected one always shows them).
    virtual bool GetShowPieceLengths() const { return false; }
    // The component the project's component list holds as current; nullptr
    // while none is.
    virtual TObject* GetCurrentComponentItem() const { return nullptr; }
    // The component definition the project's definition list holds as
    // current; nullptr while none is.
    virtual TObject* GetCurrentComponentSetItem() const { return nullptr; }

protected:
    ~ICaProject() = default;
};

// What a component's parameters ask of the floor the component stands on.
class ICaProjectFloor {
public:
    // The floor height in mm.
    virtual double GetHeight() const = 0;

protected:
    ~ICaProjectFloor() = default;
};

// The document context of a run: the application context answers the project
// of the current document through it, so that the layers below the project
// reach that project without knowing the document.
class ICaCurrentProjectSource {
public:
    // nullptr while no document (or no project) is open.
    virtual ICaProject* GetCurrentProject() const = 0;

protected:
    ~ICaCurrentProjectSource() = default;
};

class ICaIDGeneratorOwner {
public:
    // The next ID; 0 when the generator is exhausted.
    virtual std::uint32_t NextID() = 0;
    virtual std::uint32_t CurrentID() = 0; // answers 0; not used by items

protected:
    ~ICaIDGeneratorOwner() = default;
};

class ICaPrecisionCtrl {
public:
    // The rounding position for the item; -2 when no precision applies.
    virtual int GetPrecision(TObject* Item, std::string_view PrecisionName, std::string_view UnitName) = 0;

protected:
    ~ICaPrecisionCtrl() = default;
};

class ICaCopyMap {
public:
    // Keeps the first copy registered for a source.
    virtual void RegisterCopy(TObject* Source, TObject* Copy) = 0;
    virtual TObject* FindCopy(TObject* Source) = 0;

protected:
    ~ICaCopyMap() = default;
};

// Events of the project passed to the nodes it owns and up again; Kind 0 is
// the one the nodes pass on.
class ICaProjectEvent {
public:
    virtual void ProjectEvent(TObject* Sender, TObject* Project, int Kind) = 0;

protected:
    ~ICaProjectEvent() = default;
};

#pragma once
// The base of the commands that generate components on or along existing
// walls (construct pillars, lintels and their kin): a modal settings form at
// the start, then either an immediate run over a range or a phase in which
// the user picks walls by clicks and dragged boxes and ends it with a right
// click; the generated instances are bound to a definition found or made by
// sub-class, each shape made from a list of model points.
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaBluePrint;
class TCaComponent;
class TCaComponentSet;
class TCaDigitizerShape;
class TCaParameterizeShapeStore;

namespace kvld {
// The parameter by which generated instances ("否") are told from those
// placed by hand ("是").
inline constexpr const char* kPlacedByHandParam = "是否手动布置";
// Sets the mark, adding the parameter where the instance lacks it.
void MarkPlacedByHand(TCaComponent& Instance, bool ByHand);
// The mark reads "是".
bool IsPlacedByHand(TCaComponent& Instance);

// The settings form of a generation command, shown modally: true for OK.
class IAutoDispositionSettingsForm {
public:
    virtual bool ShowModal() = 0;

protected:
    ~IAutoDispositionSettingsForm() = default;
};

// A form that is a dialog function the program installs over the command's
// values; without one it answers as cancel.
template <class TSettings> class TDialogSettingsForm final : public IAutoDispositionSettingsForm {
public:
    using TDialog = std::function<bool(TSettings& Settings)>;
    TDialogSettingsForm(const TDialog& Dialog, TSettings& Settings) : FDialog(Dialog), FSettings(Settings) {}
    bool ShowModal() override { return FDialog && FDialog(FSettings); }

private:
    const TDialog& FDialog;
    TSettings& FSettings;
};
} // namespace kvld

class TCaBaseAutoDispositionCommand : public TCaBaseDisposeCommand {
    KVLD_CLASS(TCaBaseAutoDispositionCommand, TCaBaseDisposeCommand)

public:
    using TPointArray = std::vector<GPointF>;

    TCaBaseAutoDispositionCommand();

    // One array per shape to create.
    virtual std::vector<TPointArray> CollectPointGroups() = 0;
    // A new instance of Definition on Sheet (nullptr: the current sheet) whose
    // vertices are the points; it is marked as generated and handed to
    // AfterShapePlaced. A refused start (the mediator tells why) makes nothing.
    virtual void PlaceShape(const TPointArray& Points, TCaComponentSet* Definition, TCaBluePrint* Sheet);
    // The form, then: cancel ends the command; OK runs and ends it at once or
    // waits for the selection of walls.
    virtual void ShowSettings();
    virtual void BeforeShowSettings() {}
    // After OK, before the choice between running at once and selecting.
    virtual void SettingsAccepted() {}
    virtual void AfterShapePlaced(TCaDigitizerShape* Shape) = 0;
    // The vertex class of the created shapes.
    virtual const kvld::TClassInfo* GetPointClass() = 0;
    // A placed line-area shape of one of the accepted sub-classes.
    virtual bool AcceptsShape(TObject* Object);
    virtual bool RunsWithoutSelection() { return true; }

    bool DoExecute() override;
    bool DoStart() override;
    bool DoFinish() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // While a box is dragged: the box up to the cursor.
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    // The release of a left press: a box (further than 1.0 image unit from the
    // press) toggles the accepted shapes it crosses on the floor's sheets, a
    // click the accepted shapes under the point.
    void SelectAt(double ImageX, double ImageY);

    // The definition the generated instances on Sheet take; Created tells
    // whether this call made it. nullptr when none is found or can be made.
    TCaComponentSet* FindOrCreateComponentSet(TCaBluePrint* Sheet, bool& Created);
    // A new definition of the sub-class from the system library, on the
    // sheet's floor, named Name made unique there, with a section shape of
    // SectionClass; added to the project. nullptr without a library set.
    TCaComponentSet* CreateComponentSet(TCaBluePrint* Sheet, std::string_view SubClass, std::string_view Name,
                                        std::string_view SectionClass);

    bool GetWaitingForSelection() const { return FWaitingForSelection; }
    bool GetLeftButtonDown() const { return FLeftButtonDown; }
    const std::vector<std::string>& GetAcceptedSubClasses() const { return FAcceptedSubClasses; }
    const std::vector<TCaDigitizerShape*>& GetSelectedShapes() const { return FSelectedShapes; }
    const std::string& GetAutoSubClass() const { return FAutoSubClass; }
    const std::string& GetSectionShapeClass() const { return FSectionShapeClass; }
    // The store whose system shapes give a new definition's section values;
    // none leaves the factory's defaults.
    void SetShapeStore(TCaParameterizeShapeStore* Store) { FShapeStore = Store; }

protected:
    // Deselects the shapes of the same-floor sheets of the current sheet.
    void UnselectFloor() const;
    // A definition made for a pass that placed nothing leaves the project again.
    void RemoveDefinition(TCaComponentSet* Definition) const;
    // The sheet's accepted shapes that are shown.
    std::vector<TCaDigitizerShape*> VisibleAcceptedShapes(TCaBluePrint& Sheet);
    // One generation pass over a sheet with the definition its members take:
    // over the picked shapes or over the sheet's shown candidates; true when
    // it made something.
    using TGenerationPass = std::function<bool(TCaBluePrint& Sheet, TCaComponentSet& Definition, bool Picked)>;
    // The pass over the picked shapes on the current sheet, or over every
    // sheet of the project, or over the current sheet; each sheet's
    // definition found or made first (none: the sheet is passed over), and a
    // definition made for a pass that made nothing dropped again.
    void RunGeneration(bool WholeProject, const TGenerationPass& Pass);

    bool FWaitingForSelection = false;
    double FPressX = 0;
    double FPressY = 0;
    bool FLeftButtonDown = false;
    std::vector<std::string> FAcceptedSubClasses;
    std::vector<TCaDigitizerShape*> FSelectedShapes;
    kvld::IAutoDispositionSettingsForm* FSettingsForm = nullptr;
    std::string FAutoSubClass;
    std::string FSectionShapeClass;

private:
    void Toggle(TCaDigitizerShape* Shape);

    TCaParameterizeShapeStore* FShapeStore = nullptr;
};

#pragma once
// The dialogs the drawing board opens and whose widgets (or whole forms)
// live elsewhere: the form installs them, the board's logic decides when to
// open them and what to do with their answers. Each Show... runs the dialog
// modally and answers true for OK.
#include <string>
#include <string_view>

class IImageForm;
class TCaComponent;
class TCaComponentSet;
class TCaDigitizerPoint;
class TCaDigitizerShape;
class TCaNote;
class TCaProject;
class TCaBaseShape;
class TCaBluePrint;
class TCaSysNoteComponent;
class TCaTemplateComponent;
class TObject;

namespace kvld {

class TDistance;
class TSetGridLength;
class TVerifyEntry;

// A dialog that loads something first: not loaded (not shown), OK, or closed
// otherwise.
enum class TLoadedDialogAnswer { NotLoaded, Ok, Cancel };

class IBoardDialogs {
public:
    virtual ~IBoardDialogs() = default;

    // The typed end point ("线段终点定位") at the screen position (Left, Top).
    virtual bool ShowVerifyEntry(TVerifyEntry& Entry, int Left, int Top) = 0;
    // Its height, for placing it above or below the cursor.
    virtual int VerifyEntryHeight() = 0;
    // The first-point dialog ("顶点定位"): the point (image coordinates, shown
    // through the scales) in and out; VerifyPoint is its check box, in and out.
    virtual bool ShowVerifyFirstEntry(double& X, double& Y, double ScaleX, double ScaleY, std::string_view UnitText,
                                      bool& VerifyPoint, int Left, int Top) = 0;

    // "自定义网格精度".
    virtual bool ShowSetGridLength(TSetGridLength& Dialog) = 0;
    // The board's grid-length box: whether it offers the value text, adding
    // an option (kept with the other options), refilling the box.
    virtual bool HasGridLengthOption(std::string_view PrecisionText) = 0;
    virtual void SaveGridLengthOption(std::string_view ScaleText, std::string_view PrecisionText) = 0;
    virtual void FillGridLengthCombo() = 0;

    // "区域定义图形属性" for a region graphic: true when it took the region
    // and closed with OK (Project then marked changed).
    virtual bool ShowRegionProperty(TObject* Region, TCaProject* Project) = 0;

    // The round and rectangle input boxes ("通用输入框"): the texts in and out.
    virtual bool AskRadius(std::string& Radius) = 0;
    virtual bool AskRectangle(std::string& First, std::string& Second) = 0;

    // The component property form ("构件属性"): loads Component with the
    // span text (NotLoaded when it cannot), takes the board's view
    // interface and is shown.
    virtual TLoadedDialogAnswer ShowComponentProperties(TCaComponent& Component, std::string_view SpanText,
                                                        IImageForm& Board) = 0;
    // The note component property form ("便签构件属性"), loaded with the
    // project and the mediator's current shape; after Cancel it has put
    // back what was edited.
    virtual TLoadedDialogAnswer ShowNoteComponentProperties(TCaComponent& Component, TCaProject& Project,
                                                            TCaBaseShape* CurrentShape) = 0;

    // The sheet's scale dialog; true when it was confirmed.
    virtual bool ShowScaleDialog() = 0;
    // "比例尺" loaded with the sheet: after OK its unit text, options and
    // length; false when it could not load or was cancelled.
    struct TScaleAnswer {
        std::string UnitText;
        bool AutoDelete = false;
        bool ApplyAll = false;
        double Length = 0;
    };
    virtual bool AskScale(TCaBluePrint& /*Sheet*/, TScaleAnswer& /*Answer*/) { return false; }
    // "图纸属性" for a sheet cut out of the picture: the name in and out and
    // the chosen paper's size in pixels; false on Cancel.
    virtual bool AskNewSheet(std::string& /*Name*/, int& /*Width*/, int& /*Height*/) { return false; }
    // "图纸属性" loaded with the sheet: the trimmed name after OK.
    virtual bool AskSheetName(TCaBluePrint& /*Sheet*/, std::string& /*Name*/) { return false; }
    // "设置旋转角度": the angle in radians after OK.
    virtual bool AskRotateAngle(double& /*AngleRadians*/) { return false; }

    // The note component template form ("便签构件属性") for a new note
    // frame; after Cancel it has put back what was edited.
    virtual TLoadedDialogAnswer ShowNoteTemplateProperties(TCaTemplateComponent& Template, TCaProject& Project) = 0;
    // "选择便签构件": the chosen library note component, nullptr on Cancel.
    virtual bool ShowSelectNoteComponent(TCaSysNoteComponent*& Chosen) = 0;
    // "新<D>" set up for the kind: the definition it made after OK.
    virtual TCaComponentSet* ShowNewShapeWizard(int Kind) = 0;
    // The finished wizard and its working definition go now, once the board
    // has copied the definition (in the step that also holds the wizard's edits).
    virtual void EndNewShapeWizard() {}
    // The note editor ("编辑标签"; "编辑便签" for a note, whose text is then
    // editable): it shows the note's text and looks and writes them back
    // after OK.
    virtual bool ShowNoteEditor(TCaNote& Note, bool IsNote) = 0;
    // The eccentricity forms of placed shapes, placed at the board's own
    // screen position: true when the form accepted the shape (or the
    // selection) and shows it; a form that does not accept is hidden.
    virtual bool ShowAreaEccentricity(TCaDigitizerShape& Shape, int Left, int Top) = 0;
    virtual bool ShowLineAreaEccentricity(int Left, int Top) = 0;
    // Both eccentricity forms hidden, what they show kept.
    virtual void HideEccentricityForms() {}

    // The floor the board's floor box shows.
    virtual std::string FloorBoxText() = 0;

    // "标尺属性" loaded with a dimension graphic: true when it took the
    // graphic and closed with OK (the graphic then holds the edited look).
    virtual bool ShowDimensionProperties(TObject* /*Dimension*/) { return false; }
    // "弧形点属性" loaded with an arc vertex: true when it closed with OK (the
    // vertex then holds the split chosen).
    virtual bool ShowArcProperties(TCaDigitizerPoint* /*Point*/) { return false; }

    // Editing commands: offset, mirror copy.
    // "偏移距离" shown with the dialog's distance; after OK it holds the
    // distance and the mode chosen.
    virtual bool ShowDistance(TDistance& /*Dialog*/) { return false; }
    // The mirror copy's "询问": true for Yes (the sources are deleted).
    virtual bool ConfirmFlipCopyDelete() { return false; }
};

} // namespace kvld

#pragma once
// What the section rebar editor "截面钢筋配置" decides for one component's
// cross-section (a placed sheet component or a template): loading it with its
// steel shape manager refreshed, the view that fits the section into the
// canvas, picking and deleting laid-out bars, and writing the long bars back
// into "全部纵筋". Editing section steel is never undoable: every write here
// empties the undo history. The widget (TfrmSectionSteelConfig) shows it.
#include "Platform/Graphics/kvldCanvas32.h"

#include <functional>
#include <string>

class TCaBaseComponent;
class TCaBaseParameterizeShape;
class TCaCustomParameterizeShape;
class TCaCustomShapeCoordinate;
class TCaListParameterizeShape;
class TCaProject;
class TCaSteelShapeManager;

namespace kvld {

class TBitmap32;

// The steel shape manager of a placed sheet component or a template; nullptr
// for any other component.
TCaSteelShapeManager* SectionSteelManagerOf(TCaBaseComponent* Component);
// The section shape of a placed sheet component or a template; nullptr
// otherwise.
TCaBaseParameterizeShape* SectionShapeOf(TCaBaseComponent* Component);

class TSectionSteelConfig {
public:
    // The project told after every write-back; the open one unless set.
    std::function<TCaProject*()> ProjectSource;

    // True when the section cannot hold the component's long bars. False for
    // nil and for a component without a steel shape manager.
    bool LoadComponent(TCaBaseComponent* Component, bool IsCustomSection, bool FitView);
    TCaBaseComponent* GetComponent() const { return FComponent; }
    TCaSteelShapeManager* GetManager() const { return FManager; }
    bool GetIsTemplate() const { return FIsTemplate; }
    bool GetIsCustomSection() const { return FIsCustomSection; }
    bool GetSteelParamsChanged() const { return FSteelParamsChanged; }
    void SetSteelParamsChanged(bool Value) { FSteelParamsChanged = Value; }

    // The loaded component is still in the project (compared by address,
    // never touched); one that left it is forgotten, and the editor then
    // shows and changes nothing.
    bool CheckComponent();
    // The notation of the valid long bars ("4C25+4C22"), selection cleared.
    std::string LongBarNotation();
    // Writes the long bars back, tells the component and the project.
    void ApplySteel();
    // "停止": with the program's immediate calculation ("AutoCalc") on, the
    // project calculated and its observers told.
    void Stopped();
    // Closing: the long bars written back without telling anyone.
    void Close();
    void ResetTools() { FSteelParamsChanged = false; }

    // ---- Canvas ----
    // The view that centres the section in a canvas of Width × Height pixels,
    // the section's y axis pointing up; at Scale when given, else at the
    // scale that leaves 40 pixels round it.
    TViewTransform FitView(int Width, int Height, double Scale = 0) const;
    void ScreenToModel(const TViewTransform& View, double X, double Y, double& ModelX, double& ModelY) const;
    // A left click without a command: toggles the bar under the point, else
    // the steel line under it, then the hoop under it. True when anything
    // under the point changed its selection.
    bool ClickAt(double ModelX, double ModelY);
    // "删除" is enabled: a laid-out shape is selected.
    bool CanDelete();
    // "删除": the selected shapes go, then the write-back.
    void DeleteSelected();
    // Black background, the grid when given (its Y pointing down, so drawn
    // through the view with Y turned), the section outline, then the steel.
    void Paint(TBitmap32& Bitmap, const TViewTransform& View, const TCaCustomShapeCoordinate* Grid = nullptr);
    // Without a command: every laid-out long bar whose centre lies in the
    // rectangle (bounds included) and every hoop inside it changes its
    // selection. False when nothing did.
    bool ToggleInRectangle(double Left, double Top, double Right, double Bottom);
    // The component's sub-class is "端柱": its extend areas can be edited.
    bool IsEndPillar();

    // ---- Dimension values of a custom section (kvldSectionSteelDimension.cpp) ----
    // The dimension line whose length text lies under the model point, laid
    // out afresh: its index, the text's centre and its length. False for a
    // catalogue section and away from every text.
    bool FindDimensionAt(double X, double Y, int& Index, double& TextX, double& TextY, double& Length);
    // The length of dimension line Index as the box shows it ("0.").
    std::string DimensionText(int Index);
    // Text becomes the length of dimension line Index: "" when taken, else the
    // message of the refusal, the section and its bars then as before.
    std::string ApplyDimension(int Index, const std::string& Text);
    // The section when it keeps extend areas; nullptr otherwise.
    TCaListParameterizeShape* ExtendSection() const;
    // After its extend areas changed: a placed component's drawn shape made
    // again (its area list flagged changed) with its floor instances taking
    // the size text, the steel rebuilt and the project calculated.
    void ApplyExtendAreas();

private:
    TCaBaseParameterizeShape* Section() const { return SectionShapeOf(FComponent); }
    // "全部纵筋" of the section takes Text; false without the parameter.
    bool WriteLongBars(const std::string& Text);
    TCaProject* Project() const;
    // The project calculated at once while the program calculates
    // immediately ("AutoCalc"), then its observers told.
    void TellProject();
    // The custom section with its dimension lines laid out; nullptr otherwise.
    TCaCustomParameterizeShape* LaidOutCustomSection();
    // The component's drawn section (each instance's for a template) made
    // again, every floor instance taking the section's size text.
    void RegenerateDrawnSections();

    TCaBaseComponent* FComponent = nullptr;
    TCaSteelShapeManager* FManager = nullptr;
    bool FIsTemplate = false;
    bool FIsCustomSection = false;
    bool FSteelParamsChanged = false;
};

} // namespace kvld

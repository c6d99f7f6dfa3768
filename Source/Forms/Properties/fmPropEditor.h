#pragma once
// The embeddable parameter grid frame: the parameters of a definition, a
// placed component or several selected components in the two columns "属性"
// and "属性值". What it decides lives in kvld::TPropEditorFrame; the widget
// shows it and passes the grid's questions on.
#include "Forms/Properties/kvldPropEditor.h"

#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class TCaSketchMapDockForm;
class TThunderGrid;
class TframSketchMap;

class TfrmPropEditor : public QWidget {
    Q_OBJECT

public:
    explicit TfrmPropEditor(QWidget* Parent = nullptr);
    ~TfrmPropEditor() override;

    kvld::TPropEditorFrame& Logic() { return FLogic; }
    TThunderGrid& thgParamList() { return *FGrid; }
    void SetReadOnly(bool Value) { FLogic.SetReadOnly(Value); }
    // The dialogs the "..." buttons open; the program's own unless a host
    // (or a test) puts others in their place. Not owned.
    void SetDialogs(kvld::IPropEditorDialogs* Dialogs);

    // The grid handlers of the frame, for hosts that call them from their own.
    void thgParamListGetCellButtonStyle(TThunderGrid* Sender, int ACol, int ARow, const std::string& FieldName,
                                        TThunderButtonStyle& Style);
    void thgParamListPickListGetOption(TThunderGrid* Sender, int ACol, int ARow, const std::string& FieldName,
                                       QStringList& PickList, unsigned& DropDownRows);
    void thgParamListEditButtonClick(TThunderGrid* Sender, int ACol, int ARow, const std::string& FieldName,
                                     std::string& Value, bool& SetDataChanged);

    // ---- Parameter picture ----
    // The floating picture's size in pixels.
    static constexpr int kPictureWidth = 415;
    static constexpr int kPictureHeight = 404;
    TframSketchMap& framSketchMap() { return *FSketch; }
    // The floating window "参数图"; nullptr until the picture first floats.
    TCaSketchMapDockForm* PictureWindow() const { return FPictureWindow; }
    bool IsPictureShown() const;
    void HidePicture();
    // The picture under the grid in Panel1, taken back from its floating
    // window when it floated, for hosts that always show it there.
    void DockPicture();
    QWidget* Panel1() const { return FPanel1; }
    // Where the floating picture opens next, for every frame of the run.
    static QPoint PicturePosition();
    static void SetPicturePosition(QPoint Position);
    // Asked just before a hidden picture is placed, so that a host that moved
    // since it last recorded the position records it again.
    std::function<void()> OnPlacePicture;

private:
    void ApplyEditing(bool ReadOnly);
    // A cell selection floats or hides the picture.
    void ShowPictureOnSelect();
    // Closing the floating window drops an edit begun in the picture.
    void HideSketchEdit();

    kvld::TPropEditorFrame FLogic;
    TThunderGrid* FGrid;
    QWidget* FPanel1;
    TframSketchMap* FSketch;
    TCaSketchMapDockForm* FPictureWindow = nullptr;
    std::unique_ptr<kvld::IPropEditorDialogs> FOwnDialogs;
};

/*
 * Sets up the work-region command with its view, mediator and image proxy, and stands in for the
 * dialog and the notifier it talks to. A test adds entities to FDrawing, calls ShowDrawing to give
 * the proxy a picture, then acts through Click and Drag and reads the dialog's fields or Messages.
 * Dialog and notifier are global hooks, set in the constructor and taken back in the destructor.
 */
#pragma once
// The current sheet of the document's project shows a small CAD drawing made
// here (extents 0..1000 in both directions, so image point (x, y) is drawing
// point (x, 1000 - y)); the work-region command runs on it with a recording
// work-region dialog and a recording notifier.
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/PlanView/unCaWorkspaceCommand.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldNotifier.h"
#include "PlanMediatorScene.h"
#include "BusiModel/Commands/Framework/RecordingImageForm.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld::test {

// The dialog's fields as the command sees them; positions in characters.
class TRecordingWorkspaceDialog : public ICaWorkspaceParamDialog {
public:
    void SetCommand(TCaWorkspaceCommand* Value) override { Command = Value; }
    bool IsShowing() const override { return Showing; }
    void ShowDialog() override { Showing = true; }
    void CloseDialog() override { Showing = false; }
    std::string GetNameText() const override { return Name; }
    int GetNameSelStart() const override { return SelStart; }
    std::string GetNameSelText() const override
    {
        // The selection start counts from 0 and Utf8Copy from 1, hence the added 1: with SelStart
        // 2 and SelLength 3 the copy begins at the third character.
        return std::string(kvld::Utf8Copy(Name, SelStart + 1, SelLength));
    }
    void SetNameText(std::string_view Text) override
    {
        Name = Text;
        // New text drops the old selection, which could otherwise reach past the end of a shorter
        // name.
        SelStart = SelLength = 0;
    }
    void SelectName(int Start, int Length) override
    {
        SelStart = Start;
        SelLength = Length;
    }
    void SetFieldsEnabled(bool Value) override { Enabled = Value; }
    void FocusName() override { NameFocused = true; }

    TCaWorkspaceCommand* Command = nullptr;
    bool Showing = false;
    bool Enabled = false;
    bool NameFocused = false;
    std::string Name;
    int SelStart = 0;
    int SelLength = 0;
};

// Appends a text entity anchored at one point, given in drawing coordinates with y upward, not in
// image coordinates.
inline void AddCadText(kvld::cad::TCadDocument& Drawing, double X, double Y, double Height, std::string_view Text,
                       int Layer = 0)
{
    kvld::cad::TCadEntity& text = Drawing.Entities.emplace_back();
    text.Kind = kvld::cad::TCadEntityKind::Text;
    text.Layer = Layer;
    text.Points = {{X, Y}};
    text.Height = Height;
    text.Text = Text;
}

class WorkspaceScene : public PlanMediatorScene {
protected:
    WorkspaceScene()
    {
        // SetNotifier hands back the notifier it replaces, which is kept so that the destructor
        // can restore it.
        FOldNotifier = kvld::SetNotifier(&FNotifier);
        kvld::SetWorkspaceParamDialog(&FDialog);
        FSheet->SetImageFileName("plan.dxf");
        FSheet->SetImageKind(3);
        FSheet->SetHorzScale(50);
        FSheet->SetBluePrintScale("1:50");
        FDrawing.LayerIndex("0");
        kvld::cad::TCadEntity& frame = FDrawing.Entities.emplace_back();
        frame.Kind = kvld::cad::TCadEntityKind::Line;
        // The diagonal spans the full 0 to 1000 in both directions and so fixes the extents. An
        // entity placed outside them would break the rule that image y is 1000 minus drawing y.
        frame.Points = {{0, 0}, {1000, 1000}};
        FCommand.SetImageForm(FView);
        FCommand.SetMediator(&FMediator);
        FCommand.SetProxy(&FProxy);
    }
    // The hooks are taken back in the body, while the dialog and notifier members still exist; the
    // base class closes the document afterwards.
    ~WorkspaceScene() override
    {
        kvld::SetWorkspaceParamDialog(nullptr);
        kvld::SetNotifier(FOldNotifier);
    }

    // The drawing as it stands becomes the proxy's picture.
    void ShowDrawing()
    {
        FDrawing.Finish();
        auto picture = std::make_unique<TCaCadImage>();
        picture->GetCadGraphic().SetDocument(FDrawing);
        FProxy.SetImage(std::move(picture));
    }
    // The whole-number position is cut off, the other keeps its fraction: Click(10.7, 20) passes
    // 10 and 10.7. Press and release fall on the same point.
    void Click(double X, double Y)
    {
        FCommand.MouseDown(TCaMouseButton::Left, 8, static_cast<int>(X), static_cast<int>(Y), {X, Y});
        FCommand.MouseUp(TCaMouseButton::Left, 0, static_cast<int>(X), static_cast<int>(Y), {X, Y});
    }
    // A single move goes straight to the end point, where the button is also released.
    void Drag(double X1, double Y1, double X2, double Y2)
    {
        FCommand.MouseDown(TCaMouseButton::Left, 8, static_cast<int>(X1), static_cast<int>(Y1), {X1, Y1});
        FCommand.MouseMove(8, static_cast<int>(X2), static_cast<int>(Y2), {X2, Y2});
        FCommand.MouseUp(TCaMouseButton::Left, 0, static_cast<int>(X2), static_cast<int>(Y2), {X2, Y2});
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }

    kvld::cad::TCadDocument FDrawing;
    TRecordingWorkspaceDialog FDialog;
    kvld::TRecordingNotifier FNotifier;
    std::shared_ptr<TRecordingImageForm> FView = std::make_shared<TRecordingImageForm>();
    TCaImageMediator FMediator;
    TCaImageProxy FProxy;
    // Declared after the mediator and proxy it is given, so it is destroyed before them.
    TCaWorkspaceCommand FCommand;

private:
    kvld::INotifier* FOldNotifier = nullptr;
};

} // namespace kvld::test

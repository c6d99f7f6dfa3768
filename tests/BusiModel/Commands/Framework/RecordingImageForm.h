#pragma once
// A view that records what a command asks of it; the checks answer Pass.
#include "BusiModel/Commands/Framework/unImageFormIntf.h"

#include <string>
#include <vector>

class TRecordingImageForm : public IImageForm {
public:
    std::vector<std::string> Calls;
    bool Pass = true;

    void RefreshAll() override { Calls.emplace_back("RefreshAll"); }
    int LocateComponent(TCaBaseItem*) override { return 0; }
    void ShowInfo(const std::string& Text) override { Calls.push_back("ShowInfo " + Text); }
    int Confirm(const std::string& Text) override
    {
        Calls.push_back("Confirm " + Text);
        return 6;
    }
    void SetScreenCursor(int) override {}
    void RepaintView() override { Calls.emplace_back("RepaintView"); }
    bool GetViewCentre(double& X, double& Y) override
    {
        X = Y = 0;
        return false;
    }
    bool LocateObject(TObject*) override { return false; }
    void FocusView() override {}
    bool CheckCanDrawComponent() override { return Pass; }
    bool CheckCadSheet() override { return Pass; }
    bool CheckCadSheetScale() override { return Pass; }
    bool CheckCadSheetFloor() override { return Pass; }
    bool CheckCadSheetFloorAxisNet() override { return Pass; }
    bool CheckCadSheetLoaded() override { return Pass; }
    bool CheckCanDisposeAxisNet() override { return Pass; }
    TObject* GetForm() override { return nullptr; }
    void GetScreenOffset(int& Left, int& Top) override { Left = Top = 0; }
    void StartDragShapePoint() override { Calls.emplace_back("StartDragShapePoint"); }
};

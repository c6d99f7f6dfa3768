#pragma once
// "提取CAD文字(Ctrl+C+点选)": the text of a clicked CAD text goes to the
// clipboard. From the board's menu (menu mode) one click copies and moving
// away ends; with Ctrl+C held (key mode) every click copies, and letting go
// of C or Ctrl ends at the next move away.
#include "BusiModel/Commands/CadRecognition/unCaBaseCADCommand.h"

#include <string>

class TCaPickCADWordCommand : public TCaBaseCADCommand {
    KVLD_CLASS(TCaPickCADWordCommand, TCaBaseCADCommand)

public:
    static constexpr int kMenuMode = 0;
    static constexpr int kKeyMode = 1;

    void SetMode(int Mode) { FMode = Mode; }
    int GetMode() const { return FMode; }
    // 0 nothing picked yet, 1 a text was copied, 2 nothing to copy.
    int GetResult() const { return FResult; }

    // Copies the text drawn at the image point, trimmed; an empty text
    // leaves the clipboard alone.
    void PickWordAt(double X, double Y);

    bool DoStart() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void KeyUp(int& Key, int Shift) override;

private:
    int FMode = kMenuMode;
    int FResult = 0;
    bool FMayEnd = false;
    int FUpX = 0;
    int FUpY = 0;
};

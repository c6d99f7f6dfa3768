#pragma once
// Crops the background picture of the user-defined section editor: two
// corners, given by two clicks or one drag, cut the picture to their rectangle
// and write it to the target file; then the command finishes. The starter
// gives the file name and the proxy of the view that shows the picture.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"

#include <filesystem>

class TCaBaseImageProxy;

class TCaCropCustomBackgroundImageCommand : public TCaBaseCommand {
    KVLD_CLASS(TCaCropCustomBackgroundImageCommand, TCaBaseCommand)

public:
    TCaCropCustomBackgroundImageCommand();

    // The second corner executes and finishes.
    void DoPointAdded() override;
    // The cut; a failure is told with the file name; true always.
    bool DoExecute() override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int, int, int, TCaImagePoint) override {}
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // The grey rubber band from the first corner to the mouse.
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    const std::filesystem::path& GetFileName() const { return FFileName; }
    void SetFileName(const std::filesystem::path& FileName) { FFileName = FileName; }
    TCaBaseImageProxy* GetImageProxy() const { return FImageProxy; }
    void SetImageProxy(TCaBaseImageProxy* Proxy) { FImageProxy = Proxy; }

private:
    // A first corner, or a second one off the first in both x and y.
    void PickCorner(int Shift, int X, int Y, TCaImagePoint ImagePoint);

    std::filesystem::path FFileName;
    TCaBaseImageProxy* FImageProxy = nullptr;
};

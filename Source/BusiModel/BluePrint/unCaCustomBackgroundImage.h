#pragma once
// The picture placed behind a user-defined parameterised shape: where it lies,
// which stored picture it is (BGuID), and, while it is shown, its file and the
// scale its proxy draws it at. Stored as the element "BgImage" (X, Y, BGuID).
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaCustomBackgroundImage : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaCustomBackgroundImage, TCaPersistentBaseItem)

public:
    double X = 0;
    double Y = 0;

    // A picture file is given.
    bool HasPicture() const { return !FFileName.empty(); }
    std::string GetGuid() const { return FGuid.str(); }
    std::string GetFileName() const { return FFileName.str(); }
    // The factor the background proxy multiplies its zoom by; not stored.
    double GetScale() const { return FScale; }
    void SetPicture(std::string_view FileName, std::string_view Guid, double AX, double AY, double Scale);
    void MoveBy(double DX, double DY)
    {
        X += DX;
        Y += DY;
    }

    std::string GetElementName() override { return "BgImage"; }
    // <BgImage X=".." Y=".." BGuID= ".."/>, the blank after BGuID's equals
    // sign included.
    int SaveToStream(kvld::TStream* Stream) override;
    // X and Y as XML floats (NAN and INF understood, anything else 0), BGuID as
    // text (missing: empty).
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // The end of "BgImage", in any ASCII case, ends the object.
    int EndElement(std::string_view Name, int& Action) override;

private:
    kvld::PageString FGuid;
    kvld::PageString FFileName;
    double FScale = 1;
};

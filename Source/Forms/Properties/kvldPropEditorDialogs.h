#pragma once
// The dialogs the parameter grid's "..." buttons open, behind one interface so
// that the grid decides what a choice writes and a host (or a test) decides
// which dialog answers. Every answer is empty when the dialog was cancelled.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TCaBaseComponent;
class TCaPictureSet;

namespace kvld {

// "其他箍筋类型设置": the figure numbers of the other hoops, joined by ",".
struct THoopTypeChoice {
    std::string FHoopType;
};

// "选择箍筋" for pillars: the limbs text, the steel limbs it stands for and
// the chosen layouts of the B and H sides.
struct THoopLimbsChoice {
    std::string FLimbs;
    std::string FSteelLimbs;
    int FBSideIndex = 1;
    int FHSideIndex = 1;
};

// "截面编辑": kept by the grid frame once made; shown without blocking.
class ISectionEditor {
public:
    virtual ~ISectionEditor() = default;
    // True when the long bars of Target cannot be placed in its section.
    virtual bool Setup(TCaBaseComponent* Target, bool Edit) = 0;
    virtual void Show() = 0;
    // Hidden when it is showing; the bars it wrote stay.
    virtual void Hide() {}
    // Shown until it is closed; true only when it closed with OK. One that
    // cannot block shows as Show does and answers false.
    virtual bool ShowModal()
    {
        Show();
        return false;
    }
    // Called when the user closes the editor with Cancel.
    std::function<void()> OnCancelled;
};

class IPropEditorDialogs {
public:
    virtual ~IPropEditorDialogs() = default;
    virtual std::optional<THoopTypeChoice> HoopSteelSetting(std::string_view Category, std::string_view SubClass) = 0;
    // Started with the limbs text and the B and H figures.
    virtual std::optional<THoopLimbsChoice> ChooseHoopSteel(std::string_view Limbs, int BFigure, int HFigure) = 0;
    // The limb layouts of beams: the number of the layout chosen.
    virtual std::optional<int> SelectLimbs(std::string_view Limbs, int BFigure) = 0;
    // "选择图集编号": the set chosen; a null set when OK was pressed without one.
    virtual std::optional<TCaPictureSet*> SelectPictureSetNo(std::string_view Category, std::string_view SubClass,
                                                             std::string_view AtlasName, std::string_view ShapeName) = 0;
    // Null when the program has no section editor to offer.
    virtual std::unique_ptr<ISectionEditor> CreateSectionEditor() = 0;
};

} // namespace kvld

#pragma once
// The frame in which the user gives a component definition its library
// picture, thumbnail and icon: each shown centred in its panel, added from an
// image file or deleted with the buttons beside it.
#include "Forms/ShapeEditor/kvldComponentPicture.h"

#include <QFrame>

#include <filesystem>
#include <string_view>

class QAction;
class TCaComponentImage;
class QFileDialog;
class QLabel;
class QToolButton;

class TfrmComponentPicture : public QFrame {
    Q_OBJECT

public:
    explicit TfrmComponentPicture(QWidget* Parent = nullptr);

    kvld::TComponentPicture& Logic() { return FLogic; }
    // Binds the pictures and shows them; nothing without pictures.
    void Init(kvld::TComponentPictures* Image, const std::filesystem::path& Path, std::string_view KindName,
              std::string_view FileName);
    // The same for the image of a definition or template.
    void Init(TCaComponentImage* Image, const std::filesystem::path& Path, std::string_view KindName,
              std::string_view FileName);
    void Save(const std::filesystem::path& Path) { FLogic.Save(Path); }
    void Release() { FLogic.Release(); }
    void EnableButtons(bool Enabled);
    // What the add actions do once the user picked FileName in dlgOpenPic.
    void AddPicture(kvld::TComponentPicture::TKind Kind, const std::filesystem::path& FileName);
    void DeletePicture(kvld::TComponentPicture::TKind Kind);

    QFrame* pnlPicture;
    QFrame* pnlThumbnail;
    QFrame* pnlIcon;
    QLabel* imgPicture;
    QLabel* imgThumbnail;
    QLabel* imgIcon;
    QLabel* lblPicture;
    QLabel* lblThumbnail;
    QLabel* lblIcon;
    QAction* actPicAdd;
    QAction* actPicDelete;
    QAction* actThumbAdd;
    QAction* actThumbDelete;
    QAction* actIconAdd;
    QAction* actIconDelete;
    QFileDialog* dlgOpenPic;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    QLabel* ImageControl(kvld::TComponentPicture::TKind Kind) const;
    // Each control at its size, left and top half the panel's free space (not below 0).
    void CentreControls();
    void ShowPictures();
    // After binding: the controls centred, the pictures shown.
    void ShowBound();
    void PickAndAdd(kvld::TComponentPicture::TKind Kind);

    kvld::TComponentPicture FLogic;
};

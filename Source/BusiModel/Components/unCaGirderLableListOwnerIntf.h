#pragma once
// Whatever holds a beam's girder labels as the component sees it: the steel
// container and the girder steel data above the components answer it.
class TCaGirderLableList;

class ICaGirderLableListOwner {
public:
    // The labels it holds; nullptr when its kind keeps none.
    virtual TCaGirderLableList* GetGirderLableList() = 0;

protected:
    ~ICaGirderLableListOwner() = default;
};

#pragma once
// A component library answers whether it has been read whole: parameters of its
// components take change notices only then, as those of a project do outside
// its loading.
class ICaComponentStore {
public:
    virtual bool GetIsLoaded() const = 0;

protected:
    ~ICaComponentStore() = default;
};

#pragma once
// The calculation pool an object finds up its owner chain: what cannot finish
// calculating yet is handed to it and retried at the end of the list's run.
#include "BusiModel/Foundation/unCaCalculateIntf.h"

class TObject;

// The calculated state every calculable model object answers; the pool asks it
// of the objects it holds.
using ICaCalculable = ICaCalculate;

class ICaCalcPool {
public:
    // Puts Object into the implementer's pool; answers its index there.
    virtual int AddToCalcPool(TObject* Object) = 0;

protected:
    ~ICaCalcPool() = default;
};

namespace kvld {

// The first owner above From (From itself not included) that offers a pool;
// nullptr when none does.
ICaCalcPool* FindOwnerCalcPool(const TObject* From);

// Hands Object to the pool found above From: the pool's index, or -1 when
// Object is nil or no owner offers a pool.
int AddToOwnerCalcPool(const TObject* From, TObject* Object);

} // namespace kvld

#pragma once

#include "Library/View/IInterpolator.h"

namespace Quorvane::Kestravon::Library::View {

// Starts slowly and speeds up: a × a.
class AccelerateInterpolator final : public IInterpolator {
public:
    float Apply(float a) const override { return a * a; }
};

} // namespace Quorvane::Kestravon::Library::View

#include "lightoutput.h"

namespace robomichi {

// No way of the platform's own: the squares are repainted (see lightoutput.cpp).
std::unique_ptr<LightOutput> makeNativeLightOutput(LightSquare *, LightSquare *)
{
    return nullptr;
}

} // namespace robomichi

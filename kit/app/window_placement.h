// Game kit: where a window goes when the display object gives it its client size.
#pragma once

#include "kit/base/kit_geometry.h"

// The outer top-left corner that centres a client area of `client` on a screen of `screen`:
// (floor((screen width - width) / 2), floor((screen height - height) / 2)). A client larger than
// the screen gives a negative corner.
KitPoint CentredOuterTopLeft(KitSize screen, KitSize client);

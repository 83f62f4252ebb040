// The single-precision sines and cosines live with the play engine.
#pragma once

#include "play/single_trig.h"

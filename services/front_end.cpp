// The front end's state object, and the front end's steps that the layers
// below it take (put in by the spine at start-up).
#include "services/front_end.h"

FrontEnd gFrontEnd;
FrontEndSteps gFrontEndSteps;

#pragma once

// Where the advert code first looked for it.
#include "game/services/online/tallyhubcall.h"

#pragma once

// Where the advert code first looked for it.
#include "game/services/online/check_internet_connection.h"

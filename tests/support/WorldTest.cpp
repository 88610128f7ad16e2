#include "platform/services/Log.h"

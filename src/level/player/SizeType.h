#pragma once

#include "platform/content/ContentEnum.h"

namespace ember {

/// What a change of the nail's size affects.
enum class SizeType { Radius, Length, All };
CONTENT_ENUM(SizeType, Radius, Length, All);

}  // namespace ember

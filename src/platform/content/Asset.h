#pragma once

#include <memory>

namespace ember {

/// A loaded resource, shared by all that use it. T may be incomplete.
template <class T>
using Asset = std::shared_ptr<T>;

}  // namespace ember

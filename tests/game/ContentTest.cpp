/*
 * Runs the resource check and reports each returned error as its own failure.
 */
#include "support/WorldTest.h"

namespace ember {
namespace {

using ShippedContent = WorldTest;

TEST_F(ShippedContent, EveryFileLoads) {
    for (const std::string& error : Resources::CheckAll())
        ADD_FAILURE() << error;
}

}  // namespace
}  // namespace ember

/*
 * Fits every item in the constant data to each limb it lists, except the body, and takes it off
 * again. All items share one giant, so each round must leave the limb bare for the next.
 */
#include "levelend/giant/AssemblerCtrl.h"
#include "levelend/giant/PartObj.h"
#include "shell/ConstantData.h"
#include "support/WorldTest.h"

namespace ember {
namespace {

class PartModelsTest : public WorldTest {};

TEST_F(PartModelsTest, EveryItemReplacesEachLimbThatItFitsAndComesOffAgain) {
    // The Giant component is off and the body kinematic, so the assembler is tested without the
    // giant acting by itself.
    const auto giant = Spawn("{use: LevelEnd/Giants/Furnace, Giant: {enabled: false}, RigidBody: {isKinematic: true}}");
    const Ref<AssemblerCtrl> assembler = giant->GetInChildren<AssemblerCtrl>();
    for (const ConstPartdata& item : ConstantData::instance().partDatas) {
        for (const BodyPart limb : item.fitParts) {
            if (limb == BodyPart::Body)
                continue;  // No giant has a bare body to come back to.
            SCOPED_TRACE(testing::Message() << NameOf(item.name) << " on limb " << int(limb));
            // Fetched before the item goes on, since the same call returns the new model
            // afterwards.
            const Ref<PartObj> bare = assembler->GetItemModelWithBodyPart(limb);

            ASSERT_TRUE(assembler->SetModel(limb, item.itemId, false));
            EXPECT_EQ(assembler->GetItemModelWithBodyPart(limb)->itemId, item.itemId);
            EXPECT_FALSE(bare->object().activeSelf());

            // Setting the worn item a second time removes it, and that is reported as false.
            ASSERT_FALSE(assembler->SetModel(limb, item.itemId, false));
            EXPECT_TRUE(bare->object().activeSelf());
        }
    }
}

}  // namespace
}  // namespace ember

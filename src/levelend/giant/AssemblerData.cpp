/*
 * Finds the item id that belongs to a body part, through one table shared by both records, so
 * reading and writing pick the same field.
 */
#include "levelend/giant/AssemblerData.h"

#include <array>

namespace ember {
namespace {

/// Null for a number that is no body part.
template <class Record>
auto* FieldOf(Record& record, BodyPart bodyPart) {
    const std::array fields{&record.head, &record.body, &record.leftArm, &record.rightArm, &record.legs};
    // The unsigned cast turns a negative number into a huge one, so a single upper bound rejects
    // both ends.
    const auto index = std::size_t(bodyPart);
    return index < fields.size() ? fields[index] : nullptr;
}

}  // namespace

void AssemblerData::SetPart(BodyPart bodyPart, int itemId) {
    if (int* field = FieldOf(*this, bodyPart))
        *field = itemId;
}

int AssemblerViewdata::GetItemId(BodyPart bodyPart) const {
    const int* field = FieldOf(*this, bodyPart);
    return field ? *field : 0;
}

void AssemblerViewdata::SetItemId(BodyPart bodyPart, int itemId) {
    if (int* field = FieldOf(*this, bodyPart))
        *field = itemId;
}

}  // namespace ember
